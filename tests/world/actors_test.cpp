/*
 * Checks the actor code, from the slot table, layer orders and tints up to whole frames on a test
 * stage. The plain tests call the functions directly. The fixture tests add an actor, pass
 * messages to it through Receive, run frames on a clock they control and then read the actor's
 * record. References to records stay usable across frames because the records sit in a global
 * table, where an actor keeps its slot until it has faded.
 */
#include "common/angles.h"
#include "platform/clock.h"
#include "render/draw_lists.h"
#include "support/stage_test.h"
#include "world/actors/animation.h"
#include "world/actors/cast_markers.h"
#include "world/actors/figure.h"
#include "world/actors/tint.h"

using namespace sample;

namespace
{

using Actors = StageTest;
constexpr int OTHER = 20;

// Gives one digit per layer, so that a failed comparison shows the whole order. Empty places are
// dropped: 1, LAYER_NONE, 2 becomes "12".
std::string Digits(const LayerOrder& order)
{
    std::string digits;
    for (const LayerSource source : order)
        if (source != LAYER_NONE)
            digits += std::to_string(source);
    return digits;
}

// Blanks the hidden places in a copy of the order. m_abPartVisible is indexed by the place in the
// order, not by the layer number, so the check has to come before the digits are made.
std::string VisibleLayers(const Actor& player)
{
    LayerOrder order = player.m_aiLayerOrder;
    for (size_t part = 0; part < order.size(); ++part)
        if (!player.m_abPartVisible[part])
            order[part] = LAYER_NONE;
    return Digits(order);
}

TEST(ActorTable, AFullTableTakesNeitherANewcomerNorAnAfterimage)
{
    // Ids 0 to 398 fill slots 1 to 399 and the next id is refused. Id 7 still gets slot 8, since
    // it already holds it. Slot 0 must stay out of use even when a clone finds no other room.
    EXPECT_EQ(TakeActorSlot(ACTOR_ID_COUNT), nullptr);
    for (int id = 0; id < 399; ++id)
        ASSERT_EQ(TakeActorSlot(id), &g_pActorTable[id + 1]);
    EXPECT_EQ(TakeActorSlot(399), nullptr);
    EXPECT_EQ(TakeActorSlot(7), &g_pActorTable[8]);
    CloneActor(*FindActor(7));
    EXPECT_FALSE(g_pActorTable[0].m_bInUse);

    // Clearing the record frees its slot. The newcomer 399 lands in slot 8, so a slot can't be
    // worked out from the id.
    g_pActorTable[8] = {};
    EXPECT_EQ(TakeActorSlot(399), &g_pActorTable[8]);
    EXPECT_EQ(FindActorSlot(7), NO_SLOT);
}

TEST(Figure, AHelmetChoosesTheOrderOfTheLayers)
{
    // Rows hold helmet, view and expected digits. Neighbouring helmets can differ in the same
    // view, as 50 ("1253") and 51 ("5123") do in view 4.
    const std::tuple<int, int, const char*> CASES[] = {
        {0, 3, "16243"}, {9, 2, "1253"},    {10, 4, "1235"}, {15, 4, "1523"},   {39, 2, "1235"},   {41, 2, "1235"},
        {46, 0, "3512"}, {47, 6, "1235"},   {50, 4, "1253"}, {51, 4, "5123"},   {60, 5, "516243"}, {66, 6, "1235"},
        {67, 6, "1253"}, {73, 2, "1235"},   {74, 2, "1253"}, {78, 3, "165243"}, {82, 4, "123"},    {86, 4, "1523"},
        {90, 0, ""},     {89, 7, "312465"}, {100, 0, ""},
    };
    for (const auto& [helmet, view, order] : CASES)
        EXPECT_EQ(Digits(PlayerLayerOrder(helmet, view)), order) << helmet;
}

TEST(Figure, TheTintIsTheMeanOfItsSourcesAndStaysInRange)
{
    // Pack puts alpha in the top byte, then red, green and blue. The result here is an alpha of
    // 0xA5, about 0.65, over a pale blue.
    Actor actor{.m_wStatus = 0x0210, .m_fBrightness = 1, .m_fAlpha = 1};
    EXPECT_EQ(AdvanceTint(actor).Pack(), 0xA5E5E5FF);

    actor.m_wStatus = 0;
    actor.m_iFlashFrames = 1;
    EXPECT_EQ(AdvanceTint(actor).Pack(), 0xFFF24C4C);
    // The call before used up the single flash frame, so the tint is white again. Half of 255 is
    // 127.5, cut to 0x7F in all four bytes, alpha included.
    EXPECT_EQ(AdvanceTint(actor).Pack(0.5f), 0x7F7F7F7Fu);

    // A shade of 765 is three times 255. The colour must stop at black, with alpha still 0xFF,
    // instead of wrapping round.
    actor.m_iGroundShade = 765;
    for (int frame = 0; frame < 40; ++frame)
        AdvanceTint(actor);
    EXPECT_EQ(AdvanceTint(actor).Pack(), 0xFF000000);
}

TEST_F(Actors, AWalkCoversTheSameGroundAtAnyFrameRateAndAfterAnyUptime)
{
    // The last wait puts the wrap of the clock in the middle of the walk.
    for (const auto& [frameMs, startMs] : {std::pair{16u, 100'000u}, {64u, 200'000u}, {16u, 0xFFFFFF00u}})
    {
        // The unsigned difference is right even across a wrap. From 0xFFFFFF00 the clock has 256
        // ms left before it returns to 0, so the 640 ms below run across that point.
        SleepMs(startMs - NowMs());
        const Actor& walker = Add(PlayerAppears, {.id = OTHER});
        Receive(Walks(OTHER, here + Spot{0, 10}, 10));
        // 40 frames of 16 ms and 10 of 64 ms both make 640 ms, which at 10 units a second is 6.4
        // units.
        RunFrames(640 / frameMs, frameMs);
        EXPECT_NEAR(walker.m_vPos.y, here.y + 6.4, 0.002) << frameMs << " " << startMs;
        EXPECT_NEAR(walker.m_fHeading, PI / 2, 0.01);
        EXPECT_EQ(walker.m_iAction, ACTION_WALK);

        // Another 384 ms make 1024, past the 1000 ms that the walk takes. The walker must end
        // exactly on its target, hence the comparison without a tolerance.
        RunFrames(384 / frameMs, frameMs);
        EXPECT_EQ(walker.m_vRenderPos.y, here.y + 10);
        EXPECT_EQ(walker.m_iAction, ACTION_STAND);
    }
}

TEST_F(Actors, AHurtWalkerStopsAndThenCatchesUp)
{
    const Actor& walker = Add(PlayerAppears, {.id = OTHER});
    Receive(Join({Walks(OTHER, here + Spot{10, 0}, 10), Acts(OTHER, ACTION_HURT)}));
    // Counts the frames until the position first changes. The walk's time runs on during the hurt
    // pose, so the walker then jumps to where it would have been: at 0.16 units a frame, 3.2 units
    // after 20 frames.
    const int paused = RunUntil([&] { return walker.m_vPos.x != static_cast<float>(here.x); });
    EXPECT_GT(paused, 10);
    EXPECT_NEAR(walker.m_vPos.x, here.x + paused * 0.16, 0.002);
}

TEST_F(Actors, AWalkerWhoseLastHitMissesStaysDown)
{
    Actor& victim = Add(MonsterAppears, {.id = OTHER, .model = RABBIT});
    // The pending hit holds the death back, so the pose is not yet ACTION_DIE when the messages
    // have been read. Two frames later it must be, although the walk from the same batch still has
    // most of its way to go.
    ScheduleHit(victim, {.m_iDelay = 0});
    Receive(Join({Walks(OTHER, here + Spot{10, 0}, 10), Dies(OTHER)}));
    EXPECT_NE(victim.m_iAction, ACTION_DIE);
    RunFrames(2);
    EXPECT_EQ(victim.m_iAction, ACTION_DIE);
}

TEST_F(Actors, CastsShowAtMost23MarkersUntilTheirTimeIsUp)
{
    // 25 casters are two more than there are markers for.
    for (int id = OTHER; id < OTHER + 25; ++id)
    {
        Actor& caster = Add(PlayerAppears, {.id = id});
        Receive(BeginsCast(id, PICK_GROUND_CELL, 0, here, 4, 200, 5));
        StartCast(caster, 1, 5);
    }
    RunFrames(3, 100);
    EXPECT_EQ(CastMarkers().size(), 23u);
    // After 300 ms the markers are still up; 101 ms more make 401 and end them, along with the
    // caster's own cast time.
    RunFrames(1, 101);
    EXPECT_TRUE(CastMarkers().empty());
    EXPECT_EQ(FindActor(OTHER)->m_fCastElapsed, 0);
}

TEST_F(Actors, TheDepartedAndAfterimagesFadeBeforeTheirSlotsAreFree)
{
    const Actor& runner = Add(PlayerAppears, {.id = OTHER, .status = 0x0200, .effects = ACTOR_FX_AFTERIMAGE});
    RunFrames(9);
    // The afterimage is found in the slot after the runner's, the next free one, because nothing
    // else was added in between.
    const Actor& ghost = g_pActorTable[SlotOf(runner) + 1];
    EXPECT_GT(g_aActorDrawList.Count(), 2);
    EXPECT_FALSE(ghost.m_bLive);
    EXPECT_LT(ghost.m_fAlpha, 0.3f);

    // Without the status no new afterimages come, so the count below measures the runner's own
    // fade.
    Receive(HasStatus(OTHER, 0, 0));
    RunFrames();
    Receive(Leaves(OTHER));
    // The id is gone at once, while the record stays in use for about 20 frames more. A newcomer
    // taking the slot earlier would cut the fade short.
    EXPECT_EQ(FindActor(OTHER), nullptr);
    EXPECT_NEAR(RunUntil([&] { return !runner.m_bInUse; }), 20, 1);
}

TEST_F(Actors, APlayerShowsTheLayersThatItsLookAndActionAllow)
{
    constexpr Look ARMED{.head = 11, .helmet = 1, .weapon = WEAPON_WAND};
    // The axe shows as 4 in its own attack but not in a cast. Head 100 costs the player layer 2,
    // while body 32, helmet 255 or action 0xFFFF leaves nothing of the figure.
    const std::tuple<Look, int, const char*> CASES[] = {
        {ARMED, ACTION_WALK, "3125"},
        {ARMED, ACTION_CAST, "31254"},
        {{.weapon = WEAPON_AXE}, ACTION_CAST, "12"},
        {{.weapon = WEAPON_AXE}, int{ACTION_ATTACK} + WEAPON_AXE, "124"},
        {{.head = 11, .helmet = 7}, ACTION_STAND, "12"},
        {{.head = 100, .weapon = 10}, ACTION_ATTACK, "1"},
        {{.variant = 5}, ACTION_STAND, "1"},
        {{.body = 32}, ACTION_STAND, ""},
        {{.helmet = 255}, ACTION_STAND, ""},
        {ARMED, 0xFFFF, ""},
    };
    for (const auto& [look, action, layers] : CASES)
    {
        const Actor& player = Add(PlayerAppears, {.id = OTHER, .heading = 480, .look = look});
        Receive(Acts(OTHER, action));
        RunFrames();
        EXPECT_EQ(VisibleLayers(player), layers) << action;
    }
}

TEST_F(Actors, UnknownCreaturesAndWildHeadingsDrawNothingButAShadow)
{
    // Part 0 stays hidden for these models, yet the shadow keeps its width of 3. Even a heading of
    // 0xFFFF must end in a direction below 4.
    const Actor* creatures[] = {&Add(MonsterAppears, {.id = 20, .heading = 0xFFFF, .model = 400}),
                                &Add(MonsterAppears, {.id = 21, .model = 4}),
                                &Add(NpcAppears, {.id = 22, .model = 128})};
    RunFrames(2);
    for (const Actor* creature : creatures)
    {
        EXPECT_FALSE(creature->m_abPartVisible[0]);
        EXPECT_LT(creature->m_iDir4, 4);
        EXPECT_FLOAT_EQ(creature->m_aShadowQuad[TOP_RIGHT].pos.x - creature->m_aShadowQuad[TOP_LEFT].pos.x, 3);
    }
}

TEST_F(Actors, AMissingSetIsLoggedOnce)
{
    // The file has to go before the first load. The second load meets the same gap and must add no
    // line of its own.
    std::filesystem::remove("Data/M_Rabbit.cd9");
    const size_t before = folder.LoggedLines().size();
    LoadMonsterSprites(RABBIT);
    LoadMonsterSprites(RABBIT);
    ASSERT_EQ(folder.LoggedLines().size(), before + 1);
    EXPECT_NE(folder.LoggedLines().back().find("M_Rabbit.cd9"), std::string::npos);
}

} // namespace
