// What Enter does with the chat line.
#include "app/audio/music.h"
#include "app/config.h"
#include "common/client_state.h"
#include "common/format.h"
#include "common/message_text.h"
#include "common/options.h"
#include "common/paths.h"
#include "common/shop.h"
#include "net/requests.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "ui/chat.h"
#include "ui/panel_manager.h"
#include "world/actors/actor.h"
#include "world/zone/zone.h"

#include <algorithm>
#include <string>

namespace
{

// Takes a submitted line through its tests in turn: a line equal to a command runs it here, else a
// muted player gets a message, else the line goes to the server and into the recall lists. Command
// answers are written to the chat log. The switches flip global options, and the shop command
// prepares the state that drops on its panel rely on.
constexpr int TEXT_HELP_FIRST = 29;
constexpr int TEXT_HELP_LAST = 92;
constexpr int TEXT_LOCATION = 94;
constexpr int TEXT_LOG_HEADER = 95;
constexpr int TEXT_LOG_SAVED = 96;
constexpr int TEXT_LOG_NOT_SAVED = 97;
constexpr int TEXT_MUTED = 125;

struct Switch
{
    // A reference, so that Toggle, though const, changes the global option itself.
    bool& value;
    int textNowOff;
    int textNowOn;

    void Toggle() const
    {
        value = !value;
        AddSystemMessage(value ? textNowOn : textNowOff);
    }
};

constexpr Switch PARTICLES{g_bEnableParticle, 117, 118};
constexpr Switch FOG{g_bEnableFog, 119, 120};
constexpr Switch FRAME_SKIP{g_bFrameSkip, 121, 122};
constexpr Switch SOUND{g_bEnableSound, 123, 124};
constexpr Switch MUSIC{g_bEnableMusic, 805, 806};

void ToggleParticles()
{
    // Flipped first, so that the call below passes on the new value.
    PARTICLES.Toggle();
    SetParticlesByChoice(g_bEnableParticle);
}

void ToggleMusic()
{
    MUSIC.Toggle();
    if (g_bEnableMusic)
        PlayZoneMusic();
    else
        StopMusic();
}

void SetUpOwnShop()
{
    if (IsPanelOpen(CnltPersonalSell) || g_bOwnShop != OWN_SHOP_NONE)
        return;
    // -1 marks a free row, as 0 is itself a slot of the bag. A price of 0 keeps a row from
    // counting as on sale.
    g_aiOwnShopSlot.fill(-1);
    g_aiOwnShopPrice = {};
    // Dropped goods and their prices are taken only in this state.
    g_bOwnShop = OWN_SHOP_SETTING_UP;
    OpenPanel(CnltPersonalSell);
    ShowItemPanel();
}

struct Command
{
    std::string_view name;
    void (*run)();
    bool anyCase = false;

    // The whole line must be equal, so "/help me" is no command. Only the line is folded, so a
    // name with anyCase must be written in lower case: "/FOG" matches, "/SKIP" does not.
    bool Matches(std::string_view line) const
    {
        const auto fold = [this](char c) { return anyCase && c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
        return std::ranges::equal(line, name, {}, fold);
    }
};

constexpr Command COMMANDS[] = {
    {.name = "/effect", .run = ToggleParticles, .anyCase = true},
    {.name = "/fog", .run = [] { FOG.Toggle(); }, .anyCase = true},
    {.name = "/skip", .run = [] { FRAME_SKIP.Toggle(); }},
    {.name = "/where", .run = PrintPlayerLocation},
    {.name = "/help", .run = PrintChatHelp},
    {.name = "/h", .run = PrintChatHelp},
    {.name = "/savechat", .run = SaveChatLog},
    {.name = "/sound", .run = [] { SOUND.Toggle(); }},
    {.name = "/music", .run = ToggleMusic},
    {.name = "/sell", .run = SetUpOwnShop},
};

void Say(std::string_view text)
{
    SendChat(text);
    // The word after the slash is taken as a whisper name: "/Name hello" gives "Name". A lone "/"
    // gives an empty name, which AddWhisperName drops.
    if (text.starts_with('/'))
        AddWhisperName(text.substr(0, text.find(' ')).substr(1));
    AddChatHistory(text);
}

GamePath UnusedLogPath(std::string_view folder, const LocalTime& now)
{
    // Numbers are tried from 1, so a second log on the same day ends in _2 instead of replacing
    // the first.
    for (int number = 1;; ++number)
    {
        const GamePath path = Format("%s\\Chat%4d%02d%02d_%d.txt", folder, now.year, now.month, now.day, number);
        if (!FileSize(path))
            return path;
    }
}

std::string LogFileText(const LocalTime& now)
{
    std::string text(
        Format(MessageText(TEXT_LOG_HEADER), now.year, now.month, now.day, now.hour, now.minute, now.second));
    text += "\n\n";
    // Age counts back from the newest line, so counting down writes the oldest first.
    for (int age = g_nChatLines - 1; age >= 0; --age)
        text.append(ChatLineByAge(age).text.View()).push_back('\n');
    return text;
}

} // namespace

void SubmitChatLine(std::string_view text)
{
    const Actor* own = OwnActor();
    if (g_iClientScreen != SCREEN_IN_WORLD || !own)
        return;

    // Commands are looked up before the mute test, so they work for a muted player too, and they
    // are not put into the history.
    const auto* command = std::ranges::find_if(COMMANDS, [&](const Command& each) { return each.Matches(text); });
    if (command != std::end(COMMANDS))
        command->run();
    else if (own->m_wStatus & ACTOR_STATUS_MUTED)
        AddSystemMessage(TEXT_MUTED);
    else
        Say(text);
}

void PrintChatHelp()
{
    for (int number = TEXT_HELP_FIRST; number <= TEXT_HELP_LAST; ++number)
        AddChatLine(MessageText(number), CHAT_COLOR_NORMAL);
}

void PrintPlayerLocation()
{
    const Actor* own = OwnActor();
    if (!own)
        return;
    const ZoneInfo& zone = ZoneInfoOf(g_iZone);
    AddChatLine(Format(MessageText(TEXT_LOCATION), zone.displayName, zone.fileName, Truncate(own->m_vPos.x),
                       Truncate(own->m_vPos.y)),
                CHAT_COLOR_SYSTEM);
}

void SaveChatLog()
{
    const GamePath folder = Format("%s\\ChatLog", g_szBaseDir);
    MakeFolder(folder);
    if (g_nChatLines == 0)
        return;

    // Read once, so that the file name and the header carry the same time.
    const LocalTime now = CurrentLocalTime();
    const GamePath path = UnusedLogPath(folder, now);
    const bool saved = SaveFile(path, LogFileText(now));
    // Added after the file's text was built, so the file does not hold this line.
    AddChatLine(Format(MessageText(saved ? TEXT_LOG_SAVED : TEXT_LOG_NOT_SAVED), path), CHAT_COLOR_SYSTEM);
}
