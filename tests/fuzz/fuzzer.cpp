// orvane-fuzz                                         lists the targets
// orvane-fuzz --TARGET [libFuzzer's options] PATH...  fuzzes in a folder of inputs, or runs the files
// The seeds are written to corpus/TARGET in the build folder. Paths must be absolute: the client has its own folder.
#include "fuzz/targets.h"
#include "support/headless.h"

#include <algorithm>
#include <csignal>
#include <iostream>
#include <random>

using sample::Bytes;

extern "C" size_t LLVMFuzzerMutate(u8* data, size_t size, size_t maxSize);

namespace
{

// As integers and as floats. Chance alone would hardly find them.
constexpr std::array<u32, 14> EXTREMES{0,           1,           0x7F,        0x80,        0xFFFF,
                                       0x7FFF,      0xFFFF'FFFF, 0x7FFF'FFFF, 0x8000'0000, 0x7F80'0000,
                                       0xFF80'0000, 0x7F7F'FFFF, 0xFF7F'FFFF, 0x4F80'0000};

const FuzzTarget* g_target = nullptr;
FuzzClient* g_client = nullptr;
Pieces g_seedSteps;
std::minstd_rand g_random;

size_t Below(size_t limit)
{
    return g_random() % limit;
}

void StartClient()
{
    GoHeadless();

    // At exit this stops the client while its globals, and the thread's own text converters, are still there.
    thread_local FuzzClient client;
    g_client = &client;
    SkipRasterising();

    // An interruption is for libFuzzer, and must not close the client under it.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

void WriteSeeds()
{
    const auto corpus = std::filesystem::path(BUILD_FOLDER) / "corpus" / g_target->name;
    for (int number = 0; const Pieces& seed : g_target->seeds())
    {
        Save(corpus / ("seed-" + std::to_string(number++)), JoinInput(seed));
        for (size_t i = g_target->fileCount; i < seed.size(); ++i)
        {
            if (std::ranges::count(g_seedSteps, seed[i]) == 0)
                g_seedSteps.push_back(seed[i]);
        }
    }
}

void PutExtremeField(Bytes& piece)
{
    // Fields are aligned with the end of a piece, where no first byte of a step is in the way.
    const size_t width = std::min(piece.size(), size_t{1} << Below(3));
    const size_t offset = piece.size() - width * (1 + Below(piece.size() / width));
    piece.Place(offset, Bytes().U32(0, EXTREMES[Below(EXTREMES.size())]).Slice(0, width));
}

void PutExtremeNumeral(Bytes& piece)
{
    const auto isDigit = [](u8 byte) { return byte >= '0' && byte <= '9'; };
    const auto from =
        std::find_if(piece.begin() + static_cast<std::ptrdiff_t>(Below(piece.size())), piece.end(), isDigit);
    const std::string numeral = std::to_string(static_cast<i32>(EXTREMES[Below(EXTREMES.size())]));
    if (from != piece.end())
        piece.insert(piece.erase(from, std::find_if_not(from, piece.end(), isDigit)), numeral.begin(), numeral.end());
}

void MutatePiece(Bytes& piece)
{
    constexpr size_t ROOM_TO_GROW = 300;

    if (!piece.empty() && Below(2) == 0)
    {
        const bool isText = std::ranges::count(piece, 0) == 0;
        return isText ? PutExtremeNumeral(piece) : PutExtremeField(piece);
    }
    const size_t size = piece.size();
    piece.resize(size + (size == 0 || Below(4) == 0 ? ROOM_TO_GROW : 0));
    piece.resize(LLVMFuzzerMutate(piece.data(), size, piece.size()));
}

// Mutating the seeds' steps alone would seldom hit a small button.
Pieces RandomGestures()
{
    const auto panel = static_cast<PanelId>(Below(PANEL_COUNT));
    Pieces gestures(1 + Below(12));
    for (Bytes& gesture : gestures)
    {
        const auto kind = static_cast<step::Gesture>(Below(2) ? 0 : Below(step::GESTURE_COUNT));
        gesture =
            step::Mouse(kind, {static_cast<int>(Below(PICTURE_WIDTH)), static_cast<int>(Below(PICTURE_HEIGHT))}, panel);
    }
    return gestures;
}

void MutateScript(Pieces& pieces)
{
    const size_t place = g_target->fileCount + Below(pieces.size() - g_target->fileCount + 1);
    const auto at = pieces.begin() + static_cast<std::ptrdiff_t>(place);
    if (at != pieces.end() && Below(3) == 0)
        pieces.erase(at);
    else if (at != pieces.end() && Below(4) == 0)
        pieces.insert(at, 1 + Below(8), Bytes(*at));
    else if (const Pieces gestures = RandomGestures(); Below(3) == 0)
        pieces.insert(at, gestures.begin(), gestures.end());
    else if (!g_seedSteps.empty())
        pieces.insert(at, g_seedSteps[Below(g_seedSteps.size())]);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    for (const FuzzTarget& target : FuzzTargets())
    {
        if (*argc == 1)
            std::cout << target.name << '\n';
        else if ((*argv)[1] == "--" + std::string(target.name))
            g_target = &target;
    }
    if (!g_target)
        std::exit(*argc == 1 ? EXIT_SUCCESS : EXIT_FAILURE);

    WriteSeeds();
    StartClient();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const u8* data, size_t size)
{
    g_target->Run(*g_client, {data, size});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(u8* data, size_t size, size_t maxSize, unsigned seed)
{
    g_random.seed(seed);
    Pieces pieces = SplitInput({data, size});
    pieces.resize(std::max(pieces.size(), g_target->fileCount));

    for (size_t changes = 1 + Below(2); changes > 0; --changes)
    {
        if (g_target->fileCount > 0 && Below(4) > 0)
            MutatePiece(pieces[Below(g_target->fileCount)]);
        else if (!pieces.empty() && Below(3) > 0)
            MutatePiece(pieces[Below(pieces.size())]);
        else
            MutateScript(pieces);
    }
    const Bytes mutated = JoinInput(pieces).Slice(0, maxSize);
    std::ranges::copy(mutated, data);
    return mutated.size();
}
