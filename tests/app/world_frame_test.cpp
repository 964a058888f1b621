/*
 * Places actors on a stage through made-up server messages, runs frames, and judges the outcome by
 * the actors' records and by pixel colours in the drawn picture. Add and Receive bring the
 * messages in, RunFrames lets them take effect, and OnScreen turns an actor's anchor into the
 * picture point whose surroundings PixelsAround and HasTextColour examine. Tag mode, camera and
 * action target are globals, so a change to one shows after a further frame, and a baseline patch
 * has to be read before the change.
 */
#include "app/frame_timer.h"
#include "app/world_frame/balloon.h"
#include "app/world_frame/world_draw.h"
#include "app/world_frame/world_frame.h"
#include "common/options.h"
#include "net/requests.h"
#include "support/stage_test.h"
#include "world/actors/animation.h"
#include "world/actors/cast_markers.h"

#include <algorithm>

using namespace sample;

namespace
{

using WorldFrame = StageTest;

// Reads the rectangle row by row with both edges included, so halves of 10 and 10 give 21 x 21 =
// 441 pixels. It must lie within the picture: a column past a side edge would be read from the
// neighbouring row.
std::vector<u32> PixelsAround(Point centre, int halfWidth, int halfHeight)
{
    const std::vector<u32> picture = Picture();
    std::vector<u32> pixels;
    for (int y = centre.y - halfHeight; y <= centre.y + halfHeight; ++y)
        for (int x = centre.x - halfWidth; x <= centre.x + halfWidth; ++x)
            pixels.push_back(picture.at(y * PICTURE_WIDTH + x));
    return pixels;
}

// Wants more than 10 exact matches among 61 x 17 pixels, so a stray pixel is not taken for text
// and blended ones do not count.
bool HasTextColour(Point around, u32 rgb)
{
    return std::ranges::count(PixelsAround(around, 30, 8), rgb) > 10;
}

TEST(Balloon, ASpeechIsCentredAboveItsPointAndKeptInThePicture)
{
    // The first box is 120 wide and 12 high, centred on 400 with its bottom at 300. In the second,
    // centring on 10 would put the left edge at -50, so the box moves to 5 and keeps its width.
    // The third moves left and down, as its three lines would begin at 20 - 36 = -16.
    const std::tuple<Point, int, int, std::array<float, 4>> CASES[] = {
        {{400, 300}, 20, 1, {340, 288, 460, 300}},
        {{10, 300}, 20, 1, {5, 288, 125, 300}},
        {{790, 20}, 70, 3, {614, 5, 794, 41}},
    };
    for (const auto& [point, bytes, lines, edges] : CASES)
    {
        const TextBox box = SpeechBox(point, bytes, lines);
        EXPECT_EQ((std::array{box.left, box.top, box.right, box.bottom}), edges);
    }
}

TEST_F(WorldFrame, SlowFramesCountTheirTicksAndCarryTheRest)
{
    ResetWorldClock();
    // Each row begins with the time the earlier rows left over, so their order matters;
    // ResetWorldClock clears what came before. Even 1 ms counts as a tick.
    for (const auto& [ms, ticks] : {std::pair{16, 1}, {40, 2}, {20, 1}, {1, 1}, {25, 2}})
    {
        RunFrames(1, ms);
        EXPECT_EQ(g_iFrameTicks, ticks) << ms;
    }
}

// However long the frames were fast before, skipping starts with the first slow one.
TEST_F(WorldFrame, FrameSkippingAtHalfSpeedRunsEveryFifthCycle)
{
    g_bFrameSkip = true;
    for (const int fastFrames : {0, 100})
    {
        for (int frame = 0; frame < fastFrames; ++frame)
        {
            g_fFramesPerSecond = 60;
            RunWorldFrame();
        }
        // Both passes begin at the same count, whatever the fast frames did to it, and shortly
        // before it wraps, so the result of 1 includes the wrap.
        g_iFrameCycle = 179;
        for (int frame = 0; frame < 15; ++frame)
        {
            g_fFramesPerSecond = 30;
            RunWorldFrame();
        }
        EXPECT_EQ(g_iFrameCycle, 1) << fastFrames;
    }
}

TEST_F(WorldFrame, AFigureTurnsThroughEightViews)
{
    for (int view = 0; view < 8; ++view)
    {
        // 628 units are a full turn and a view is an eighth of it, 78.5. Multiplying before
        // halving keeps the rounding from adding up: view 2 gives 473 + 157 = 630, which wraps to
        // 2.
        const int heading = (473 + view * 157 / 2) % 628;
        // The columns run from -20 to -5 and from 5 to 20, leaving 0 free.
        const int x = view * 5 - 20 + (view >= 4 ? 5 : 0);
        const Look look{.head = 11, .variant = view % 5, .body = 9, .helmet = 1 + view % 3, .weapon = 1 + view};
        Add(PlayerAppears, {.id = 20 + view, .at{x, 10}, .heading = heading, .look = look});
        SetIdleStance(Add(PlayerAppears, {.id = 30 + view, .at{x, 0}, .heading = heading, .look = look}));
        Add(PlayerAppears, {.id = 40 + view, .at{x, -9}, .heading = heading, .look = look, .dead = view % 2 == 0});
    }
    RunFrames(8);
    const std::vector<u32> before = PixelsAround(OnScreen(FindActor(20)->m_vCentre), 10, 10);
    SavePicture("figure_views");
    for (int view = 0; view < 8; ++view)
    {
        EXPECT_EQ(FindActor(20 + view)->m_iDir8, view);
        EXPECT_EQ(FindActor(20 + view)->m_iDir4, view / 2);
    }

    // A quarter turn of the camera is two of the eight views, so the figure that showed view 0 now
    // shows view 6.
    g_fCameraYaw += 1.5708f;
    RunFrames();
    EXPECT_EQ(FindActor(20)->m_iDir8, 6);
    EXPECT_NE(PixelsAround(OnScreen(FindActor(20)->m_vCentre), 10, 10), before);
}

TEST_F(WorldFrame, TagsFollowTheModeWhileSpeechAndCastsAlwaysShow)
{
    const Actor& player =
        Add(PlayerAppears, {.id = 20, .name = "Brynhild", .at{-10, 0}, .look{.head = 10, .body = 10}});
    const Actor& npc = Add(NpcAppears, {.id = 21, .name = "Merchant", .at{10, 8}, .model = MERCHANT});
    Actor& monster = Add(MonsterAppears, {.id = 22, .name = "Pheasant", .at{10, -6}, .model = PHEASANT, .hp = 40});
    const Actor& corpse = Add(MonsterAppears, {.id = 23, .name = "Rabbit", .at{18, 0}, .model = RABBIT, .dead = true});
    Add(PlayerAppears, {.id = 24, .name = "Pedlar", .at{-18, 8}, .look{.head = 40, .body = 18}, .effects = 0x10});
    Add(MonsterAppears, {.id = 25, .name = "Goblin", .at{-4, 13}, .model = GOBLIN_THROWER, .status = 0x10});
    monster.m_bMarkedByMe = true;
    RunFrames();
    const auto tagAt = [](const Actor& actor) { return OnScreen(actor.m_vFootAnchor) + Point{0, 16}; };
    const auto barOf = [](const Vec3& anchor) { return PixelsAround(OnScreen(anchor) + Point{-20, 3}, 2, 1); };
    const auto bareFeet = barOf(monster.m_vFootAnchor);
    const auto bareHead = barOf(player.m_vHeadAnchor);

    Receive(Join({HasTitle(20, "the Bold"), HasGuild(20, "Night Owls"), Emotes(21, 3),
                  BeginsCast(20, PICK_MONSTER, 22, {}, 0, 3, 5),
                  Chat(0, OWN_ID, "Well met, traveller! The road is long, and so is this line.", "Guest")}));
    RunFrames(12);
    EXPECT_FALSE(HasTextColour(tagAt(player), 0x7EFF19));
    EXPECT_NE(barOf(player.m_vHeadAnchor), bareHead);
    EXPECT_TRUE(HasTextColour(OnScreen(OwnActor()->m_vHeadAnchor) - Point{0, 25}, 0xFAFAFA));

    g_iNameTagMode = NAME_TAGS_ALL;
    RunFrames();
    SavePicture("name_tags");
    EXPECT_NE(barOf(monster.m_vFootAnchor), bareFeet);
    EXPECT_TRUE(HasTextColour(tagAt(player), 0x7EFF19));
    EXPECT_TRUE(HasTextColour(tagAt(player) + Point{0, 15}, 0xFF9032));
    EXPECT_TRUE(HasTextColour(tagAt(player) + Point{0, 45}, 0x37FFFF));
    EXPECT_TRUE(HasTextColour(tagAt(npc), 0x8490FF));
    EXPECT_TRUE(HasTextColour(tagAt(monster), 0xFF8484));
    EXPECT_FALSE(HasTextColour(tagAt(corpse), 0xFF8484));
}

// An afterimage is only the figure, and so is a figure that fades out after it left the view: the name, title, guild,
// shop sign and the markers of an attack or a cast aimed at it stay with the live record, or go with it.
TEST_F(WorldFrame, AfterimagesAndLeavingFiguresShowOnlyTheFigure)
{
    static constexpr u32 PLAYER_NAME = 0x7EFF19;
    static constexpr u32 SIGN_GOLD = 0xE3B657;
    g_iNameTagMode = NAME_TAGS_ALL;
    const Actor& runner = Add(
        PlayerAppears,
        {.id = 20, .name = "Brynhild", .at{-15, -4}, .look{.head = 10, .body = 10}, .effects = ACTOR_FX_AFTERIMAGE});
    const Actor& pedlar =
        Add(PlayerAppears,
            {.id = 24, .name = "Pedlar", .at{-12, 10}, .look{.head = 40, .body = 18}, .effects = ACTOR_FX_SHOP});
    const Actor& quarry = Add(MonsterAppears, {.id = 22, .name = "Pheasant", .at{10, -6}, .model = PHEASANT});
    Receive(Join({HasTitle(20, "the Bold"), HasGuild(20, "Night Owls"), Walks(20, here + Spot{15, -4}, 10),
                  BeginsCast(OWN_ID, PICK_MONSTER, 22, {}, 0, 3, 500)}));
    RunFrames(14);
    const auto tagAt = [](const Actor& actor) { return OnScreen(actor.m_vFootAnchor) + Point{0, 16}; };
    const auto signPixels = [](const Actor& actor) {
        return std::ranges::count(PixelsAround(OnScreen(actor.m_vHeadAnchor) + Point{0, 11}, 9, 11), SIGN_GOLD);
    };
    const auto markPixels = [](const Actor& actor) {
        return PixelsAround(OnScreen(actor.m_vHeadAnchor) + Point{0, -32}, 15, 15);
    };
    const auto unmarked = markPixels(quarry);
    g_iActionTargetSlot = SlotOf(quarry);
    g_iActionTargetKind = PICK_MONSTER;
    RunFrames();
    // These checks prove that tag, sign and marks were there to be seen; without them the later
    // checks for their absence could pass on a picture that never had them.
    ASSERT_TRUE(HasTextColour(tagAt(pedlar), PLAYER_NAME));
    ASSERT_GT(signPixels(pedlar), 20);
    ASSERT_NE(markPixels(quarry), unmarked);
    ASSERT_EQ(CastMarkers().size(), 1u);

    // The afterimage farthest behind, clear of the runner's own tag.
    const Actor* trail = nullptr;
    // Afterimages are records in use that are not live and carry the runner's name; the lowest
    // alpha picks the most faded one.
    for (const Actor& record : g_pActorTable)
        if (record.m_bInUse && !record.m_bLive && record.m_szName.View() == "Brynhild" &&
            (!trail || record.m_fAlpha < trail->m_fAlpha))
            trail = &record;
    ASSERT_NE(trail, nullptr);
    // HasTextColour looks 30 pixels to either side, so beyond 60 the two search areas cannot
    // overlap.
    ASSERT_GT(std::abs(tagAt(*trail).x - tagAt(runner).x), 70);

    Receive(Join({Leaves(24), Leaves(22)}));
    RunFrames();
    SavePicture("afterimages");
    // The records must outlast the departure for this frame, or there would be no fading figure to
    // judge.
    ASSERT_TRUE(trail->m_bInUse && pedlar.m_bInUse && quarry.m_bInUse);
    EXPECT_TRUE(HasTextColour(tagAt(runner), PLAYER_NAME));
    EXPECT_FALSE(HasTextColour(tagAt(*trail), PLAYER_NAME));
    EXPECT_FALSE(HasTextColour(tagAt(*trail) + Point{0, 15}, 0xFF9032));
    EXPECT_FALSE(HasTextColour(tagAt(*trail) + Point{0, 45}, 0x37FFFF));
    EXPECT_FALSE(HasTextColour(tagAt(pedlar), PLAYER_NAME));
    EXPECT_EQ(signPixels(pedlar), 0);
    EXPECT_EQ(markPixels(quarry), unmarked);
    EXPECT_TRUE(CastMarkers().empty());
}

} // namespace
