#include "app/frame_timer.h"
#include "app/world_frame/balloon.h"
#include "app/world_frame/world_draw.h"
#include "app/world_frame/world_frame.h"
#include "common/options.h"
#include "support/stage_test.h"
#include "world/actors/animation.h"

#include <algorithm>

using namespace sample;

namespace
{

using WorldFrame = StageTest;

std::vector<u32> PixelsAround(Point centre, int halfWidth, int halfHeight)
{
    const std::vector<u32> picture = Picture();
    std::vector<u32> pixels;
    for (int y = centre.y - halfHeight; y <= centre.y + halfHeight; ++y)
        for (int x = centre.x - halfWidth; x <= centre.x + halfWidth; ++x)
            pixels.push_back(picture.at(y * PICTURE_WIDTH + x));
    return pixels;
}

bool HasTextColour(Point around, u32 rgb)
{
    return std::ranges::count(PixelsAround(around, 30, 8), rgb) > 10;
}

TEST(Balloon, ASpeechIsCentredAboveItsPointAndKeptInThePicture)
{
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
        const int heading = (473 + view * 157 / 2) % 628;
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

} // namespace
