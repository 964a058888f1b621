/*
 * Feeds messages for world entry, re-entry and world data lists to DispatchGameServerMessages and
 * then reads the global client state they leave. Many tests take one well-formed message and
 * overwrite a field at a byte offset, counted from the four-byte type at its front, so that the
 * changed field explains the result. The screen decides how a message is taken: the fixture sets
 * the load wait screen for an entry, and a map change leads to the reload screen, where a re-entry
 * is accepted.
 */
#include "app/flow/flow.h"
#include "app/flow/loading.h"
#include "app/input/text_input.h"
#include "common/own_values.h"
#include "net/batch/dispatcher.h"
#include "net/connection.h"
#include "net/login.h"
#include "render/damage_numbers.h"
#include "sample/server/visit.h"
#include "support/client_test.h"
#include "world/actors/actor.h"
#include "world/zone/zone.h"

using namespace sample;

namespace
{

class WorldEntry : public WorldTest
{
protected:
    Bytes Entry() const { return EnterWorld(server.characters[0], ZoneNumber(0), {40, 50}, {{7, 8}, {9, 10}}); }

    // Sets the screen on each call, so that a test can enter several times in a row; on the
    // in-world screen the same entry message closes the connection.
    static bool DispatchWhileLoading(const Bytes& messages)
    {
        g_iClientScreen = SCREEN_WORLD_LOAD_WAIT;
        return DispatchGameServerMessages(messages);
    }

    static int LiveActors() { return static_cast<int>(std::ranges::count(g_pActorTable, true, &Actor::m_bLive)); }
};

TEST_F(WorldEntry, FillsTheOwnActorAndValues)
{
    ChosenCharacter().money = 100'000'000;
    ASSERT_TRUE(DispatchWhileLoading(Join({Entry().U8(24, 1).U8(49, 77), PairMessage(256, 25, 100)})));

    const Actor& own = *OwnActor();
    EXPECT_EQ(LiveActors(), 1);
    EXPECT_EQ((std::array{own.m_iHp, own.m_iMp, own.m_iMpMax, own.m_iSt, own.m_iExpNext, own.m_iAttackSpeed}),
              (std::array{320, 140, 160, 25, 4000, 120}));
    EXPECT_EQ((Vec2{own.m_vPos.x, own.m_vPos.y}), (Vec2{40, 50}));
    EXPECT_EQ(own.m_iWeapon, WEAPON_SWORD);
    // Entry marks the character dead but leaves it standing, whereas a re-entry with 1 at offset
    // 12 ends in ACTION_DIE.
    EXPECT_TRUE(own.m_bDead);
    EXPECT_EQ(own.m_iAction, ACTION_STAND);
    EXPECT_EQ((std::array{g_iStat1Base, g_iStat2Base, g_iStat3Base, g_iStat4Base, g_iStat3Total}),
              (std::array{14, 12, 11, 9, 77}));
    EXPECT_EQ((std::array{g_iStateValue1, g_iStateValue2, g_iStateValue5, g_iStateValue7}),
              (std::array{48, 12, 15, 37}));
    // m_iMp 140 over m_iMpMax 160 makes 87.5 percent.
    EXPECT_FLOAT_EQ(g_fMpPercent, 87.5f);
    EXPECT_FLOAT_EQ(g_fExpPercent, 33.75f);
    EXPECT_EQ(g_iMoney, 0);
    EXPECT_EQ(GetTextInput(TEXT_INPUT_STATE_FIELD), "Wanderer");
    ASSERT_EQ(g_nMiniMapPoints, 2);
    EXPECT_EQ(g_aZonePoints[1].y, 10);
}

TEST_F(WorldEntry, AValueBeyondItsLimitIsRefused)
{
    struct Field
    {
        size_t offset;
        int width;
        int limit;
    };
    // Offset and width are in bytes and the limit is the largest value accepted: for {6, 2, 3} a 3
    // enters the world, while a 4 is refused and closes the connection.
    constexpr Field FIELDS[] = {
        {4, 2, 4799},   {6, 2, 3},    {24, 1, 1},    {25, 1, 30},    {26, 1, 30},  {32, 2, 49999}, {42, 2, 49999},
        {47, 1, 199},   {48, 1, 199}, {52, 2, 2000}, {54, 2, 10000}, {56, 1, 100}, {58, 1, 100},   {60, 2, 10000},
        {62, 2, 10000}, {64, 1, 100}, {66, 1, 32},   {70, 1, 33},    {71, 1, 10},  {72, 2, 1000},  {74, 2, 1000}};
    for (const Field& field : FIELDS)
    {
        const auto with = [&](int value)
        { return field.width == 1 ? Entry().U8(field.offset, value) : Entry().U16(field.offset, value); };
        EXPECT_TRUE(DispatchWhileLoading(with(field.limit))) << field.offset;
        EXPECT_FALSE(DispatchWhileLoading(with(field.limit + 1))) << field.offset;
        EXPECT_EQ(g_iConnectionState, CONN_CLOSED);
    }
}

// A character at the top level may have no next level: whatever the server sends for it, the character enters, with
// no experience bar to fill.
TEST_F(WorldEntry, ANextLevelBeyondTheExperienceLimitCountsAsNone)
{
    // The second value is -1 when read as a signed int, so both a too large and a seemingly
    // negative number must give 0.
    for (const u32 next : {50'000'000u, 0xFFFF'FFFFu})
    {
        EXPECT_TRUE(DispatchWhileLoading(Entry().U32(28, next))) << next;
        EXPECT_EQ(g_iConnectionState, CONN_ESTABLISHED);
        ASSERT_TRUE(OwnActor());
        EXPECT_EQ(OwnActor()->m_iExpNext, 0);
        EXPECT_EQ(g_fExpPercent, 0);
    }
    EXPECT_TRUE(DispatchWhileLoading(Entry().U32(28, MAX_EXPERIENCE)));
    EXPECT_EQ(OwnActor()->m_iExpNext, MAX_EXPERIENCE);
}

TEST_F(WorldEntry, AnotherNameKeepsTheConnectionAndAShortBodyDoesNot)
{
    // A foreign name is refused with the connection kept, so it goes first; the body cut to 195
    // bytes closes the connection and clears the own id.
    EXPECT_FALSE(DispatchWhileLoading(Entry().Text(8, "X")));
    EXPECT_EQ(g_iConnectionState, CONN_ESTABLISHED);

    EXPECT_FALSE(DispatchWhileLoading(Entry().Slice(0, 195)));
    EXPECT_EQ(g_iConnectionState, CONN_CLOSED);
    EXPECT_EQ(g_wOwnId, NO_ID);
}

TEST_F(WorldEntry, InsideTheWorldItClosesTheConnection)
{
    EXPECT_FALSE(DispatchGameServerMessages(ReenterWorld(0, {5, 5})));
    EXPECT_EQ(g_iConnectionState, CONN_ESTABLISHED);
    EXPECT_FALSE(DispatchGameServerMessages(Entry()));
    EXPECT_EQ(g_iConnectionState, CONN_CLOSED);
}

TEST_F(WorldEntry, OnlyTheLastPartOfAListCountsAndOnlyInAFirstLoad)
{
    g_aiWorldPartState = {};
    // Neither list may count: the first arrives on the in-world screen, the second has 1 at offset
    // 6 and so is not the last part.
    DispatchGameServerMessages(Equipment({}));
    DispatchWhileLoading(Equipment({}).U16(6, 1));
    EXPECT_EQ(g_aiWorldPartState[WORLD_PART_EQUIPMENT], PART_IDLE);

    DispatchWhileLoading(Equipment({}));
    // Taking the equipment also moves the part after it on to PART_REQUESTED.
    EXPECT_EQ(g_aiWorldPartState, (std::array{PART_IDLE, PART_IDLE, PART_RECEIVED, PART_REQUESTED}));
}

TEST_F(WorldEntry, TheParkedActorSurvivesRepeatedMapChangesAndReentries)
{
    const Bytes reentry = ReenterWorld(ZoneNumber(1), {30, 31});
    ASSERT_TRUE(DispatchGameServerMessages(
        Join({HasTitle(OWN_ID, "Traveller"), ChangeMap(ZoneNumber(0)), ChangeMap(ZoneNumber(1))})));
    EXPECT_EQ(g_iClientScreen, SCREEN_WORLD_RELOAD);
    EXPECT_EQ(g_iZone, ZoneNumber(1));
    EXPECT_EQ(OwnActor(), nullptr);

    // The own actor is parked outside the table at this point, so clearing the table must not lose
    // its title. Two re-entries in a row must still give one live actor.
    ClearActors();
    ASSERT_TRUE(DispatchGameServerMessages(Join({reentry, Bytes(reentry).U16(12, 1)})));
    EXPECT_EQ(LiveActors(), 1);
    EXPECT_EQ(OwnActor()->m_szTitle.View(), "Traveller");
    EXPECT_EQ(OwnActor()->m_vPos.y, 31);
    EXPECT_EQ(OwnActor()->m_iAction, ACTION_DIE);
}

// A blow, a shot or a skill that was on its way to the own character belongs to the zone that it left.
TEST_F(WorldEntry, NothingOnItsWayCrossesAMapChange)
{
    constexpr int MONSTER = 30;
    const Spot here{Truncate(OwnActor()->m_vPos.x), Truncate(OwnActor()->m_vPos.y)};
    // The four hits and the map change arrive together, so the hits are still pending when the
    // zone is left. None may show a damage number in the 300 frames after loading.
    Receive(Join({MonsterAppears({.id = MONSTER, .at = here + Spot{0, 5}, .model = GREEN_SLIME}),
                  Attacks(MONSTER, {OWN_ID, 50}), Attacks(MONSTER, {OWN_ID, 51}, 2), Shoots(MONSTER, {}, {{OWN_ID, 7}}),
                  SkillResult(MONSTER, SKILLS[0].id, 1, here, 0, {{OWN_ID, 9}}), ChangeMap(ZoneNumber(1))}));
    ASSERT_GE(RunUntilScreen(SCREEN_IN_WORLD), 0);

    const auto anyNumber = [] { return std::ranges::any_of(g_pDamageNumbers->Numbers(), &DamageNumber::m_bInUse); };
    EXPECT_EQ(RunUntil(anyNumber, 300), -1);
    EXPECT_NE(OwnActor()->m_iAction, ACTION_HURT);
}

TEST_F(WorldEntry, ABadReentryStartsTheWorldDataAnew)
{
    const Bytes good = ReenterWorld(0, {30, 31});
    DispatchGameServerMessages(ChangeMap(0));
    for (const Bytes& bad : {good.Slice(0, 135), Bytes(good).U16(4, 2), Bytes(good).U16(8, 0), Bytes(good).U8(15, 11)})
    {
        // A good re-entry before each bad one sets the own id again, so that its loss is the work
        // of the bad message.
        ASSERT_TRUE(DispatchGameServerMessages(good));
        EXPECT_FALSE(DispatchGameServerMessages(bad));
        EXPECT_EQ(g_wOwnId, NO_ID);
        EXPECT_EQ(g_aiWorldPartState, (std::array{PART_TO_REQUEST, PART_IDLE, PART_IDLE, PART_IDLE}));
        EXPECT_FALSE(g_bWorldLoaded);
    }
}

} // namespace
