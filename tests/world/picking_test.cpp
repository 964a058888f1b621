/*
 * Moves the mouse over points of the world and checks what the game reports as picked through its
 * globals. PickAt turns a world point into a mouse position and runs frames around the move, while
 * AimSkill sets the targeting globals as if a skill in slot 0 were waiting for its target. Server
 * messages add actors and items or change what the own actor is doing, and the pick is read again.
 * The targeting globals stay set between calls, so a later pick in the same test still sees the
 * waiting skill.
 */
#include "common/party.h"
#include "common/skills.h"
#include "support/stage_test.h"
#include "ui/targeting.h"
#include "world/ground_items.h"
#include "world/zone/terrain.h"

using namespace sample;

namespace
{

constexpr int MONSTER = 20;
constexpr int PLAYER = 21;

class Picking : public StageTest
{
protected:
    PickKind PickAt(const Vec3& point)
    {
        // Frames run before the move so that the projection uses current positions, and again
        // after it so that the pick is made for the new mouse position.
        RunFrames();
        MoveMouse(OnScreen(point) + Point{2, 1}); // off the diagonal that divides a quad
        RunFrames();
        return g_iPickKind;
    }

    static void AimSkill(int id, int flags)
    {
        g_aSkill[0] = {.skillId = static_cast<u8>(id), .level = 1, .flags = static_cast<u16>(flags)};
        g_bTargeting = true;
        g_byTargetingMode = TARGETING_SKILL;
        g_wTargetingSlot = 0;
        g_wTargetingSkillId = static_cast<u16>(id);
    }
};

TEST_F(Picking, TheGroundGivesTheNearestCell)
{
    const Vec2 point{static_cast<float>(here.x) + 5.6f, static_cast<float>(here.y) - 2.8f};
    // The height must come from the terrain, or the point would project onto a different spot of
    // the ground.
    const Vec3 ground{point.x, point.y, g_pTerrain->GetGroundHeight(point.x, point.y)};
    EXPECT_EQ(PickAt(ground), PICK_NONE);
    EXPECT_TRUE(g_bGroundPicked);
    // The offsets 5.6 and -2.8 round to 6 and -3. The cell reaches half a unit to either side of
    // its centre, hence the left edge at 5.5 below.
    EXPECT_EQ(g_fPickCellX, here.x + 6);
    EXPECT_EQ(g_fPickCellY, here.y - 3);
    EXPECT_EQ(g_aGroundCursorQuad[BOTTOM_LEFT].pos.x, here.x + 5.5);

    AimSkill(42, SKILL_FLAG_TARGET_GROUND);
    EXPECT_EQ(PickAt(ground), PICK_GROUND_CELL);

    Receive(Acts(OWN_ID, ACTION_CAST));
    EXPECT_EQ(PickAt(ground), PICK_NONE);
    EXPECT_FALSE(g_bGroundPicked);
}

TEST_F(Picking, TheNearestActorWinsUnlessHiddenAndAnItemBeatsThemAll)
{
    const Actor& monster = Add(MonsterAppears, {.id = MONSTER, .at{8, 1}, .model = GREEN_SLIME});
    Actor& player = Add(PlayerAppears, {.id = PLAYER, .at{8, 0}});
    // The mouse points at the monster's centre, yet the player one cell away covers it and wins.
    EXPECT_EQ(PickAt(monster.m_vCentre), PICK_PLAYER);
    // With this status the player no longer counts, so the same point reaches the monster.
    player.m_wStatus = 0x0400;
    EXPECT_EQ(PickAt(monster.m_vCentre), PICK_MONSTER);
    EXPECT_EQ(g_iPickId, MONSTER);
    EXPECT_EQ(PickAt(OwnActor()->m_vCentre), PICK_NONE);

    Receive(ItemAppears(9, {APPLE, 1}, here + Spot{8, 2}, false));
    RunFrames();
    const SpriteQuad& icon = GroundItemAt(FindGroundItemSlot(9))->m_aQuad;
    EXPECT_EQ(PickAt((icon[TOP_LEFT].pos + icon[BOTTOM_RIGHT].pos) * 0.5f), PICK_GROUND_ITEM);
    EXPECT_EQ(g_iPickId, 9);
}

TEST_F(Picking, AWaitingSkillChoosesWhoCounts)
{
    // The two stand 16 cells apart with the own actor between them, so none covers another, and a
    // target left dead by an earlier row does not disturb later ones.
    Actor& monster = Add(MonsterAppears, {.id = MONSTER, .at{8, 0}, .model = GREEN_SLIME});
    Actor& player = Add(PlayerAppears, {.id = PLAYER, .at{-8, 0}});
    Actor& own = *OwnActor();
    constexpr int ANYONE = SKILL_FLAG_TARGET_MONSTER | SKILL_FLAG_TARGET_PLAYER | SKILL_FLAG_TARGET_SELF;
    const struct
    {
        Actor& target;
        bool dead;
        int skill, flags;
        bool battle;
        // Skill 38 accepts the dead monster but not the dead player, and 63 the reverse. With the
        // party's battle option on, a living player is picked even with no flags.
        PickKind kind;
    } CASES[] = {
        {monster, false, 5, ANYONE, false, PICK_MONSTER},
        {monster, false, 5, SKILL_FLAG_TARGET_PLAYER, false, PICK_NONE},
        {monster, true, 38, ANYONE, false, PICK_MONSTER},
        {monster, true, 63, ANYONE, false, PICK_NONE},
        {player, true, 63, ANYONE, false, PICK_PLAYER},
        {player, true, 38, ANYONE, false, PICK_NONE},
        {player, false, 5, 0, true, PICK_PLAYER},
        {player, true, 5, ANYONE, true, PICK_NONE},
        {own, false, 5, ANYONE, false, PICK_SELF},
        {own, false, 5, SKILL_FLAG_TARGET_PLAYER, false, PICK_NONE},
    };
    for (int row = 0; const auto& [target, dead, skill, flags, battle, kind] : CASES)
    {
        target.m_bDead = dead;
        g_Party.inParty = g_Party.battleOption = battle;
        AimSkill(skill, flags);
        EXPECT_EQ(PickAt(target.m_vCentre), kind) << "row " << row;
        ++row;
    }
}

// While the own actor casts or uses a skill nothing is picked, but the skill that waits for its target still waits;
// the player lets go of it, or the death of the own actor does.
TEST_F(Picking, AWaitingSkillOutlastsWhatTheOwnActorIsBusyWith)
{
    const Actor& monster = Add(MonsterAppears, {.id = MONSTER, .at{8, 0}, .model = GREEN_SLIME});
    AimSkill(5, SKILL_FLAG_TARGET_MONSTER);
    Receive(BeginsCast(OWN_ID, PICK_SELF, OWN_ID, here, 0, 0, 200));
    EXPECT_EQ(PickAt(monster.m_vCentre), PICK_NONE);
    // The result of the skill does not free the own actor; picking resumes with the ACTION_STAND
    // below.
    Receive(SkillResult(OWN_ID, 7, 1, here, 0, {}));
    EXPECT_EQ(PickAt(monster.m_vCentre), PICK_NONE);
    EXPECT_TRUE(g_bTargeting);

    Receive(Acts(OWN_ID, ACTION_STAND));
    EXPECT_EQ(PickAt(monster.m_vCentre), PICK_MONSTER);
    Receive(Dies(OWN_ID));
    // Called for the frames it runs, in which the death ends the targeting; the pick itself does
    // not matter.
    PickAt(monster.m_vCentre);
    EXPECT_FALSE(g_bTargeting);
}

} // namespace
