/*
 * Receives server messages about figures, shots and ground items in a running world and reads the
 * outcome from the actor table, the projectiles, the panels and the own values. The fixture puts
 * one player and one monster beside the own actor, and the tests address them by those two ids.
 * Messages joined into one batch are handled in order with no frame between them, so a check
 * straight after it sees what the messages did by themselves. Whatever needs time, such as a pose
 * that ends, is reached by running frames until a condition holds.
 */
#include "app/flow/flow.h"
#include "common/guild.h"
#include "common/own_values.h"
#include "common/shop.h"
#include "common/skills.h"
#include "platform/clock.h"
#include "support/client_test.h"
#include "ui/panel_manager.h"
#include "ui/panels/player_info.h"
#include "ui/targeting.h"
#include "world/actors/animation.h"
#include "world/actors/sprite_sets.h"
#include "world/effects/projectiles.h"
#include "world/ground_items.h"

using namespace sample;

namespace
{

// These are ids as messages carry them, not places in the actor table: FindActor looks an id up,
// and SlotOf gives the place that fields such as the cast target hold.
constexpr int PLAYER = 20;
constexpr int MONSTER = 30;

// The two figures stand five units off along different axes, so directions are known beforehand:
// the monster lies towards +y, which is a heading of about 1.57.
class ActorMessages : public WorldTest
{
protected:
    void SetUp() override
    {
        // The base's set-up has to come first, since the next line reads the position of the own
        // actor through its pointer.
        WorldTest::SetUp();
        here = {Truncate(OwnActor()->m_vPos.x), Truncate(OwnActor()->m_vPos.y)};
        Receive(
            Join({PlayerAppears({.id = PLAYER, .name = "Bryn", .at = here + Spot{5, 0}}),
                  MonsterAppears({.id = MONSTER, .name = "Slime", .at = here + Spot{0, 5}, .model = GREEN_SLIME})}));
    }

    // Both helpers dereference what FindActor returns, so they may be used only while the figure
    // is in the table. After a departure, ask FindActor itself, as the test of leaving does.
    static Actor& Player() { return *FindActor(PLAYER); }
    static Actor& Monster() { return *FindActor(MONSTER); }

    // The own position cut to whole units, the anchor from which the tests measure their places.
    Spot here;
};

TEST_F(ActorMessages, AnAppearanceReplacesTheRecordInItsSlot)
{
    // Kept to show that a second appearance under the same id fills the same record again and
    // takes no new one.
    const Actor* before = &Player();
    Receive(Join({HasTitle(PLAYER, "Old"),
                  PlayerAppears({.id = PLAYER,
                                 .name = "SixteenLetters16",
                                 .heading = 157,
                                 .job = 3,
                                 .level = 44,
                                 .look = {.head = 1, .variant = 2, .body = 3, .helmet = 4, .weapon = 5},
                                 .hp = 6,
                                 .effects = ACTOR_FX_SHOP}),
                  MonsterAppears({.id = MONSTER, .race = 2, .level = 9, .maxHp = 70, .dead = true}),
                  NpcAppears({.id = 4799, .model = BANKER}), NpcAppears({.id = 4800})}));

    const Actor& player = Player();
    EXPECT_EQ(&player, before);
    // Sixteen letters arrive and fifteen stay. The title set earlier in the batch is gone, because
    // the appearance starts the record afresh.
    EXPECT_EQ(player.m_szName.View(), "SixteenLetters1");
    EXPECT_TRUE(player.m_szTitle.Empty());
    // Headings travel in hundredths of a radian: 157 becomes 1.57.
    EXPECT_FLOAT_EQ(player.m_fHeading, 1.57f);
    EXPECT_EQ((std::array{player.m_iJob, player.m_iLevel, player.m_iHead, player.m_iHeadVariant, player.m_iBody,
                          player.m_iHelmet, player.m_iWeapon, player.m_iHp}),
              (std::array{3, 44, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(player.m_iAction, ACTION_SHOP);
    EXPECT_EQ((std::array{Monster().m_iRace, Monster().m_iLevel, Monster().m_iHpMax}), (std::array{2, 9, 70}));
    // A monster that appears dead lies down at once, unlike one that dies in view, whose pose
    // waits for the hits still on their way.
    EXPECT_EQ(Monster().m_iAction, ACTION_DIE);
    EXPECT_EQ(FindActor(4799)->m_iModel, BANKER);
    // The four are the own actor, the player, the monster and the NPC 4799. The id 4800 gets no
    // record.
    EXPECT_EQ(std::ranges::count(g_pActorTable, true, &Actor::m_bInUse), 4);
}

TEST_F(ActorMessages, LeavingClosesThePanelThatShowsTheActor)
{
    // The panel is tied to a table slot and not to an id, so the monster's departure from another
    // slot has to leave it open.
    g_wInspectSlot = SlotOf(Player());
    OpenPanel(CnltPlayerInfo);
    Receive(Leaves(MONSTER));
    EXPECT_TRUE(IsPanelOpen(CnltPlayerInfo));
    Receive(Leaves(PLAYER));
    EXPECT_FALSE(IsPanelOpen(CnltPlayerInfo));
    EXPECT_EQ(FindActor(PLAYER), nullptr);
}

TEST_F(ActorMessages, APositionCorrectionTakesOneToFiveTimeUnits)
{
    // The time is the distance held between 1 and 5: 12 takes 5, 3 takes 3 and 0.5 takes 1. At
    // 0.05 there is no move at all, and the heading sent along is not taken either.
    for (const auto& [distance, duration] : {std::pair{12.0f, 5.0f}, {3.0f, 3.0f}, {0.5f, 1.0f}, {0.05f, 0.0f}})
    {
        Player().m_vPos = {50 + distance, 60, 0};
        Player().m_fHeading = 0;
        Receive(Turns(PLAYER, {50, 60}, 200).U32(16, 1));
        EXPECT_FLOAT_EQ(Player().m_fMoveTime, duration);
        EXPECT_FLOAT_EQ(Player().m_fHeading, duration > 0 ? 2 : 0);
    }

    // The walk and the turn share a batch, so the figure has not moved when the turn stops it: y
    // is still the 60 of the loop. Without the 1 at offset 16 the turn's place {1, 1} is not
    // taken, only its heading, 300 for 3 radians.
    Receive(Join({Walks(PLAYER, {70, 70}, 10), Turns(PLAYER, {1, 1}, 300)}));
    EXPECT_EQ(Player().m_fMoveTime, 0);
    EXPECT_EQ(Player().m_vPos.y, 60);
    EXPECT_FLOAT_EQ(Player().m_fHeading, 3);
}

TEST_F(ActorMessages, AnAttackSchedulesItsHitAndDeathWaitsForIt)
{
    Receive(Join({Attacks(OWN_ID, {MONSTER, 12}), Attacks(OWN_ID, {MONSTER, 13}, 2)}));
    const auto& events = Monster().m_aEvents;
    EXPECT_EQ(OwnActor()->m_iAction, ACTION_ATTACK + int{WEAPON_SWORD});
    EXPECT_NEAR(OwnActor()->m_fHeading, 1.57f, 0.01f);
    EXPECT_TRUE(Monster().m_bMarkedByMe);
    EXPECT_EQ(events[0].m_wValue, 12);
    // The two attacks arrive together, yet their hits are set 15 apart, so that the second does
    // not fall on the first.
    EXPECT_EQ(events[1].m_iDelay, events[0].m_iDelay + 15);

    // The death is recorded at once but its pose is held back. The wait must exceed 15, as the
    // later of the two hits comes at least 15 after the first.
    Receive(Dies(MONSTER));
    EXPECT_TRUE(Monster().m_bDead);
    EXPECT_NE(Monster().m_iAction, ACTION_DIE);
    EXPECT_GT(RunUntil([] { return Monster().m_iAction == ACTION_DIE; }), 15);
}

TEST_F(ActorMessages, ARangedAttackLaunchesWhatItDescribes)
{
    Receive(Shoots(OWN_ID, {.thrownIcon = BOMB, .type = 2, .bursts = 3, .level = 4}, {{MONSTER, 5}, {PLAYER, 6}}));
    const Projectile& thrown = g_aProjectiles.front();
    EXPECT_EQ(OwnActor()->m_iAction, ACTION_RANGED);
    EXPECT_TRUE(thrown.m_bActive && thrown.m_bSpin && thrown.m_bApplyHits);
    // The last value is the damage of the second target, 6, which shows that the hits keep the
    // order of the message.
    EXPECT_EQ((std::array<int, 6>{thrown.m_iIcon, thrown.m_wType, thrown.m_wBursts, thrown.m_wLevel, thrown.m_nTargets,
                                  thrown.m_asDamage[1]}),
              (std::array<int, 6>{BOMB, 2, 3, 4, 2, 6}));
}

TEST_F(ActorMessages, ACastStartsOnlyWithTimeLeftAndEndsByCancelOrResult)
{
    // The last argument is the time left. With 0 the pose must not start.
    Receive(BeginsCast(OWN_ID, PICK_MONSTER, MONSTER, {}, 0, 3, 0));
    EXPECT_NE(OwnActor()->m_iAction, ACTION_CAST);

    Receive(BeginsCast(OWN_ID, PICK_MONSTER, MONSTER, {}, 0, 3, 20));
    EXPECT_EQ(OwnActor()->m_iAction, ACTION_CAST);
    EXPECT_EQ(OwnActor()->m_iCastTarget, SlotOf(Monster()));
    EXPECT_EQ(g_dwLogoutLockMs, NowMs());
    Receive(PairMessage(238, OWN_ID, 0));
    EXPECT_EQ(OwnActor()->m_iAction, ACTION_STAND);

    Receive(BeginsCast(PLAYER, PICK_GROUND_CELL, 0, here, 6, 3, 20));
    EXPECT_EQ(Player().m_fCastRadius, 6);
    // The cast point of a ground cell gets its height on arrival, 0.45 above the level on which
    // the own actor stands.
    EXPECT_NEAR(Player().m_vCastPoint.z, OwnActor()->m_vPos.z + 0.45f, 0.01f);
    Receive(SkillResult(PLAYER, 42, 1, here, 6, {}));
    EXPECT_EQ(Player().m_iAction, ACTION_SKILL);
    EXPECT_EQ(Player().m_fCastElapsed, 0);
}

// More targets than can be shown still end the cast: the caster would otherwise stand in its pose for good, and the
// own character could neither click nor use a skill until the next map.
TEST_F(ActorMessages, ASkillResultEndsTheCastWhateverItsNumberOfTargets)
{
    // 24 and 25 lie on either side of the greatest number of targets that is shown.
    for (const int targets : {0, 24, 25, 255})
    {
        SCOPED_TRACE(targets);
        Receive(BeginsCast(OWN_ID, PICK_MONSTER, MONSTER, {}, 0, 3, 20));
        ASSERT_FALSE(CanOwnActorAct());
        // The money message behind the result proves that the whole list was stepped over: had the
        // reader stopped short or gone too far, the amount would not arrive.
        Receive(Join({SkillResult(OWN_ID, 42, 1, here, 6, std::vector<Hit>(targets, {MONSTER, 1})), Money(targets)}));
        EXPECT_EQ(g_iMoney, targets);
        EXPECT_EQ(OwnActor()->m_iAction, ACTION_SKILL);
        EXPECT_EQ(OwnActor()->m_fCastTotal, 0);
        // Waiting the skill's pose out also prepares the next round, whose check that the actor
        // cannot act would otherwise be met by what is left of this one.
        EXPECT_GT(RunUntil(CanOwnActorAct), 0);
    }
}

// Only the server ends a cast's pose, with a result or a cancel; one that never comes holds the figure in its pose, and
// the own character from every act, only for a while past the cast's time. A late result still plays.
TEST_F(ActorMessages, ACastPoseOutlastsItsTimeOnlyForAWhile)
{
    constexpr int CAST_UNITS = 4; // half a second
    constexpr int WHILE_FRAMES = 3 * 60;
    Receive(Join({BeginsCast(OWN_ID, PICK_MONSTER, MONSTER, {}, 0, 3, CAST_UNITS),
                  BeginsCast(PLAYER, PICK_MONSTER, MONSTER, {}, 0, 3, CAST_UNITS)}));
    // The cast's total falls to 0 when its time is up, while the pose stays. The two have to be
    // told apart, as the next line does.
    EXPECT_GT(RunUntil([] { return OwnActor()->m_fCastTotal == 0; }), 0);
    EXPECT_EQ(OwnActor()->m_iAction, ACTION_CAST);
    EXPECT_GT(RunUntil(CanOwnActorAct, WHILE_FRAMES), 60);
    EXPECT_EQ(Player().m_iAction, ACTION_STAND);

    Receive(BeginsCast(OWN_ID, PICK_MONSTER, MONSTER, {}, 0, 3, CAST_UNITS));
    // Half a second is 30 frames, so 40 frames are past the cast's time but still within the more
    // than 60 for which the pose is held.
    RunFrames(40);
    ASSERT_EQ(OwnActor()->m_fCastTotal, 0);
    Receive(SkillResult(OWN_ID, 42, 1, here, 6, {}));
    EXPECT_EQ(OwnActor()->m_iAction, ACTION_SKILL);
}

// Below 0 on the wire, or beyond every skill's, a shot's level would scale its bursts without end.
TEST_F(ActorMessages, AShotsLevelIsHeldToTheSkillLevels)
{
    // The two large values are the ends of a signed 16-bit number.
    for (const auto& [level, kept] : {std::pair{-1, 0}, {-32768, 0}, {32767, MAX_SKILL_LEVEL}, {7, 7}})
    {
        Receive(Shoots(OWN_ID, {.level = level}, {{MONSTER, 5}}));
        EXPECT_EQ(g_aProjectiles.front().m_wLevel, kept) << level;
        // Emptying the table puts the next round's shot in the first place again, where the check
        // looks for it.
        ClearProjectiles();
    }
}

TEST_F(ActorMessages, ANewBodyBringsItsWeaponSet)
{
    // Emptied beforehand, so that a loaded set can only come from the message. The index is the
    // body's number, not the weapon's.
    g_apWeaponSpriteIndex[2] = {};
    Receive(ChangesLook(PLAYER, {.body = 2, .weapon = WEAPON_AXE}));
    EXPECT_TRUE(g_apWeaponSpriteIndex[2].IsLoaded());
}

TEST_F(ActorMessages, WhatIsSaidOfTheOwnActorReachesItsPanelsAndGauges)
{
    g_bOwnShop = OWN_SHOP_OPEN;
    OpenPanel(CnltPersonalSell);
    // The same kinds of message about another player must touch nothing of one's own. Taken for
    // the own actor's, 1 of 2 hit points would show as 50 percent.
    Receive(Join({HasStatus(PLAYER, 0, 0), HasGuild(PLAYER, "Theirs"), HasHp(PLAYER, 1, 2), Dies(PLAYER)}));
    EXPECT_TRUE(IsPanelOpen(CnltPersonalSell));
    EXPECT_FALSE(IsPanelOpen(CnltGameOption));
    EXPECT_TRUE(g_Guild.name.Empty());
    EXPECT_EQ(g_fHpPercent, 100);

    Receive(Join({HasStatus(OWN_ID, 0, KEEPS_SHOP), HasStatus(OWN_ID, 0, 0), HasGuild(OWN_ID, "Ours"),
                  HasHp(OWN_ID, 5, 0), Dies(OWN_ID)}));
    EXPECT_FALSE(IsPanelOpen(CnltPersonalSell));
    EXPECT_TRUE(IsPanelOpen(CnltGameOption));
    EXPECT_EQ(g_bOwnShop, OWN_SHOP_NONE);
    EXPECT_EQ(g_Guild.name.View(), "Ours");
    EXPECT_EQ(g_fHpPercent, 0);
    // The gauge drops at once, but its trail still stands at 100, as no frame has run since.
    EXPECT_EQ(g_fHpPercentTrail, 100);
}

TEST_F(ActorMessages, AGroundItemIsPlacedInTenths)
{
    // The place's x is overwritten in tenths of a unit: for an x of 50 it is 505, read back as
    // 50.5.
    Receive(ItemAppears(7, {GEM, 3}, here, true).U16(8, 10 * here.x + 5));
    const GroundItem* item = GroundItemAt(FindGroundItemSlot(7));
    ASSERT_TRUE(item);
    EXPECT_FLOAT_EQ(item->m_vPos.x, here.x + 0.5f);
    EXPECT_TRUE(item->m_bFalling);
    EXPECT_EQ((std::array<int, 3>{item->m_abItem.icon, item->m_abItem.count, item->m_abItem.grade}),
              (std::array<int, 3>{GEM, 3, 4}));
    EXPECT_EQ(item->m_abItem.name.View(), "Gem");
    Receive(ItemLeaves(7));
    EXPECT_EQ(FindGroundItemSlot(7), NO_SLOT);
}

} // namespace
