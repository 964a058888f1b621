// A player at the real client on the sample game. It knows only what the window shows and what the server hears.
// A wait that runs out of time saves a screenshot and throws.
#pragma once

#include "e2e/desktop.h"
#include "sample/server/server.h"
#include "sample/server/visit.h"
#include "support/game_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <source_location>

// A piece of one of the sample game's textures, and where it shows.
struct Sight
{
    std::string_view texture;
    Point source;
    Point size;
    Point at;

    constexpr Sight MovedBy(Point offset) const { return {texture, source, size, at + offset}; }
    constexpr Point Middle() const { return at + Point{size.x / 2, size.y / 2}; }
};

constexpr Sight LOG_IN_BUTTON{"LoginDialog", {118, 140}, {55, 21}, {387, 498}};
constexpr Sight MESSAGE_OK_BUTTON{"LoginDialog", {368, 140}, {54, 21}, {452, 504}};
constexpr Sight WAIT_CANCEL_BUTTON{"LoginDialog", {262, 207}, {54, 21}, {452, 504}};
constexpr Sight SERVER_LIST_TITLE{"LoginDialog", {262, 166}, {164, 38}, {317, 360}};
constexpr Sight CHARACTER_LIST_TITLE{"LoginDialog", {2 + 120, 681 + 10}, {180, 25}, {189 + 120, 144 + 10}};

// The cursors, measured from the mouse.
constexpr Sight ARROW{"Mouse", {128, 0}, {32, 32}, {0, 0}};
constexpr Sight BLADE{"Mouse", {0, 0}, {32, 32}, {0, 0}};
constexpr Sight HAND{"Mouse", {160, 0}, {32, 32}, {-16, -16}};
constexpr Sight SPEECH{"Mouse", {224, 0}, {32, 32}, {-16, -16}};

constexpr Sight Interface(Point source, Point size, Point at)
{
    return {"InterFace", source, size, at};
}

constexpr Sight OkButton(Point at)
{
    return Interface({577, 74}, {41, 21}, at);
}

constexpr Sight GAME_MENU = Interface({784, 381}, {153, 16}, {324, 210});
constexpr Sight ITEM_PANEL = Interface({2 + 100, 826}, {60, 15}, {510 + 100, 184});

class PlayTest : public testing::Test
{
protected:
    using Here = std::source_location;

    GameFolder folder;
    sample::Server server;
    Desktop desktop;

    PlayTest();

    void StartAtLogin();
    void AwaitLoginDialog();
    void SubmitLogin(std::string_view password = sample::PASSWORD);
    void LogIn(int serverRow = 0);
    void StartCharacter();

    // The same, pressing there all the while, as a player who clicks before the world shows, and until a moment after
    // it has been entered.
    void StartCharacterPressingAt(Point at);
    void StartInWorld();

    // After F12 or the like: the client ends with status 0, and has logged nothing but that.
    void ExpectCleanEnd();

    // Before the start: the client's mixer then writes what it plays into a file, at the pace of a sound card.
    void CaptureSound();

    // Music keeps the last half second that the client has played loud; quiet is not one loud sample in it.
    void AwaitMusic(Here here = Here::current());
    void AwaitQuiet(Here here = Here::current());

    // How much the client has played so far; then, once it has played that many seconds more, the share of loud
    // samples, 0 to 1, in them.
    size_t SoundPlayed() const;
    double LoudnessSince(size_t played, double seconds, Here here = Here::current());

    void Await(const std::function<bool()>& condition, Here here = Here::current());

    // Rests the mouse on the chat area. Once the cursor shows there, so does the effect of all earlier input.
    void AwaitNewFrame(Here here = Here::current());

    bool Shows(const Sight& sight);
    void See(const Sight& sight, Here here = Here::current());
    void Click(const Sight& button, Here here = Here::current());

    // The next message of that type or request of that kind; what came before it is forgotten.
    sample::Bytes Hear(int typeOrKind, Here here = Here::current());

    // Moves the mouse over a place in the world until that cursor shows there, and clicks.
    void ClickInWorld(sample::Spot spot, float height, const Sight& cursor, Here here = Here::current());
    void TalkTo(sample::CastId npc, Here here = Here::current());

    // Counts from 0, in the dialog that an NPC has opened or is about to open.
    void Choose(int choice, Here here = Here::current());

    sample::Spot Where(int id) const { return server.CurrentVisit()->Where(id); }
    Point OnScreen(sample::Spot spot, float height) const;

private:
    void AwaitCameraAtRest();

    // The share of loud samples, 0 to 1, in what the client played between those two places of the file.
    double Loudness(size_t from, size_t to) const;
    double LoudnessOfLastHalfSecond() const; // -1 before the first half second

    std::unique_ptr<Process> m_client;
    std::vector<std::string> m_clientEnvironment;
    Point m_restingPlace{200, 510};
    std::map<std::string_view, std::pair<int, std::vector<u32>>> m_textures;
};
