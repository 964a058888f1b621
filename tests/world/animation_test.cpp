/*
 * Checks how animations advance, with sprite sets made up for each test. A test writes key frames
 * to a file, loads it into the global sprite index that the animation code reads and then steps
 * the global tick count by hand. Durations are in ticks, so the expected frames follow from adding
 * up the keys.
 */
#include "common/client_state.h"
#include "sample/writers/sprite_set.h"
#include "support/temp_folder.h"
#include "world/actors/animation.h"
#include "world/actors/sprite_sets.h"

#include <gtest/gtest.h>

using namespace sample;

namespace
{

using Sequences = std::vector<std::pair<int, std::vector<Keyframe>>>;

constexpr Keyframe Lasting(int ticks, int flags = 0)
{
    return {.duration = ticks, .flags = flags};
}

class Animation : public testing::Test
{
protected:
    // The number in each pair is the cell where its sequence starts. A failed ASSERT_TRUE leaves
    // just this helper, and the calling test goes on.
    static void Load(SpriteIndex& set, int cells, const Sequences& sequences)
    {
        SpriteSetWriter writer(cells);
        for (const auto& [cell, keys] : sequences)
            writer.PutSequence(cell, keys);
        Save("set", writer.File());
        ASSERT_TRUE(set.Load("set", cells));
    }

    // An action spans 160 cells in a player's set, so action * 160 is its first cell. Index 1
    // matches the body of the fixture's player.
    static void GiveBody(int action, const std::vector<Keyframe>& keys)
    {
        Load(g_apBodySpriteIndex[1], PLAYER_CELLS, {{action * 160, keys}});
    }

    // Sets the integer and the float tick count together so that they agree. Advance(1, 3) is one
    // frame of 3 ticks, Advance(3) three frames of 1 tick.
    static void Advance(int frames, int ticks = 1)
    {
        g_iFrameTicks = ticks;
        g_fFrameTicks = static_cast<float>(ticks);
        while (frames-- > 0)
            AdvanceActorAnimations();
    }

    TempFolder folder;
    Actor& player = *TakeActorSlot(1, {.m_iKind = ACTOR_KIND_PLAYER, .m_iBody = 1, .m_iWeapon = WEAPON_AXE});
    Actor& monster = *TakeActorSlot(2, {.m_iKind = ACTOR_KIND_MONSTER});
};

TEST_F(Animation, ALoopEndsBeforeAFrameWithoutDurationAndDropsSurplusTicks)
{
    // The third key has no duration and ends the loop, so the fourth is not reached.
    GiveBody(ACTION_STAND, {Lasting(5), Lasting(5), Lasting(0), Lasting(5)});
    std::string frames;
    for (int i = 0; i < 6; ++i)
    {
        Advance(1, 3);
        frames += std::to_string(player.m_afLayerFrame[0]);
    }
    // The second step brings frame 0 to 6 of its 5 ticks; the spare one is dropped and frame 1
    // starts from 0. At the fifth step frame 0 therefore has 3 ticks. Had spare ticks been kept,
    // it would have 5 and the digit would be 1.
    EXPECT_EQ(frames, "011001");
    EXPECT_EQ(GetPlayerActionTicks(player, ACTION_STAND), 13);
}

TEST_F(Animation, WhatFollowsAnAction)
{
    // Stances are numbered by weapon from the first one. The int{} keeps the sum from mixing two
    // enumeration types.
    constexpr int AXE_STANCE = int{ACTION_STANCE} + WEAPON_AXE;
    // After a hurt or an attack a dead player falls, even during a cast, unless a hit is still
    // pending: then it takes its stance. A cast resumes after a hurt but not after an attack.
    // Walking, the shop and action 8 simply go on.
    const struct
    {
        int action;
        bool dead, casting, hitPending;
        int next;
    } CASES[] = {
        {ACTION_HURT, false, false, false, AXE_STANCE},  {ACTION_HURT, false, true, false, ACTION_CAST},
        {ACTION_HURT, true, true, false, ACTION_DIE},    {ACTION_HURT, true, true, true, AXE_STANCE},
        {ACTION_SKILL, false, false, false, AXE_STANCE}, {ACTION_ATTACK, false, true, false, AXE_STANCE},
        {ACTION_ATTACK, true, false, false, ACTION_DIE}, {ACTION_WALK, true, false, false, ACTION_WALK},
        {ACTION_SHOP, false, true, false, ACTION_SHOP},  {8, true, false, false, 8},
    };
    for (const auto& [action, dead, casting, hitPending, next] : CASES)
    {
        GiveBody(action, {Lasting(2), Lasting(2)});
        ForceActorAction(player, action);
        player.m_bDead = dead;
        player.m_fCastElapsed = casting ? 1 : 0;
        player.m_aEvents[0].m_iDelay = hitPending ? 9 : 0;
        // Two keys of 2 ticks last 4, so the action still runs after 3 and the fourth ends it.
        Advance(3);
        EXPECT_EQ(player.m_iAction, action);
        Advance(1);
        EXPECT_EQ(player.m_iAction, next) << "after " << action;
    }
}

TEST_F(Animation, TheDeadStayOnTheirLastFrame)
{
    // With 20 keys of 1 tick, 50 ticks run well past the end. A loop would start over; death must
    // hold frame 19.
    GiveBody(ACTION_DIE, std::vector(20, Lasting(1)));
    ForceActorAction(player, ACTION_DIE);
    Advance(50);
    EXPECT_EQ(player.m_afLayerFrame[0], 19);
}

TEST_F(Animation, AnAttackLongerThanItsIntervalIsSpedUpWithItsImpact)
{
    GiveBody(ACTION_ATTACK, {Lasting(39), Lasting(20, KEY_IMPACT), Lasting(27)});
    ForceActorAction(player, ACTION_ATTACK);
    // Speeds 0 and 60 leave the impact at 50 ticks. Speed 100 brings it to 20, which is 2.5 times
    // as fast.
    for (const auto& [speed, delay] : {std::pair{0, 50}, {60, 50}, {100, 20}})
    {
        player.m_iAttackSpeed = speed;
        UpdateAttackSpeedFactor(player);
        EXPECT_EQ(GetActionHitDelay(player), delay) << speed;
    }
    // The layer runs at the same factor, 2 * 2.5 = 5 ticks, so that the picture and the impact
    // stay together.
    Advance(2);
    EXPECT_EQ(player.m_afLayerTicks[0], 5);

    StartHurtAction(player, false);
    EXPECT_EQ(player.m_iAction, ACTION_ATTACK);
    StartHurtAction(player, true);
    EXPECT_EQ(player.m_iAction, ACTION_HURT);
}

TEST_F(Animation, AMonsterIsTimedByItsMainLayerAndKeepsItsPlaceWhenItTurns)
{
    // An action spans 640 cells here. The main layer's sequence starts 160 cells in, and its next
    // direction 20 after that.
    constexpr int FIRST = ACTION_ATTACK * 640;
    Load(g_apMonsterSpriteIndex[0], MONSTER_CELLS,
         {{FIRST, {Lasting(2)}},
          {FIRST + 160, {Lasting(10, KEY_MAIN), Lasting(10)}},
          {FIRST + 160 + 20, std::vector(5, Lasting(4))}});
    monster.m_iMainLayer = 2;
    SetAttackAction(monster);
    EXPECT_EQ(GetMonsterActionTicks(monster, ACTION_ATTACK), 23);

    // The turn keeps the 11 ticks already played. In keys of 4 ticks they are two whole keys and 3
    // ticks of frame 2.
    Advance(11);
    monster.m_iDir4 = 1;
    SeekMonsterAnimation(monster);
    EXPECT_EQ(monster.m_afLayerFrame[2], 2);
    EXPECT_EQ(monster.m_afLayerTicks[2], 3);
    // 11 + 8 makes 19 of the new direction's 20 ticks, and one more ends the attack.
    Advance(8);
    EXPECT_EQ(monster.m_iAction, ACTION_ATTACK);
    Advance(1);
    EXPECT_EQ(monster.m_iAction, ACTION_STANCE);
}

TEST_F(Animation, AnEmotionLastsAsLongAsItsFirstPart)
{
    // Emotion 2 starts at cell 80 and its second part at 100. The first part's 3 + 3 ticks count,
    // not the single tick of the second, so the emotion is still on after 6 ticks and gone with
    // the seventh.
    Load(g_pEmotionSpriteIndex, EMOTION_CELLS, {{80, {Lasting(3), Lasting(3)}}, {100, {Lasting(1), Lasting(0)}}});
    StartEmotion(player, 2);
    StartEmotion(monster, 255);
    Advance(6);
    EXPECT_EQ(player.m_iEmotion, 2);
    EXPECT_EQ(monster.m_iEmotion, 0);
    Advance(1);
    EXPECT_EQ(player.m_iEmotion, 0);
}

} // namespace
