// Each file reader of the client on the bytes of one input, with every use that the client makes of what it read.
// They run in a folder of their own and need neither window, device nor server.
#include "app/audio/sounds.h"
#include "app/audio/wave_file.h"
#include "app/config.h"
#include "app/tables/table_file.h"
#include "app/tables/tables.h"
#include "common/format.h"
#include "common/lookup.h"
#include "common/message_text.h"
#include "common/skills.h"
#include "fuzz/fast_targets.h"
#include "fuzz/seeds.h"
#include "net/login.h"
#include "platform/audio.h"
#include "render/images.h"
#include "sample/writers/map.h"
#include "sample/writers/sprite_set.h"
#include "sample/writers/txb.h"
#include "support/temp_folder.h"
#include "ui/panel_manager.h"
#include "world/actors/sprite_element.h"
#include "world/camera_modes.h"
#include "world/zone/floor_index.h"
#include "world/zone/zone.h"

#include <algorithm>
#include <fstream>

namespace
{

namespace fs = std::filesystem;
using sample::Bytes;
using sample::BytesOf;

constexpr u8 FIRST_BYTE_OF_ZLIB = 0x78;
constexpr size_t MAX_SEED_BYTES = 256 * 1024;
constexpr int FUZZ_ZONE = 23; // any zone that has a file name

// The cell counts of the sprite-set files, by extension.
constexpr std::array SPRITE_CELL_COUNTS{160, 1600, 1920, 4800, 10'240, 19'200};
constexpr size_t SPRITE_HEADER_BYTES = 36;

// What the readers gave, summed, so that no use of it is left out.
double g_sink = 0;

// The readers take paths, so an input becomes a file first; a folder of its own keeps them from the others'. It lies
// in memory where it can, since the settings are synced to disk at each save.
TempFolder& Folder()
{
    static TempFolder folder = []
    {
        if (fs::is_directory("/dev/shm"))
            setenv("TMPDIR", "/dev/shm", 1);
        return TempFolder();
    }();
    return folder;
}

void Put(const fs::path& file, std::span<const u8> bytes)
{
    static const bool made = []
    {
        for (const char* folder : {"Data", "Map", "config/orvane"})
            fs::create_directories(Folder().Path() / folder);
        return true;
    }();
    (void)made;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The fuzzer reaches both the plain text and the compressed stream of a table.
Bytes Compressed(std::span<const u8> input)
{
    const Bytes plain(input.begin(), input.end());
    return plain.U8At(0) == FIRST_BYTE_OF_ZLIB ? plain : sample::Deflate(plain);
}

// Reads every byte that a view shows, so that one reaching past its text is caught.
void Touch(std::string_view text)
{
    g_sink += static_cast<double>(std::ranges::count(text, '\n'));
}

// Ids outside the table, at its edges and a spread between: each is read by the same code.
std::vector<int> ProbedIds(int count)
{
    constexpr int FIRST_IDS = 130;
    constexpr int STRIDE = 97;
    std::vector<int> ids;
    for (int id = -1; id <= count + 1; id += id < FIRST_IDS || id >= count - 2 ? 1 : STRIDE)
        ids.push_back(id);
    return ids;
}

fs::path SampleGame()
{
    return fs::path(BUILD_FOLDER) / "sample-game";
}

// The sample game's files of that extension, the smallest first, as many as are wanted.
std::vector<Bytes> SampleFiles(std::string_view extension, size_t count)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SampleGame()))
    {
        if (entry.path().extension() == extension && entry.file_size() <= MAX_SEED_BYTES)
            files.push_back(entry.path());
    }
    std::ranges::sort(files, {}, [](const fs::path& file) { return fs::file_size(file); });
    std::vector<Bytes> seeds;
    for (const fs::path& file : std::span(files).first(std::min(count, files.size())))
        seeds.push_back(BytesOf(ReadText(file)));
    return seeds;
}

std::vector<Bytes> operator+(std::vector<Bytes> first, const std::vector<Bytes>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void RunGeometry(std::span<const u8> input)
{
    const auto map = ParseMapGeometry(input);
    if (!map)
        return;

    double sum = 0;
    for (const auto* chunks : {&map->floor, &map->objects})
    {
        for (const TerrainChunk& chunk : *chunks)
        {
            for (const MapTriangle& triangle : chunk.triangles)
                sum += chunk.CornersOf(triangle)[2].z;
            sum += static_cast<float>(chunk.Indices().size());
            for (const TerrainVertex& vertex : chunk.vertices)
                sum += vertex.normal.x;
        }
    }

    // Probes where the floor is and around it, down and along rays: each chunk at one of three places, which the
    // input's length turns, since each probe goes through every triangle that a fuzzed file piles up there.
    constexpr std::array OFFSETS{0.0f, -1.0f, 0.5f};
    const FloorIndex floor(map->floor);
    for (size_t i = 0; i < std::min<size_t>(map->floor.size(), 16); ++i)
    {
        const TerrainChunk& chunk = map->floor[i];
        const Vec3 centre = chunk.bounds.m_vCentre;
        const Vec3 above{centre.x + OFFSETS[(i + input.size()) % OFFSETS.size()] * chunk.bounds.m_fRadius, centre.y,
                         centre.z + 500};
        sum += floor.DropDistance(above) + floor.FindHit(above).u;
        sum += floor.RayDistance(above, Normalize(Vec3{1, 1, -1}));
    }
    g_sink += sum;
}

void RunBlockMap(std::span<const u8> input)
{
    const ZoneInfo& zone = ZoneInfoOf(FUZZ_ZONE);
    Put(fs::path("Map") / (std::string(zone.fileName) + ".blk"), input);
    if (!LoadBlockMap(zone))
        return;
    for (const int column : {-1, 0, 1, g_nBlockColumns / 2, g_nBlockColumns - 1, g_nBlockColumns})
    {
        for (const int row : {-1, 0, 1, g_nBlockRows / 2, g_nBlockRows - 1, g_nBlockRows})
            g_sink += IsCellWalkable(column, row);
    }
    g_sink += MiniMapPosition(1, 1).x;
    FreeBlockMap();
}

// Every element that a cell names, at the start, the end and far beyond its duration.
void EvaluateSet(const SpriteIndex& set, int cellCount)
{
    std::vector<const SpriteElement*> elements;
    for (int cell = -1; cell <= cellCount; ++cell)
    {
        if (const SpriteElement* element = set.Element(cell))
            elements.push_back(element);
    }
    std::ranges::sort(elements);
    elements.erase(std::unique(elements.begin(), elements.end()), elements.end());

    const SpriteTexture texture{.slot = 0, .size = {256, 128}};
    for (int layer = 0; const SpriteElement* element : elements)
    {
        for (const int ticks : {0, element->m_wDuration - 1, 100'000})
        {
            SpriteQuad quad{};
            const SpriteEvalParams params{
                .m_pElement = element, .m_pTexture = &texture, .m_iLayer = layer++ % 8, .m_iTicks = ticks};
            if (EvalSpriteElement(params, quad))
                TransformQuad(quad, Mat4{});
        }
    }
}

void RunSpriteSet(std::span<const u8> input)
{
    Put("Set.cd1", input);

    // A set is tried with the smallest count and with the largest whose index the file holds.
    const auto largest =
        std::ranges::find_if(SPRITE_CELL_COUNTS.rbegin(), SPRITE_CELL_COUNTS.rend(),
                             [&](int count) { return input.size() >= SPRITE_HEADER_BYTES + 4 * size_t(count); });
    const int largestCount = largest == SPRITE_CELL_COUNTS.rend() ? 0 : *largest;
    for (const int cellCount : {SPRITE_CELL_COUNTS.front(), largestCount})
    {
        SpriteIndex set;
        if (cellCount > 0 && set.Load("Set.cd1", cellCount))
            EvaluateSet(set, cellCount);
        if (largestCount == SPRITE_CELL_COUNTS.front())
            break; // the one count was tried
    }
}

void RunImage(std::span<const u8> input)
{
    Put("Image.txb", input);
    const auto count = [](const std::optional<Image>& image) { g_sink += image ? image->pixels.size() : 0; };

    // Every reader, into a pixel format that the input's length picks.
    constexpr std::array FORMATS{PixelFormat::A8R8G8B8, PixelFormat::A1R5G5B5, PixelFormat::X1R5G5B5};
    const PixelFormat format = FORMATS[input.size() % FORMATS.size()];
    count(LoadTxbImage("Image.txb", format));
    count(LoadTgaImage("Image.txb", format));
    count(LoadPcxImage("Image.txb", format));
    count(LoadBmpImage("Image.txb"));
    if (const auto header = ReadTxbHeader("Image.txb"))
        g_sink += header->width;
    if (const auto header = ReadTgaHeader("Image.txb"))
        g_sink += header->width;
}

// Which table file the input is, picked by its length: each reader of a table needs those before it to load.
enum TableFile
{
    ITEM_NAMES,
    ITEM_DESCRIPTIONS,
    SKILL_NAMES,
    SKILL_DESCRIPTIONS,
    NPC_TEXTS,
    SKILL_COSTS,
    TABLE_FILE_COUNT,
};

void PutTables(TableFile chosen, std::span<const u8> input)
{
    constexpr std::array<const char*, SKILL_COSTS> NAMES{"Data/Item.ctn", "Data/ItemDesc.cat", "Data/Skill.ctn",
                                                         "Data/SkillDesc.cat", "Data/NPCClientData.cat"};
    static const Bytes plain = sample::Deflate(BytesOf("1\tOne\tFirst#\r\n"));
    for (int file = 0; file < SKILL_COSTS; ++file)
    {
        if (file < chosen)
            Put(NAMES[file], plain);
        else if (file == chosen)
            Put(NAMES[file], Compressed(input));
        else
            fs::remove(NAMES[file]);
    }
    Put("Data/Skill.dat", chosen == SKILL_COSTS ? input : std::span<const u8>());
}

// The layout that the chosen file's loader does not read, so that each input is split both ways.
TableLayout OtherLayout(TableFile chosen)
{
    const bool loaderReadsLines = chosen == ITEM_NAMES || chosen == SKILL_NAMES;
    return loaderReadsLines ? TableLayout::Records : TableLayout::Lines;
}

void RunTables(std::span<const u8> input)
{
    // The other layout of a table, straight from the text...
    const auto chosen = static_cast<TableFile>(input.size() % TABLE_FILE_COUNT);
    const std::string text(input.begin(), input.end());
    static std::array<std::string_view, ITEM_ID_COUNT> byId;
    static const std::vector<int> probed = ProbedIds(ITEM_ID_COUNT - 1);
    byId = {};
    SplitTable(text, OtherLayout(chosen), byId);
    for (const int id : probed)
        Touch(InTable(byId, id) ? byId[id] : "");

    // ...and one of the files through its loader, with every text that the client asks for.
    PutTables(chosen, input);
    if (chosen == SKILL_COSTS)
    {
        LoadSkillData();
        for (int id = -1; id <= SKILL_ID_COUNT; ++id)
        {
            for (const int level : {0, 1, MAX_SKILL_LEVEL, MAX_SKILL_LEVEL + 1})
                g_sink += SkillCostAt(id, level).hp;
        }
        return;
    }
    if (chosen == NPC_TEXTS)
    {
        LoadNpcTexts();
        for (const int id : ProbedIds(NPC_TEXT_ID_COUNT))
            Touch(NpcText(id));
        return;
    }
    LoadItemSkillTables();
    for (const int id : ProbedIds(ITEM_ID_COUNT))
    {
        Touch(ItemName(id));
        Touch(ItemLongName(id));
        Touch(ItemDescription(id));
    }
    for (int id = -1; id <= SKILL_ID_COUNT; ++id)
    {
        Touch(SkillName(id));
        Touch(SkillDescription(id));
    }
}

// Every line as a text and as a format, with arguments of each kind.
void RunMessageTexts(std::span<const u8> input)
{
    Put("Data/Message.txt", input);
    if (!LoadMessageTexts("Data\\Message.txt"))
        return;
    for (int line = -1; line <= 1025; ++line)
    {
        const std::string_view text = MessageText(line);
        Touch(text);
        if (text.find('%') != std::string_view::npos)
            g_sink += Format(text, line, "Aldric", 2.5, -1, std::string_view(text)).Length();
    }
    FreeMessageTexts();
}

// Which readers an input of the settings goes to, picked by its length: the client reads the settings file at
// start-up, at the login and for a character, each time with what it read before, and IPData.ini once.
enum SettingsUse
{
    START_UP,
    LOGIN,
    CHARACTER,
    SERVER_LIST,
    SETTINGS_USE_COUNT,
};

// A settings file that the client set aside would be looked for again by the next input's, ever longer.
void RemoveSetAsideSettings()
{
    const fs::path settings = Folder().SettingsFile();
    for (const fs::directory_entry& entry : fs::directory_iterator(settings.parent_path()))
    {
        if (entry.path() != settings)
            fs::remove(entry.path());
    }
}

// Each use reads the settings, writes back what it read, escaped, and reads that once more.
void RunSettings(std::span<const u8> input)
{
    Folder();
    static const bool prepared = []
    {
        Put("Data/Message.txt", BytesOf("Orvane\r\n"));
        g_aServerRecord[0].name = "Amber Vale";
        g_aCharacterSlot[0].name = "Aldric";
        return true;
    }();
    (void)prepared;

    const auto use = static_cast<SettingsUse>(input.size() % SETTINGS_USE_COUNT);
    if (use == SERVER_LIST)
    {
        Put("IPData.ini", input);
        LoadProtocolSettings();
        return;
    }
    Put(Folder().SettingsFile(), input);
    if (use == START_UP)
    {
        LoadConfiguration();
        LoadPanelLayout();
        InitCameraLimits();
        SavePanelLayout();
        LoadPanelLayout();
    }
    else if (use == LOGIN)
    {
        LoadLoginSettings();
        SaveLoginSettings();
        LoadLoginSettings();
    }
    else
    {
        g_iServerNumber = g_iCharacterNumber = 0;
        LoadCharacterSettings();
        SaveCharacterSettings();
        LoadCharacterSettings();
    }
    RemoveSetAsideSettings();
}

void RunWave(std::span<const u8> input)
{
    // The device stays open between inputs for as long as this holds it.
    static const std::shared_ptr<AudioOutput> output = AudioOutput::Open();
    WaveSound wave;
    if (!ReadWaveFile(input, wave) || !output)
        return;
    if (output->LoadVoice(SOUND_CLICK, wave.format, wave.samples))
        output->PlayVoice(SOUND_CLICK, false);
    output->UnloadVoice(SOUND_CLICK);
}

std::vector<Bytes> GeometrySeeds()
{
    sample::MapChunk tilted;
    tilted.AddSheet(3, 1,
                    [](int column, int row)
                    {
                        const auto u = static_cast<float>(column);
                        return sample::MapVertex{10 * u, 10.0f * static_cast<float>(row), 5 * u, u, 0, u, 0};
                    });
    return {SmallGeometry(),
            sample::GeometryFile({.textures = {"Ground\\grass01.bmp", ""}, .floor = {tilted, tilted}, .objects = {}})};
}

std::vector<Bytes> BlockMapSeeds()
{
    return std::vector<Bytes>{SmallBlockMap(), sample::BlockMapFile(1, 1, [](int, int) { return true; }),
                              sample::BlockMapFile(300, 2, [](int x, int) { return x % 3 == 0; })} +
           SampleFiles(".blk", 1);
}

std::vector<Bytes> SpriteSetSeeds()
{
    sample::SpriteSetWriter set(SPRITE_CELL_COUNTS.front());
    const sample::Keyframe plain{
        .source{0, 0, 8, 8}, .place{-30, -90, 30, 0}, .duration = 4, .flags = sample::KEY_MAIN};
    sample::Keyframe lively = plain;
    lively.flags = 0xFF;
    set.PutSequence(0, {lively, plain, lively});
    std::vector<Bytes> seeds{set.File()};
    for (const char* extension : {".cd6", ".cd4", ".cd7", ".cd8", ".cd2", ".cd1"})
        seeds = seeds + SampleFiles(extension, 1);
    return seeds;
}

std::vector<Bytes> ImageSeeds()
{
    std::vector<Bytes> seeds;
    for (const Pieces& seed : MediaSeeds())
        seeds.push_back(seed.size() > 1 ? sample::Join({seed[0], sample::Deflate(seed[1])}) : seed[0]);
    return seeds + SampleFiles(".txb", 4);
}

// Pads a file with line ends to a length of that remainder, which picks what reads it; a zlib stream ignores what
// follows it.
Bytes Padded(Bytes file, int count, int remainder)
{
    while (file.size() % count != static_cast<size_t>(remainder))
        file.push_back('\n');
    return file;
}

Bytes AsTable(const Bytes& file, TableFile table)
{
    return Padded(file, TABLE_FILE_COUNT, table);
}

std::vector<Bytes> TableSeeds()
{
    std::vector<Bytes> seeds;
    for (int table = 0;
         const char* name : {"Item.ctn", "ItemDesc.cat", "Skill.ctn", "SkillDesc.cat", "NPCClientData.cat"})
        seeds.push_back(AsTable(BytesOf(ReadText(SampleGame() / "Data" / name)), static_cast<TableFile>(table++)));
    seeds.push_back(
        AsTable(BytesOf(sample::Big5("23\tGem\tRiverGem\r\n46\t烏龍茶\t一杯熱茶\r\n9999\tLast\tOne\n")), ITEM_NAMES));
    seeds.push_back(AsTable(BytesOf("1\tWelcome,\r\ntraveller.#\r\n4095\tYes#\r\n"), NPC_TEXTS));
    seeds.push_back(AsTable(Bytes(456).U16(96, 5).U16(136 + 38, 7), SKILL_COSTS));
    return seeds;
}

std::vector<Bytes> MessageTextSeeds()
{
    return {BytesOf(ReadText(SampleGame() / "Data" / "Message.txt")), BytesOf("Text\r\n%s\r\n%d\\n%3d\r\n"),
            BytesOf("%-8.4s %s %02d %.1f%% %x %c %*d %n\r\nlast")};
}

// Each file for every use.
std::vector<Bytes> SettingsFileSeeds()
{
    std::vector<Bytes> files{BytesOf(ReadText(fs::path(SOURCE_FOLDER) / "sample" / "settings.ini"))};
    for (const Pieces& seed : SettingsSeeds())
        files.push_back(sample::Join({seed[0], seed[1]}));
    files.push_back(BytesOf("[Protocol]\nLoginKey=Lumen\nGameKey=TooLongKey\n[LoginServer1]\nServerIP=1.2.3.4\n"
                            "ServerPort=99999\n[Software\\Vorn\\Orvane\\Amber Vale\\Aldric]\nSkillLevel30=21\n"));
    std::vector<Bytes> seeds;
    for (const Bytes& file : files)
    {
        for (int use = 0; use < SETTINGS_USE_COUNT; ++use)
            seeds.push_back(Padded(file, SETTINGS_USE_COUNT, use));
    }
    return seeds;
}

std::vector<Bytes> WaveSeeds()
{
    return std::vector<Bytes>{MediaSeeds().back()[0]} + SampleFiles(".wav", 2);
}

constexpr FastTarget READERS[] = {
    {"geometry", MAX_SEED_BYTES, false, RunGeometry, GeometrySeeds},
    {"block_map", 1 << 19, false, RunBlockMap, BlockMapSeeds},
    {"sprite_set", 1 << 18, false, RunSpriteSet, SpriteSetSeeds},
    {"image", 1 << 16, false, RunImage, ImageSeeds},
    {"tables", 1 << 17, false, RunTables, TableSeeds},
    {"message_texts", 40'000, false, RunMessageTexts, MessageTextSeeds},
    {"settings_file", 1 << 14, false, RunSettings, SettingsFileSeeds},
    {"wave", 1 << 17, false, RunWave, WaveSeeds},
};

} // namespace

std::span<const FastTarget> ReaderTargets()
{
    return READERS;
}
