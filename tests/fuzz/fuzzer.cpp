// orvane-fuzz                                         lists the targets, each with the longest input it takes
// orvane-fuzz --TARGET [libFuzzer's options] PATH...  fuzzes in a folder of inputs, or runs the files
// The seeds are written to corpus/TARGET in the build folder. Paths must be absolute: the client has its own folder.
#include "fuzz/fast_targets.h"
#include "fuzz/mutations.h"
#include "fuzz/targets.h"
#include "support/headless.h"

#include <algorithm>
#include <csignal>
#include <iostream>
#include <random>
#include <set>

using sample::Bytes;

extern "C" size_t LLVMFuzzerMutate(u8* data, size_t size, size_t maxSize);

namespace
{

// The longest script that the world's targets take.
constexpr size_t MAX_SCRIPT_BYTES = 32'768;

const FuzzTarget* g_target = nullptr;
const FastTarget* g_fastTarget = nullptr;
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

u32 Extreme()
{
    const std::span<const u32> values = ExtremeValues();
    return values[Below(values.size())];
}

void WriteFastSeeds()
{
    const auto corpus = std::filesystem::path(BUILD_FOLDER) / "corpus" / g_fastTarget->name;
    std::set<Bytes> pieces;
    for (int number = 0; const Bytes& seed : g_fastTarget->seeds())
    {
        Save(corpus / ("seed-" + std::to_string(number++)), seed);
        if (g_fastTarget->isPieces)
        {
            for (Bytes& piece : SplitInput(seed))
                pieces.insert(std::move(piece));
        }
    }
    g_seedSteps.assign(pieces.begin(), pieces.end());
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
    piece.Place(offset, Bytes().U32(0, Extreme()).Slice(0, width));
}

void PutExtremeNumeral(Bytes& piece)
{
    const auto isDigit = [](u8 byte) { return byte >= '0' && byte <= '9'; };
    const auto from =
        std::find_if(piece.begin() + static_cast<std::ptrdiff_t>(Below(piece.size())), piece.end(), isDigit);
    const std::string numeral = std::to_string(static_cast<i32>(Extreme()));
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
    if (Below(8) == 0)
        return Mutator(static_cast<unsigned>(g_random()), LLVMFuzzerMutate).RepeatSlice(piece, MAX_SCRIPT_BYTES);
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
    const std::string chosen = *argc > 1 ? (*argv)[1] : "";
    for (const FuzzTarget& target : FuzzTargets())
    {
        if (*argc == 1)
            std::cout << target.name << ' ' << MAX_SCRIPT_BYTES << '\n';
        else if (chosen == "--" + std::string(target.name))
            g_target = &target;
    }
    for (const FastTarget& target : FastTargets())
    {
        if (*argc == 1)
            std::cout << target.name << ' ' << target.maxLength << '\n';
        else if (chosen == "--" + std::string(target.name))
            g_fastTarget = &target;
    }
    if (!g_target && !g_fastTarget)
        std::exit(*argc == 1 ? EXIT_SUCCESS : EXIT_FAILURE);

    GoHeadless();
    if (g_fastTarget)
        return WriteFastSeeds(), 0;
    WriteSeeds();
    StartClient();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const u8* data, size_t size)
{
    if (g_fastTarget)
        g_fastTarget->run({data, size});
    else
        g_target->Run(*g_client, {data, size});
    return 0;
}

size_t MutateFast(u8* data, size_t size, size_t maxSize, unsigned seed)
{
    Mutator mutator(seed, LLVMFuzzerMutate);
    maxSize = std::min(maxSize, g_fastTarget->maxLength);
    Bytes mutated(data, data + size);
    if (g_fastTarget->isPieces)
    {
        // A long input takes many times as long to run: most changes begin from a short part of one, so that floods
        // stay a small share of the runs, and every flood is changed now and then all the same.
        constexpr size_t SHORT_INPUT_BYTES = 4096;
        constexpr size_t LONG_INPUT_KEPT_ONE_IN = 32;
        Pieces pieces = SplitInput({data, size});
        if (size > SHORT_INPUT_BYTES && mutator.Below(LONG_INPUT_KEPT_ONE_IN) != 0)
            mutator.Shorten(pieces, SHORT_INPUT_BYTES);
        for (size_t changes = 1 + mutator.Below(2); changes > 0; --changes)
            mutator.MutatePieces(pieces, maxSize, 0, g_seedSteps);
        mutated = JoinInput(pieces);
    }
    else
    {
        mutator.MutateBytes(mutated, maxSize);
    }
    mutated.resize(std::min(mutated.size(), maxSize));
    std::ranges::copy(mutated, data);
    return mutated.size();
}

extern "C" size_t LLVMFuzzerCustomMutator(u8* data, size_t size, size_t maxSize, unsigned seed)
{
    if (g_fastTarget)
        return MutateFast(data, size, maxSize, seed);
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
