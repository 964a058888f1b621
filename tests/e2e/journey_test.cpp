#include "e2e/play_test.h"
#include "platform/clock.h"
#include "support/png.h"

#include <algorithm>

using namespace sample;

namespace
{

class Journey : public PlayTest
{
protected:
    // The digits are the only pure yellow over the monster.
    bool ShowsCriticalDamageOver(Spot spot)
    {
        const Point feet = OnScreen(spot, 0);
        const std::vector<u32> picture = desktop.Picture();
        int yellow = 0;
        for (int y = feet.y - 200; y < feet.y - 90; ++y)
            for (int x = feet.x - 30; x < feet.x + 30; ++x)
            {
                const u32 pixel = picture[y * PICTURE_WIDTH + x];
                yellow += (pixel >> 16) > 225 && (pixel >> 8 & 255) > 225 && (pixel & 255) < 40;
            }
        return yellow > 20;
    }
};

} // namespace

TEST_F(Journey, AWrongPasswordLeadsBackToTheLoginDialog)
{
    StartAtLogin();
    SubmitLogin("wrong");
    EXPECT_EQ(Hear(LOGIN).TextAt(24, 10), "wrong");
    Click(MESSAGE_OK_BUTTON);
    desktop.MoveMouse({5, 300});
    See(LOG_IN_BUTTON);
}

TEST_F(Journey, ARefusedConnectionIsReported)
{
    server.StopListening();
    StartAtLogin();
    SubmitLogin();
    See(MESSAGE_OK_BUTTON);
}

TEST_F(Journey, AServerThatFallsSilentIsGivenUp)
{
    server.silent = true;
    StartAtLogin();
    SubmitLogin();
    See(WAIT_CANCEL_BUTTON);
    Await([&] { return server.Client() != nullptr; });
    See(MESSAGE_OK_BUTTON);
    Await([&] { return server.Client() == nullptr; });
}

TEST_F(Journey, TheServerListOpensAtTheRememberedServerAndOkJoinsIt)
{
    constexpr int LAST_VISIBLE_ROW = 5;
    // The chosen server's name is the only yellow text of the list.
    const auto isChosen = [&](int row)
    {
        const std::vector<u32> picture = desktop.Picture();
        int yellow = 0;
        for (int y = 403 + 16 * row; y < 415 + 16 * row; ++y)
            for (int x = 322; x < 480; ++x)
            {
                const u32 pixel = picture[y * PICTURE_WIDTH + x];
                yellow += (pixel >> 16) > 225 && (pixel >> 8 & 255) > 225 && (pixel & 255) < 120;
            }
        return yellow > 20;
    };
    folder.SetOption("ServerNumber", 7);
    StartAtLogin();
    SubmitLogin();
    Await([&] { return isChosen(LAST_VISIBLE_ROW); });
    WritePng("server-list-remembered", desktop.Picture());
    EXPECT_FALSE(isChosen(0));

    desktop.Press("Return");
    StartCharacter();
    desktop.Press("F12");
    ExpectCleanEnd();
    EXPECT_NE(ReadText(folder.SettingsFile()).find("ServerNumber=7"), std::string::npos);
}

// Letters typed on the screens after the dialog still reach the account field, if it was the last one chosen; the login
// ID kept for the next start is the one logged in with.
TEST_F(Journey, LettersTypedAfterTheLoginAreNotKeptAsTheLoginId)
{
    StartAtLogin();
    desktop.Click({332, 428});
    desktop.Type(ACCOUNT);
    desktop.Press("Tab");
    desktop.Type(PASSWORD);
    desktop.Press("Tab");
    desktop.Press("Return");
    See(SERVER_LIST_TITLE);
    desktop.Type("xyz");
    desktop.Press("Return");
    StartCharacter();
    desktop.Press("F12");
    ExpectCleanEnd();
    const std::string settings = ReadText(folder.SettingsFile());
    EXPECT_NE(settings.find("KeepLoginID=1"), std::string::npos);
    EXPECT_NE(settings.find("User=guest\n"), std::string::npos) << settings;
}

TEST_F(Journey, FromTheLogoThroughBothZonesToTheQuit)
{
    StartAtLogin();
    LogIn(1);
    StartCharacter();

    const Spot goal = StartPoint(0) + Spot{3, 5};
    ClickInWorld(goal, 0, ARROW);
    const Bytes move = Hear(MOVE);
    EXPECT_EQ((Spot{move.U16At(10), move.U16At(12)}), goal);
    Await([&] { return Where(OWN_ID) == goal; });

    // The gatekeeper is under the mouse only once the figure, and the camera with it, has got there.
    TalkTo(GATEKEEPER_ID);
    Choose(0);
    Hear(REENTER_WORLD);
    Hear(WORLD_ENTERED);
    EXPECT_EQ(Where(OWN_ID), StartPoint(1));

    desktop.Click({743, 565});
    See(GAME_MENU);
    // Logging out is refused for the first five seconds.
    Await(
        [&]
        {
            desktop.Click({324 + 75, 210 + 40});
            return server.CurrentVisit() == nullptr;
        });
    StartCharacter();

    desktop.Press("F12");
    ExpectCleanEnd();
    EXPECT_NE(ReadText(folder.SettingsFile()).find("\\青雲山\\Aldric]"), std::string::npos);
}

TEST_F(Journey, TheMusicAndTheSoundSwitchesHoldFromScreenToScreen)
{
    const auto say = [&](std::string_view line)
    {
        desktop.Type(line);
        desktop.Press("Return");
    };
    // A click with the music off is an effect heard alone.
    const auto clickIsHeard = [&]
    {
        const size_t before = SoundPlayed();
        desktop.Press("ctrl+i");
        return LoudnessSince(before, 1) > 0;
    };

    CaptureSound();
    StartAtLogin();
    AwaitMusic();
    LogIn();
    StartCharacter();
    AwaitMusic();

    say("/music");
    AwaitQuiet();
    EXPECT_TRUE(clickIsHeard());
    say("/sound");
    EXPECT_FALSE(clickIsHeard());
    say("/sound");
    EXPECT_TRUE(clickIsHeard());

    // Switched off in the world, the music stays off on the character screen and in the world again.
    desktop.Click({743, 565});
    See(GAME_MENU);
    Await(
        [&]
        {
            desktop.Click({324 + 75, 210 + 40});
            return server.CurrentVisit() == nullptr;
        });
    See(CHARACTER_LIST_TITLE);
    EXPECT_EQ(LoudnessSince(SoundPlayed(), 1.5), 0);
    StartCharacter();
    EXPECT_EQ(LoudnessSince(SoundPlayed(), 1.5), 0);
    say("/music");
    AwaitMusic();

    desktop.Press("F12");
    ExpectCleanEnd();
}

// The zone is drawn once from high above while the world is entered. Presses on the way in lead nowhere, and those
// after the first world frame lead where they were made, near the character.
TEST_F(Journey, PressesWhileTheWorldIsEnteredLeadOnlyWhereTheyWereMade)
{
    constexpr int NEAR = 30;
    StartAtLogin();
    LogIn();
    StartCharacterPressingAt({300, 400});
    WritePng("pressed-while-entering", desktop.Picture());

    const Spot start = Where(OWN_ID);
    for (const Bytes& heard : server.received)
    {
        if (heard.U32At(0) != REQUEST || heard.U16At(4) != MOVE)
            continue;
        const Spot to{heard.U16At(10), heard.U16At(12)};
        EXPECT_LE(std::abs(to.x - start.x) + std::abs(to.y - start.y), NEAR) << to.x << ", " << to.y;
    }
}

// A storm passes over more monsters than its result can show; the cast ends all the same, and the next click walks.
TEST_F(Journey, AStormOverMoreTargetsThanCanBeShownEndsItsCast)
{
    constexpr Point FIRE_STORM_ICON{36, 3 + 34 + 32 * 4};
    StartInWorld();
    desktop.Press("ctrl+k");
    See(Interface({707, 278}, {98, 18}, {128, 3 + 289}));
    desktop.Click(FIRE_STORM_ICON, 1, 2);
    EXPECT_EQ(Hear(USE_SKILL).U8At(13), SKILLS[4].id);
    desktop.Press("ctrl+k");

    // From when the storm has certainly passed, and apart enough not to make double clicks of the presses.
    constexpr u32 STORM_MS = 1000;
    constexpr u32 BETWEEN_PRESSES_MS = 700;
    const Spot goal = Where(OWN_ID) + Spot{3, 5};
    const u32 usedMs = NowMs();
    u32 pressedMs = 0;
    Await(
        [&]
        {
            if (NowMs() - usedMs > STORM_MS && NowMs() - pressedMs > BETWEEN_PRESSES_MS)
            {
                desktop.MoveMouse(OnScreen(goal, 0));
                desktop.Xdotool({"click", "1"});
                pressedMs = NowMs();
            }
            return std::ranges::any_of(server.received, [](const Bytes& heard)
                                       { return heard.U32At(0) == REQUEST && heard.U16At(4) == MOVE; });
        });
    WritePng("storm-ended", desktop.Picture());
}

TEST_F(Journey, AMonsterIsFoughtAndWhatItDropsPickedUp)
{
    StartInWorld();
    const Spot slime = Where(SLIME_ID);
    for (int blow = 0; blow < 3; ++blow)
    {
        desktop.Click({300, 585});
        ClickInWorld(slime, 1.5f, BLADE);
        EXPECT_EQ(Hear(ATTACK).U16At(10), SLIME_ID);
        Await([&] { return (slime - Where(OWN_ID)).x <= 4; });
    }
    Await([&] { return ShowsCriticalDamageOver(slime); });

    // The dead are not picked.
    desktop.MoveMouse(OnScreen(slime, 1.5f));
    See(ARROW.MovedBy(OnScreen(slime, 1.5f)));

    const Spot drop = slime + Spot{0, -4};
    ClickInWorld(drop, 0.3f, HAND);
    Hear(PICK_UP);
    Await([&] { return !Shows(HAND.MovedBy(OnScreen(drop, 0.3f))); });
}
