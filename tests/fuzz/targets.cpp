#include "fuzz/targets.h"

#include "app/audio/sounds.h"
#include "app/config.h"
#include "app/flow/flow.h"
#include "app/flow/scene.h"
#include "app/tables/tables.h"
#include "common/message_text.h"
#include "common/options.h"
#include "common/random.h"
#include "fuzz/seeds.h"
#include "fuzz/waits_end.h"
#include "fuzz/way_out.h"
#include "net/connection.h"
#include "platform/clock.h"
#include "render/images.h"
#include "sample/content/zones.h"
#include "sample/writers/sprite_set.h"
#include "sample/writers/txb.h"
#include "ui/chat.h"
#include "ui/short_cuts.h"
#include "world/actors/sprite_sets.h"
#include "world/camera_modes.h"
#include "world/zone/terrain.h"
#include "world/zone/zone.h"

#include <epoxy/gl.h>

namespace
{

namespace fs = std::filesystem;
using sample::Bytes;
using Files = std::span<const Bytes>;

constexpr u8 FIRST_BYTE_OF_ZLIB = 0x78;

// The rules wait out a silent server, which takes thousands of frames, for one input in so many of those short enough
// that their world stays small, since a flood of actors makes each frame slow. The input's bytes choose, so that a
// replay chooses alike.
constexpr size_t SILENCE_SAMPLE = 8;
constexpr size_t LONGEST_INPUT_WAITED_OUT = 4096;

fs::path ZoneFile(int zone, std::string_view ending)
{
    return fs::path("Map") / std::string(ZoneInfoOf(zone).fileName).append(ending);
}

void ShrinkGameFolder()
{
    const Bytes texture = sample::Txb(sample::Image(8, 8, OPAQUE_WHITE));
    for (const fs::path& file : std::vector<fs::path>(fs::recursive_directory_iterator("."), {}))
    {
        if (file.extension() == ".txb")
            sample::Save(file, texture);
        else if (file.extension() == ".mp3" || file.extension() == ".wav")
            fs::remove(file);
    }
    for (int zone = 0; zone < ZONE_NUMBER_COUNT; ++zone)
    {
        if (ZoneInfoOf(zone).fileName.empty())
            continue;
        sample::Save(ZoneFile(zone, ".blk"), SmallBlockMap());
        sample::Save(ZoneFile(zone, ".mel"), SmallGeometry());
        sample::Save(ZoneFile(zone, ".txb"), texture);
        sample::Save(ZoneFile(zone, "Shadow.txb"), texture);
    }
}

// A short piece stands for a long file, and what is wrong with it is then wrong wherever the client looks.
Bytes Repeated(const Bytes& piece, size_t size)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size && !piece.empty(); ++i)
        bytes[i] = piece[i % piece.size()];
    return bytes;
}

// The fuzzer gets at the plain bytes as well as at the compressed ones.
Bytes Compressed(const Bytes& piece)
{
    return piece.U8At(0) == FIRST_BYTE_OF_ZLIB ? piece : sample::Deflate(piece);
}

void PrepareLoginLink(FuzzClient& client, Files)
{
    client.AwaitLoginServer();
}

void PrepareGameLink(FuzzClient& client, Files)
{
    client.AwaitGameServer();
}

void PrepareWorld(FuzzClient& client, Files)
{
    client.EnterWorld();
}

// The files: the plain beginning of an image or a sound, and its compressed rest. Every reader tries it.
void PrepareMedia(FuzzClient& client, Files files)
{
    const Bytes file = files[1].empty() ? files[0] : sample::Join({files[0], Compressed(files[1])});
    client.AwaitGameServer();

    sample::Save("Sound/System01.wav", file);
    InitDirectSound();
    PlaySoundEffect(0);

    constexpr std::array FORMATS{PixelFormat::A8R8G8B8, PixelFormat::A1R5G5B5, PixelFormat::X1R5G5B5};
    const PixelFormat format = FORMATS[file.size() % FORMATS.size()];
    for (const std::string name : {"Image.txb", "Image.tga", "Image.pcx", "Image.bmp"})
    {
        sample::Save(name, file);
        g_pTextureManager->LoadMipmapped(name, format, TEXTURE_TAG_SCREEN, 3);
        if (const int slot = g_pTextureManager->Load(name, format, TEXTURE_TAG_SCREEN); slot != NO_TEXTURE)
            g_iBackgroundTexture = slot;
    }
    LightMap lightMap;
    lightMap.Load("Image.txb");
    lightMap.DarknessAt({1, 1});
}

// The files: a set's header, its cells and its elements. It takes the place of every set that the seeds show.
void PrepareSprites(FuzzClient& client, Files files)
{
    const auto load = [&](int cellCount)
    {
        sample::Save("Set", sample::Join({files[0], Repeated(files[1], 4 * cellCount), files[2]}));
        SpriteIndex set;
        set.Load("Set", cellCount);
        return set;
    };

    // A set with more cells serves where fewer are expected.
    const SpriteIndex set = load(sample::PLAYER_CELLS);
    client.EnterWorld();
    for (int model = 0; model < 4; ++model)
    {
        g_apBodySpriteIndex[model] = g_apHeadSpriteIndex[model] = g_apWeaponSpriteIndex[model] = set;
        g_apHeadExtraSpriteIndex[model] = set;
        g_aiHeadExtraTexture[model] = g_iHelmetTexture;
    }
    g_pHelmetSpriteIndex = g_pNpcSpriteIndex = g_pEmotionSpriteIndex = set;
    g_apMonsterSpriteIndex[sample::GREEN_SLIME] = load(sample::MONSTER_CELLS);
    g_apEffectSpriteIndex.fill(load(sample::EFFECT_CELLS));
    g_aiEffectTexture.fill(g_iHelmetTexture);
    LoadCommonSpriteAssets();
}

// The files: a block map and a geometry.
void PrepareZone(FuzzClient& client, Files files)
{
    sample::Save(ZoneFile(sample::VILLAGE_ZONE.number, ".blk"), files[0]);
    sample::Save(ZoneFile(sample::VILLAGE_ZONE.number, ".mel"), files[1]);
    client.EnterWorld();
    for (float x = -10; x < 100; x += 15)
    {
        g_pTerrain->GetLightAt(g_pTerrain->FindGroundHit({x, FUZZ_HOME.y, GROUND_PROBE_HEIGHT}));
        g_pTerrain->GetRayDistance({0, 0, 50}, Normalize(Vec3{x, FUZZ_HOME.y, -50}));
    }
}

// The files: message texts, a table of names, a table of descriptions and the skills' costs.
void PrepareTexts(FuzzClient& client, Files files)
{
    constexpr size_t MESSAGE_FILE_BYTES = 32'768;
    constexpr size_t SKILL_FILE_BYTES = 128 * 456;

    sample::Save("Data/Message.txt", Repeated(files[0], MESSAGE_FILE_BYTES));
    for (const char* name : {"Data/Item.ctn", "Data/Skill.ctn"})
        sample::Save(name, Compressed(files[1]));
    for (const char* name : {"Data/ItemDesc.cat", "Data/SkillDesc.cat", "Data/NPCClientData.cat"})
        sample::Save(name, Compressed(files[2]));
    sample::Save("Data/Skill.dat", Repeated(files[3], std::min(SKILL_FILE_BYTES, 1000 * files[3].size())));

    LoadMessageTexts("Data/Message.txt");
    LoadItemSkillTables();
    LoadNpcTexts();
    LoadSkillData();
    client.EnterWorld();
}

// The files: the settings and IPData.ini.
void PrepareSettings(FuzzClient& client, Files files)
{
    const auto loginAddresses = g_aszLoginServerIp;
    const auto loginPorts = g_aiLoginServerPort;
    sample::Save(client.folder.SettingsFile(), files[0]);
    sample::Save("IPData.ini", files[1]);
    LoadConfiguration();
    LoadProtocolSettings();
    LoadLoginSettings();
    LoadPanelLayout();
    InitCameraLimits();
    InitR250(0);

    // The script needs a server that it can talk to, and no browser must start.
    g_aszLoginServerIp = loginAddresses;
    g_aiLoginServerPort = loginPorts;
    g_Protocol = {};
    g_szWebAddress.Clear();
    client.EnterWorld();
}

bool WaitsOutSilence(std::span<const u8> input)
{
    const std::string_view bytes(reinterpret_cast<const char*>(input.data()), input.size());
    return bytes.size() <= LONGEST_INPUT_WAITED_OUT && std::hash<std::string_view>{}(bytes) % SILENCE_SAMPLE == 0;
}

constexpr FuzzTarget TARGETS[] = {
    {"login_link", 0, PrepareLoginLink, LoginLinkSeeds},
    {"game_link", 0, PrepareGameLink, GameLinkSeeds},
    {"world", 0, PrepareWorld, WorldSeeds},
    {"media", 2, PrepareMedia, MediaSeeds},
    {"sprites", 3, PrepareSprites, SpriteSeeds},
    {"zone", 2, PrepareZone, ZoneSeeds},
    {"texts", 4, PrepareTexts, TextSeeds},
    {"settings", 2, PrepareSettings, SettingsSeeds},
};

} // namespace

FuzzClient::FuzzClient()
{
    ShrinkGameFolder();
    GoToServerList();
    m_standIn = g_aServerRecord.front();
    server.silent = true;
    g_szWebAddress.Clear();
}

void FuzzClient::Reset()
{
    g_bWorldEntered = g_bWorldLoaded = false;
    CloseLoginConnection();
    server.Disconnect();
    for (const fs::path& leftOver : {folder.SettingsFile().parent_path(), fs::path("ChatLog"), fs::path("Error.Log")})
        fs::remove_all(leftOver);

    UseManualClock(10'000);
    InitR250(0);
    g_iFrameCycle = g_iLongFrameCycle = g_iFadeLevel = g_iStateFrames = 0;
    g_bEnableParticle = g_bEnableFog = true;
    g_bFrameSkip = false;
    g_iRaidaMapMode = DEFAULT_MINI_MAP_MODE;
    g_aServerRecord.fill(m_standIn);
    g_iServerNumber = g_iCharacterNumber = 0;
    g_iReplyStatus = REPLY_NONE;
    LoadPanelLayout();
    SetUpFrontEndScene();
}

void FuzzClient::AwaitLoginServer()
{
    GoToScreen(PHASE_LOGIN, SCREEN_LOGIN_SUBMIT);
    RunFrames();
}

void FuzzClient::AwaitGameServer()
{
    ConnectGameServer();
    GoToScreen(PHASE_LOGIN, SCREEN_SERVER_CONNECT);
    Pump();
}

void FuzzClient::EnterWorld()
{
    AwaitGameServer();
    const Bytes& record = server.characters.front();
    server.Client()->Send(
        sample::Join({sample::Message(GS_LOGIN_OK), sample::Message(GS_CHARACTER_LIST), record, record, record}));
    Pump();
    GoToScreen(PHASE_CHARACTER, SCREEN_CHAR_SELECT);
    Press(Key::Enter);
    RunFrames();
    if (g_iClientScreen != SCREEN_WORLD_LOAD_WAIT) // the zone's files were refused
        return;
    Receive(WorldParts(record));
    RunFrames();
}

void FuzzTarget::Run(FuzzClient& client, std::span<const u8> input) const
{
    Pieces pieces = SplitInput(input);
    pieces.resize(std::max(pieces.size(), fileCount));
    client.Reset();
    prepare(client, std::span(pieces).first(fileCount));
    PlayScript(client, std::span(pieces).subspan(fileCount));
    const bool waitOutSilence = WaitsOutSilence(input);
    CheckWaitsEnd(client, waitOutSilence);
    CheckWayOut(client, waitOutSilence);
}

std::span<const FuzzTarget> FuzzTargets()
{
    return TARGETS;
}

void SkipRasterising()
{
    glDrawElements = [](auto...) {};
    glClear = [](auto...) {};
    glBlitFramebuffer = [](auto...) {};
    glCopyTexSubImage2D = [](auto...) {};
}
