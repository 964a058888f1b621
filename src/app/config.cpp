/*
 * Loads the client's settings at start-up and saves them again. Options, login choices and
 * per-character data live in the registry, while login servers and protocol words come from an ini
 * file. LoadOptions and LoadLoginSettings note what they read in g_stored, and SaveLoginSettings
 * compares against it to decide what to write. The character functions work on the key of the
 * chosen server and character, so that choice has to be made before they are called.
 */
#include "app/config.h"

#include "common/error_log.h"
#include "common/format.h"
#include "common/items.h"
#include "common/message_text.h"
#include "common/options.h"
#include "common/paths.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/skills.h"
#include "net/login.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/window.h"
#include "ui/chat.h"
#include "ui/short_cuts.h"

#include <charconv>
#include <utility>

namespace
{

constexpr int TEXT_CAPTION = 1;
constexpr std::string_view g_szIniFileName = "IPData.ini";
constexpr int MAX_ITEM_ID = 0xFFFF;
constexpr int MAX_PORT = 0xFFFF;

// What the player wants, whatever low-performance mode has made of it.
bool g_particlesChosen = true;

// Set once a login has been submitted. From then on SaveLoginSettings writes even when the account
// name is empty.
bool g_bLoginSubmitted = false;

// The stored options and last choices as this run read them. The exit writes only those that the player has changed
// since, so that it keeps what another client on the machine saved meanwhile.
struct StoredChoices
{
    int fog = 1;
    int particles = 1;
    int lowPerformance = 1;
    int characterNumber = 0;
    int serverNumber = 0;
    int miniMapMode = DEFAULT_MINI_MAP_MODE;
};
StoredChoices g_stored;

// The exchange also records the new value, so a second save writes nothing. With 0 as read and 2
// now, the first call writes 2 and the next finds no difference.
void WriteIfChanged(RegistryKey& key, std::string_view name, int value, int& asRead)
{
    if (value != std::exchange(asRead, value))
        key.WriteRegistryDword(name, value);
}

Profile OpenServerProfile()
{
    return Profile(Format("%s\\%s", g_szBaseDir, g_szIniFileName));
}

// The key is looked up afresh on each call, so after a change of character it leads to the new
// one's settings.
RegistryKey OpenChosenCharacterKey()
{
    return OpenCharacterKey(ChosenServer().name, ChosenCharacter().name);
}

bool ReadSwitch(const RegistryKey& key, std::string_view name, bool whenAbsent)
{
    return key.ReadRegistryDword(name, 0, 1).value_or(whenAbsent) == 1;
}

void LoadOptions()
{
    const RegistryKey key = OpenGameKey();
    g_bFullScreen = ReadSwitch(key, "FullScreen", false);
    g_bEnableFog = ReadSwitch(key, "EnableFog", true);
    g_bEnableLowPerformance = ReadSwitch(key, "EnableLowPerformance", true);
    g_particlesChosen = ReadSwitch(key, "EnableParticle", true);
    // Low-performance mode turns particles and waves off, so its switch has to be read before
    // these two lines.
    g_bEnableParticle = g_particlesChosen && !g_bEnableLowPerformance;
    g_bEnableWave = ReadSwitch(key, "EnableWave", true) && !g_bEnableLowPerformance;
    g_stored.fog = g_bEnableFog;
    // The player's choice is stored, not g_bEnableParticle. Otherwise low-performance mode alone
    // would look like a change by the player.
    g_stored.particles = g_particlesChosen;
    g_stored.lowPerformance = g_bEnableLowPerformance;
}

// The value's leading decimal digits, when they make a number in 1..65535.
std::optional<u16> ParsePort(std::string_view value)
{
    // "4000abc" gives 4000. A value that starts with a space or a letter leaves no digits, and
    // from_chars then reports an error, as it does for a number too big for an int. "70000" parses
    // but is above MAX_PORT.
    const std::string_view digits = value.substr(0, value.find_first_not_of("0123456789"));
    int port = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), port).ec != std::errc() || port < 1 ||
        port > MAX_PORT)
        return std::nullopt;
    return static_cast<u16>(port);
}

// A row without a usable port gets no address either, so that no connection is tried on a port it never named.
void LoadLoginServers(const Profile& profile)
{
    for (int row = 0; row < LOGIN_SERVER_COUNT; ++row)
    {
        // Sections count from 1, so row 0 is read from LoginServer1.
        const auto section = Format("LoginServer%d", row + 1);
        g_aszLoginServerIp[row] = std::string_view(profile.Read(section, "ServerIP"));
        const std::optional<u16> port = ParsePort(profile.Read(section, "ServerPort"));
        g_aiLoginServerPort[row] = port.value_or(0);
        // A row with neither address nor port is simply unused and is not logged.
        if (!port && !g_aszLoginServerIp[row].Empty())
        {
            WriteErrorLog(Format("IPData.ini: %s has no ServerPort in 1..65535", section));
            g_aszLoginServerIp[row].Clear();
        }
    }
}

// The value may be a key, so the log names only the setting.
template <size_t N>
void ReadProtocolWord(const Profile& profile, std::string_view name, FixedText<N>& word)
{
    const std::string value = profile.Read("Protocol", name);
    // The length must match exactly; a shorter word is refused just like a longer one. A refused
    // or absent word leaves the target as it was, which is empty after the reset in
    // LoadProtocolSettings.
    if (value.size() == word.CAPACITY)
        word = std::string_view(value);
    else if (!value.empty())
        WriteErrorLog(Format("%s: %s must have %d letters", g_szIniFileName, name, static_cast<int>(word.CAPACITY)));
}

FixedText<32> ShortCutValue(int number, std::string_view field)
{
    return Format<32>("ShortCut%d%s", number, field);
}

ShortCutSlot ReadShortCut(const RegistryKey& key, int number)
{
    const auto read = [&](std::string_view field, int lowest, int highest)
    { return key.ReadRegistryDword(ShortCutValue(number, field), lowest, highest).value_or(0); };

    // The kind is read first because it decides the upper limit for Number: skill rows or
    // inventory rows.
    const int kind = read("Class", SHORT_CUT_SKILL, SHORT_CUT_ITEM);
    return {.m_iClass = kind,
            .m_iNumber = read("Number", 0, (kind == SHORT_CUT_SKILL ? SKILL_ROWS : INVENTORY_ROWS) - 1),
            .m_iItemNum = read("ItemNum", 0, MAX_ITEM_ID),
            .m_iLevel = read("Level", 0, MAX_SKILL_LEVEL)};
}

void SaveLoginId()
{
    RegistryKey key = OpenGameKey();
    key.WriteRegistryString("User", g_szAccount);
    key.Save();
}

void WriteShortCut(RegistryKey& key, int number, const ShortCutSlot& slot)
{
    key.WriteRegistryDword(ShortCutValue(number, "Class"), slot.m_iClass);
    key.WriteRegistryDword(ShortCutValue(number, "Number"), slot.m_iNumber);
    key.WriteRegistryDword(ShortCutValue(number, "ItemNum"), slot.m_iItemNum);
    key.WriteRegistryDword(ShortCutValue(number, "Level"), slot.m_iLevel);
}

} // namespace

bool LoadConfiguration()
{
    InitR250(CalendarSeconds());
    // This must succeed before the caption is set, as the caption is one of these texts. On
    // failure the function returns before any option is read.
    if (!LoadMessageTexts(Format("%s\\Data\\Message.txt", g_szBaseDir)))
    {
        PrintError("Data\\Message.txt is missing or empty in " + CurrentFolderName());
        return false;
    }
    g_szCaption = MessageText(TEXT_CAPTION);
    g_bLoginSubmitted = false;
    // Sound and music start switched on in each run; LoadOptions does not read them from the
    // registry.
    g_bEnableSound = g_bEnableMusic = g_bSoundDevice = g_bMusicDevice = true;
    LoadOptions();
    return true;
}

void LoadProtocolSettings()
{
    const Profile profile = OpenServerProfile();
    LoadLoginServers(profile);
    // Cleared first, so that a word missing from the file does not keep its value from an earlier
    // load.
    g_Protocol = {};
    ReadProtocolWord(profile, "LoginKey", g_Protocol.loginKey);
    ReadProtocolWord(profile, "GameKey", g_Protocol.gameKey);
    ReadProtocolWord(profile, "LoginGreeting", g_Protocol.loginGreeting);
    ReadProtocolWord(profile, "GameGreeting", g_Protocol.gameGreeting);
    ReadProtocolWord(profile, "ClientTag", g_Protocol.clientTag);
    ReadProtocolWord(profile, "AccountTag", g_Protocol.accountTag);
    // Without an address in the file, g_szWebAddress keeps the value it has.
    if (const std::string address = profile.Read("Web", "Address"); !address.empty())
        g_szWebAddress = std::string_view(address);
}

void SetParticlesByChoice(bool enabled)
{
    // Sets the effect and the choice together, so the player can have particles even in
    // low-performance mode, and SaveLoginSettings will see the change.
    g_bEnableParticle = g_particlesChosen = enabled;
}

void LoadLoginSettings()
{
    const RegistryKey key = OpenGameKey();
    const std::string user = key.ReadRegistryString("User");
    g_bKeepLoginId = ReadSwitch(key, "KeepLoginID", false);
    g_szAccount = g_bKeepLoginId ? std::string_view(user) : "";
    // The account was just set to empty, so this overwrites the stored name of a player who does
    // not want it kept.
    if (!g_bKeepLoginId && !user.empty())
        SaveLoginId();

    // The limits are those of the slot count, and a missing value falls back on the first slot.
    // The server number below follows the same pattern.
    g_iCharacterNumber = key.ReadRegistryDword("CharacterNumber", 0, CHARACTER_SLOT_COUNT - 1).value_or(0);
    g_iServerNumber = key.ReadRegistryDword("ServerNumber", 0, MAX_SERVER_RECORDS - 1).value_or(0);
    g_iRaidaMapMode = key.ReadRegistryDword("RaidaMapMode", 0, MINI_MAP_MODE_COUNT - 1).value_or(DEFAULT_MINI_MAP_MODE);
    // Taken after the fallbacks, so a default that stood in for a missing value does not count as
    // a change at exit.
    g_stored.characterNumber = g_iCharacterNumber;
    g_stored.serverNumber = g_iServerNumber;
    g_stored.miniMapMode = g_iRaidaMapMode;
}

void SaveLoginSettings()
{
    // With no login submitted and no account name there is nothing worth keeping, so the other
    // choices are not written either.
    if (!g_bLoginSubmitted && g_szAccount.Empty())
        return;

    RegistryKey key = OpenGameKey();
    // These two are written without a comparison. The name is stored even when it is not to be
    // kept; the next LoadLoginSettings then ignores and clears it.
    key.WriteRegistryDword("KeepLoginID", g_bKeepLoginId);
    key.WriteRegistryString("User", g_szAccount);
    WriteIfChanged(key, "CharacterNumber", g_iCharacterNumber, g_stored.characterNumber);
    WriteIfChanged(key, "ServerNumber", g_iServerNumber, g_stored.serverNumber);
    WriteIfChanged(key, "RaidaMapMode", g_iRaidaMapMode, g_stored.miniMapMode);
    WriteIfChanged(key, "EnableFog", g_bEnableFog, g_stored.fog);
    WriteIfChanged(key, "EnableParticle", g_particlesChosen, g_stored.particles);
    WriteIfChanged(key, "EnableLowPerformance", g_bEnableLowPerformance, g_stored.lowPerformance);
    key.Save();
}

// Stores the login at the moment it is submitted, without waiting for the exit. The other choices
// are left for SaveLoginSettings.
void SaveSubmittedLogin()
{
    g_bLoginSubmitted = true;
    RegistryKey key = OpenGameKey();
    key.WriteRegistryDword("KeepLoginID", g_bKeepLoginId);
    key.WriteRegistryString("User", g_szAccount);
    key.Save();
}

void LoadCharacterSettings()
{
    const RegistryKey key = OpenChosenCharacterKey();
    // The numbers in the value names start at 1, so the first entry is SecretIDList1.
    // SaveCharacterSettings must use the same names and the same counting.
    for (int number = 1; auto& name : g_aszWhisperName)
        name = std::string_view(key.ReadRegistryString(Format("SecretIDList%d", number++)));
    for (int number = 1; auto& slot : g_aShortCut)
        slot = ReadShortCut(key, number++);
    // A skill with no stored level starts at 1, although a stored 0 is accepted.
    for (int number = 1; int& level : g_aiSkillLevel)
        level = key.ReadRegistryDword(Format("SkillLevel%d", number++), 0, MAX_SKILL_LEVEL).value_or(1);
}

void SaveCharacterSettings()
{
    RegistryKey key = OpenChosenCharacterKey();
    // Unlike the login choices, these are written whether or not they have changed, so the last
    // client to save a character wins.
    for (int number = 1; const auto& name : g_aszWhisperName)
        key.WriteRegistryString(Format("SecretIDList%d", number++), name);
    for (int number = 1; const ShortCutSlot& slot : g_aShortCut)
        WriteShortCut(key, number++, slot);
    for (int number = 1; const int level : g_aiSkillLevel)
        key.WriteRegistryDword(Format("SkillLevel%d", number++), level);
    key.Save();
}

void DeleteCharacterSettings()
{
    RegistryKey key = OpenChosenCharacterKey();
    // The removal is followed by Save, just as the writes elsewhere are.
    key.DeleteRegistryKey();
    key.Save();
}
