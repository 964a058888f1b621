#include "e2e/play_test.h"
#include "support/png.h"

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
