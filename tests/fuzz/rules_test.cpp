// Each rule holds where the client keeps it and breaks on a state that breaks it. A broken rule aborts, so those runs
// are death tests.
#include "app/flow/flow.h"
#include "fuzz/fast_targets.h"
#include "fuzz/seeds.h"
#include "fuzz/targets.h"
#include "fuzz/waits_end.h"
#include "fuzz/way_out.h"
#include "sample/server/messages.h"
#include "ui/panel_manager.h"
#include "world/actors/actor.h"

#include <gtest/gtest.h>

namespace
{

using namespace sample;

class Rules : public testing::Test
{
protected:
    static void SetUpTestSuite() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    void SetUp() override
    {
        SkipRasterising();
        client.Reset();
    }

    void EnterWorld()
    {
        client.EnterWorld();
        client.RunFrames(60); // the camera comes to rest behind the own character
    }

    FuzzClient client;
};

// A dialog that holds the player's walk, that Esc leaves open and whose OK has been dragged out of the picture.
TEST_F(Rules, ADialogWithNoButtonInReachLeavesNoWayOut)
{
    EnterWorld();
    client.Receive(NpcSays(1));
    ASSERT_TRUE(IsPanelOpen(CnltEventMessage));
    CheckWayOutOfWorld(client);
    EXPECT_FALSE(IsPanelOpen(CnltEventMessage));

    client.Receive(NpcSays(1));
    g_aPanelState[CnltEventMessage].m_iX = PICTURE_WIDTH;
    EXPECT_DEATH(CheckWayOutOfWorld(client), "rule broken: a way out: .*CnltEventMessage");
}

// Only the server ends a death, which holds the character from its message on: the batch's rule, which has no server,
// sets it aside for the press and puts it back.
TEST_F(Rules, ADeathIsSetAsideForTheWalkWithoutAServer)
{
    EnterWorld();
    OwnActor()->m_bDead = true;
    CheckWayOutOfWorld(client);
    EXPECT_TRUE(OwnActor()->m_bDead);
}

// A silent server is given up in the character list's wait; under a phase that never runs it, the wait has no end.
TEST_F(Rules, AWaitWhoseTimeOutNeverRunsDoesNotEnd)
{
    client.AwaitGameServer();
    GoToScreen(PHASE_CHARACTER, SCREEN_CHAR_LIST_WAIT);
    CheckWaitsEnd(client, true);
    EXPECT_EQ(g_iClientScreen, SCREEN_LOGIN_MESSAGE);

    client.AwaitGameServer();
    GoToScreen(PHASE_LOGIN, SCREEN_CHAR_LIST_WAIT);
    EXPECT_DEATH(CheckWaitsEnd(client, true), "rule broken: every wait ends: screen 20");
}

// The server's result ends the own cast; the cast pose that a result not taken in leaves behind never ends.
TEST_F(Rules, ACastThatNoResultEndsOutlastsItsTime)
{
    EnterWorld();
    client.Receive(BeginsCast(OWN_ID, PICK_SELF, OWN_ID, FUZZ_HOME, 0, 1, 20));
    ASSERT_EQ(OwnActor()->m_iAction, ACTION_CAST);
    client.Receive(SkillResult(OWN_ID, 42, 1, FUZZ_HOME, 3, {}));
    CheckOwnCastEnds(client);

    OwnActor()->m_iAction = ACTION_CAST;
    EXPECT_DEATH(CheckOwnCastEnds(client), "rule broken: every wait ends: the own cast");
}

// A cast's time counts in tenths of a second: one of 25 seconds that the client ends by itself, when no result has come
// two seconds after it, is within its time.
TEST_F(Rules, ALongCastIsGivenItsWholeTime)
{
    EnterWorld();
    client.Receive(BeginsCast(OWN_ID, PICK_SELF, OWN_ID, FUZZ_HOME, 0, 1, 250));
    ASSERT_EQ(OwnActor()->m_iAction, ACTION_CAST);
    CheckOwnCastEnds(client);
    EXPECT_NE(OwnActor()->m_iAction, ACTION_CAST);
}

} // namespace
