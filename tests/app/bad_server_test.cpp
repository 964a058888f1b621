// A server that fails the player, on each screen that has a connection.
#include "app/flow/loading.h"
#include "common/own_values.h"
#include "net/login.h"
#include "support/tour_test.h"
#include "ui/panel_manager.h"

#include <random>

namespace
{

using sample::Message;

// The first two end the connection and the last two leave it open, which is the division that
// HangsUp makes and that Outcome has its two texts for.
enum class Fault
{
    Closes,
    Resets,
    FallsSilent,
    SendsRubbish,
};

void PrintTo(Fault fault, std::ostream* out)
{
    // In the order of the enumerators, whose values are the indices. A new fault needs its name at
    // the same place.
    constexpr const char* NAMES[] = {"Closes", "Resets", "FallsSilent", "SendsRubbish"};
    *out << NAMES[static_cast<int>(fault)];
}

constexpr int TEXT_CANNOT_CONNECT = 140;
constexpr int TEXT_CLOSED_UNANSWERED = 151;
constexpr int TEXT_NO_ANSWER = 152;
constexpr int TEXT_DISCONNECTED = 747;

// In place of a text: the player is back at the login dialog, with no box.
constexpr int NO_BOX = 0;

struct Outcome
{
    ClientScreen screen;
    // The text expected after Closes or Resets.
    int afterHangUp;
    // The text expected after FallsSilent or SendsRubbish. The client takes no notice of rubbish,
    // so it ends as silence does.
    int afterSilence;
};

class BadServer : public TourTest
{
protected:
    // Counts 200 frames of whichever wait is running, but draws only one.
    void RunHurriedFrame()
    {
        // The frame that is run adds the last one of the 200. A limit of 600 is thus reached in
        // three calls, one of 1800 in nine and one of 3600 in eighteen.
        for (int* frames : {&g_iStateFrames, &g_iIdleFrames, &g_iWorldWaitFrames})
            *frames += 199;
        RunFrames(1, 250);
    }

    // With a character chosen.
    void GoToLoading(ClientScreen screen)
    {
        // The comparisons here rest on the order of the ClientScreen values: first loading, then
        // reloading, then the world and the logout. The later ones can only be reached from inside
        // the world.
        if (screen >= SCREEN_WORLD_RELOAD)
            GoToWorld();
        // Not before GoToWorld, which needs the server's answers.
        server.silent = true;
        if (screen < SCREEN_WORLD_RELOAD)
            Press(Key::Enter);
        else if (screen < SCREEN_IN_WORLD)
            Receive(sample::ChangeMap(sample::ZoneNumber(1)));
        else
            g_iClientScreen = screen;
        // One frame is enough to go from a loading screen to the wait that follows it.
        RunUntilScreen(screen, 1);
    }

    void GoToDeletion(ClientScreen screen)
    {
        Click({560, 400});
        if (screen != SCREEN_CHAR_DELETE_CONFIRM)
            Click({430, 514});
    }

    void GoToCreation(ClientScreen screen)
    {
        DoubleClick({500, 250});
        if (screen == SCREEN_CHAR_CREATE)
            return;
        Click({330, 241});
        Type("Newt");
        Press(Key::Enter);
        // Result 1 leads to SCREEN_CHAR_MESSAGE and result 2 to SCREEN_CREATE_MESSAGE. For the
        // wait itself nothing is said.
        if (screen != SCREEN_CHAR_CREATE_WAIT)
            Say(Message(35).U8(4, screen == SCREEN_CHAR_MESSAGE ? 1 : 2));
        RunFrames();
    }

    // From the login dialog, with a server that does its part until the screen is reached and then no more.
    void GoTo(ClientScreen screen)
    {
        // This also ends the silence that the screen before has left behind, without which no new
        // login would get through.
        server.silent = screen == SCREEN_LOGIN_WAIT;
        if (screen == SCREEN_LOGIN_WAIT)
            return SubmitLogin();
        if (screen <= SCREEN_CHAR_LIST_WAIT)
        {
            ConnectToSilentGameServer();
            if (screen == SCREEN_CHAR_LIST_WAIT)
                Say(Message(16));
            return RunFrames();
        }

        GoToCharacterSelect();
        Click({290, 250});
        if (screen >= SCREEN_WORLD_LOAD)
            return GoToLoading(screen);
        server.silent = true;
        if (screen == SCREEN_CHAR_DELETE_CONFIRM || screen == SCREEN_CHAR_DELETE_WAIT)
            GoToDeletion(screen);
        else if (screen != SCREEN_CHAR_SELECT)
            GoToCreation(screen);
    }

    void ExpectToPlayAgain()
    {
        server.silent = false;
        GoToCharacterSelect();
        Click({290, 250});
        GoToWorld();
        // An amount that arrives shows that the new connection carries messages, not merely that
        // the world is on the screen.
        Receive(sample::Money(777));
        RunFrames();
        EXPECT_EQ(g_iMoney, 777);
        EXPECT_EQ(g_iConnectionState, CONN_ESTABLISHED);
        EXPECT_FALSE(IsPanelOpen(CnltErrorMessage));
    }
};

class FailingServer : public BadServer, public testing::WithParamInterface<Fault>
{
protected:
    static bool HangsUp() { return GetParam() == Fault::Closes || GetParam() == Fault::Resets; }

    // Does nothing once the connection has gone.
    void Misbehave()
    {
        // EndureUntil calls this before every frame, and after a hang-up there is no client left
        // to fail.
        if (!server.Client())
            return;
        // This must be chosen before Disconnect closes the connection below.
        if (GetParam() == Fault::Resets)
            server.Client()->ResetOnClose();
        if (GetParam() == Fault::SendsRubbish)
        {
            sample::Bytes rubbish(20'000);
            std::ranges::generate(rubbish, [&] { return static_cast<u8>(m_random()); });
            server.Client()->SendRaw(rubbish);
        }
        if (HangsUp())
            server.Disconnect();
        Pump();
    }

    void EndureUntil(const std::function<bool()>& over)
    {
        // 25 rounds count 5000 frames, more than the longest wait of 3600. Running out is no
        // failure here, so callers check the screen themselves.
        for (int frame = 0; frame < 25 && !over(); ++frame)
        {
            Misbehave();
            RunHurriedFrame();
        }
    }

    // The player has left the dialog and must come back to it, without a connection.
    void ExpectWayBack(int messageText)
    {
        // The login screens come first among the ClientScreen values, up to the message box.
        EndureUntil([] { return g_iClientScreen <= SCREEN_LOGIN_MESSAGE; });
        if (messageText == NO_BOX)
            EXPECT_EQ(g_iClientScreen, SCREEN_LOGIN_INIT);
        else
            EXPECT_TRUE(Shows(SCREEN_LOGIN_MESSAGE, messageText));
        EXPECT_EQ(g_hSocket, NO_SOCKET);
        // Closes the box, so that the next GoTo starts from the login dialog.
        if (g_iClientScreen == SCREEN_LOGIN_MESSAGE)
            Press(Key::Enter);
    }

    void ExpectOutcomes(std::initializer_list<Outcome> outcomes)
    {
        for (const auto [screen, afterHangUp, afterSilence] : outcomes)
        {
            SCOPED_TRACE(screen);
            GoTo(screen);
            ASSERT_EQ(g_iClientScreen, screen);

            // These two boxes wait for the player, not for the server.
            if (!HangsUp() && (screen == SCREEN_CHAR_MESSAGE || screen == SCREEN_CREATE_MESSAGE))
            {
                // Enter leads on to another screen, and that one decides the text: a wait ends
                // with 152 for want of an answer, the creation dialog with 747 for a dead
                // connection.
                Misbehave();
                Press(Key::Enter);
            }
            ExpectWayBack(HangsUp() ? afterHangUp : afterSilence);
        }
    }

    // This wait has no time-out, only a button.
    void FailTheWaitForTheGameServer()
    {
        ASSERT_EQ(g_iClientScreen, SCREEN_SERVER_CONNECT);
        if (HangsUp())
            return ExpectWayBack(TEXT_CANNOT_CONNECT);
        // All 25 rounds must pass without the screen changing, which shows that this wait has no
        // limit.
        EndureUntil([] { return g_iClientScreen != SCREEN_SERVER_CONNECT; });
        EXPECT_EQ(g_iClientScreen, SCREEN_SERVER_CONNECT);
        Click(BOX_BUTTON);
        EXPECT_EQ(g_hSocket, NO_SOCKET);
    }

    void FailInTheWorld()
    {
        GoTo(SCREEN_IN_WORLD);
        EndureUntil([] { return IsPanelOpen(CnltErrorMessage); });
        EXPECT_EQ(g_iClientScreen, SCREEN_IN_WORLD);
        EXPECT_EQ(g_szErrorPanelText.View(), MessageText(TEXT_DISCONNECTED));
        Click(g_aPanelState[CnltErrorMessage].Origin() + Point{210, 138});
        ExpectWayBack(NO_BOX);
    }

    void FailInALogout()
    {
        GoTo(SCREEN_LOGOUT);
        // The fault comes before the frame that handles the logout, so the farewell meets a
        // connection that has already failed.
        Misbehave();
        RunFrames();
        // Puts the fade near its end, so that two frames do instead of some eighty.
        g_iFadeLevel = 400;
        RunUntilScreen(SCREEN_SERVER_CONNECT, 2);
        FailTheWaitForTheGameServer();
    }

private:
    // Seeded by default, so each run sends the same bytes, while each call within a test goes on
    // to new ones.
    std::mt19937 m_random;
};

// Each screen is reached by logging in again after the failure on the one before.
TEST_P(FailingServer, BeforeTheWorldIsReportedAndThePlayerLogsInAgain)
{
    GoTo(SCREEN_SERVER_CONNECT);
    FailTheWaitForTheGameServer();
    // Under silence, a screen that waits for an answer ends with 152, and one where the player is
    // choosing ends with 747, once the idle connection is given up.
    ExpectOutcomes({
        {SCREEN_LOGIN_WAIT, TEXT_CLOSED_UNANSWERED, TEXT_NO_ANSWER},
        {SCREEN_CHAR_LIST_WAIT, TEXT_DISCONNECTED, TEXT_NO_ANSWER},
        {SCREEN_CHAR_SELECT, TEXT_DISCONNECTED, TEXT_DISCONNECTED},
        {SCREEN_CHAR_DELETE_CONFIRM, TEXT_DISCONNECTED, TEXT_DISCONNECTED},
        {SCREEN_CHAR_DELETE_WAIT, TEXT_DISCONNECTED, TEXT_NO_ANSWER},
        {SCREEN_CHAR_CREATE, TEXT_DISCONNECTED, TEXT_DISCONNECTED},
        {SCREEN_CHAR_CREATE_WAIT, TEXT_DISCONNECTED, TEXT_NO_ANSWER},
        {SCREEN_CHAR_MESSAGE, TEXT_DISCONNECTED, TEXT_NO_ANSWER},
        {SCREEN_CREATE_MESSAGE, TEXT_DISCONNECTED, TEXT_DISCONNECTED},
    });
    ExpectToPlayAgain();
}

TEST_P(FailingServer, FromTheLoadingScreenOnIsReportedAndThePlayerLogsInAgain)
{
    ExpectOutcomes({
        {SCREEN_WORLD_LOAD, TEXT_DISCONNECTED, NO_BOX},
        {SCREEN_WORLD_LOAD_WAIT, TEXT_DISCONNECTED, NO_BOX},
        {SCREEN_WORLD_RELOAD, TEXT_DISCONNECTED, NO_BOX},
        {SCREEN_WORLD_RELOAD_WAIT, TEXT_DISCONNECTED, NO_BOX},
    });
    FailInTheWorld();
    FailInALogout();
    ExpectToPlayAgain();
}

INSTANTIATE_TEST_SUITE_P(That, FailingServer,
                         testing::Values(Fault::Closes, Fault::Resets, Fault::FallsSilent, Fault::SendsRubbish));

// Every answer is refused for a value beyond the limits of the own values, so each is asked for again.
TEST_F(BadServer, AMapChangeWithImplausibleValuesEndsAtTheLoginWhenTheWaitRunsOut)
{
    sample::Bytes implausible = sample::ReenterWorld(sample::ZoneNumber(1), sample::StartPoint(1));
    implausible.U16(6, 50'000); // more HP than anyone may have
    GoToWorld();
    BeginMapChange(1);
    // Leaves about ten frames of the 3600. Were the count begun anew by a refused answer, the
    // phase would not change within the 100 frames of the loop.
    g_iWorldWaitFrames += 3590;
    int answers = 0;
    for (int frame = 0; frame < 100 && g_iClientPhase == PHASE_ENTER_WORLD; ++frame)
    {
        if (!Sent().empty())
        {
            Receive(implausible);
            ++answers;
        }
        RunFrames();
    }
    EXPECT_EQ(g_iClientPhase, PHASE_LOGIN);
    EXPECT_GT(answers, 5);
    ExpectToPlayAgain();
}

} // namespace
