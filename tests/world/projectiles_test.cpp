/*
 * Launches projectiles, directly or through a server message, and checks their flight time, the
 * damage numbers and particles on arrival, and what is drawn on the way. FlyAll steps the
 * projectiles alone until the pool is empty, so numbers and particles can be counted before other
 * updates age them. Tests that look at g_aProjectiles[0] rely on the pool being empty at launch,
 * which puts the new shot in the first slot. The last test checks that a shot does not pass to a
 * new actor that takes over the slot of its target.
 */
#include "common/skills.h"
#include "fight_test.h"
#include "net/requests.h"
#include "platform/clock.h"
#include "world/effects/hit_bursts.h"
#include "world/effects/projectiles.h"
#include "world/picking.h"

using sample::OWN_ID;

namespace
{

class Projectiles : public FightTest
{
protected:
    // Returns the frames of 10 ms and one tick that it took until all had arrived.
    static int FlyAll()
    {
        g_iFrameTicks = 1;
        int frames = 0;
        // The limit of 1000 ends the loop if a projectile never arrives; the caller then sees 1000
        // instead of a hang.
        for (; frames < 1000 && std::ranges::any_of(g_aProjectiles, &Projectile::m_bActive); ++frames)
        {
            SleepMs(10);
            UpdateProjectiles();
        }
        return frames;
    }

    static constexpr HitTarget SLIME_FOR_NINE[] = {{SLIME, 9}};
};

TEST_F(Projectiles, FlightTimeFollowsDistanceModeAndDelayAtAnyAgeOfTheClock)
{
    // The frames fit about one unit per frame for a normal shot and half a unit for a thrown one,
    // plus the frame of arrival: 49.5 units take 51, 49.75 thrown take 101. A delay of 20 adds 20,
    // and no distance at all still takes one frame.
    const std::pair<ProjectileLaunch, int> cases[] = {
        {{.to = {49.5f, 0, 0}}, 51},
        {{.to = {0, -49.75f, 0}, .mode = PROJECTILE_THROWN, .icon = 65535}, 101},
        {{.to = {49.5f, 0, 0}, .delay = 20}, 71},
        {{}, 1},
    };
    // 0xFFFFFF00 is 256 ms before the 32-bit clock wraps to 0, so flights longer than 25 frames
    // cross the wrap and would go wrong if times were compared instead of subtracted.
    for (const u32 clockMs : {NowMs(), 0xFFFFFF00})
        for (const auto& [launch, frames] : cases)
        {
            UseManualClock(clockMs);
            LaunchProjectile(launch, {});
            EXPECT_EQ(FlyAll(), frames);
            // The slot keeps its last position after the projectile has become inactive.
            EXPECT_LT(Length(g_aProjectiles[0].m_vPos - launch.to), 1);
        }
}

TEST_F(Projectiles, TheTypeChoosesTheHitAndTheBitsTheBursts)
{
    // Type 3 lands no number although applyHits is set. A bursts value of 6 has two bits set, and
    // their 20 and 18 particles add up. With all bits and a huge level the particle pool fills and
    // the count stops there.
    const struct
    {
        ProjectileLaunch launch;
        int numbers;
        int particles;
    } cases[] = {
        {{.type = 1, .applyHits = true}, 1, 4},      {{.type = 2, .applyHits = true}, 1, 8},
        {{.type = 4, .applyHits = true}, 1, 25 + 8}, {{.type = 3, .applyHits = true, .bursts = 1, .level = 2}, 0, 12},
        {{.type = 1, .bursts = 6}, 0, 20 + 18},      {{.bursts = 0xFFFF, .level = 65535}, 0, MAX_PARTICLES},
    };
    for (const auto& row : cases)
    {
        ClearSprites();
        LaunchProjectile(row.launch, SLIME_FOR_NINE);
        FlyAll();
        EXPECT_EQ(NumberCount(), row.numbers);
        EXPECT_EQ(ParticleCount(), row.particles);
        RunFrames();
    }
}

// The level of a shot is a skill's level. One beyond every skill's, or below 0 on the wire, must not leave the cloud
// ring in the view for minutes, many units wide.
TEST_F(Projectiles, AShotsCloudRingLastsAndGrowsNoMoreThanAtTheHighestSkillLevel)
{
    constexpr float WIDEST = (MAX_SKILL_LEVEL + 15) * 0.1f;
    constexpr int LONGEST = 3 * MAX_SKILL_LEVEL;
    // The pointers lead into the particle pool, so they are used at once and collected anew for
    // each check.
    const auto clouds = []
    {
        std::vector<const Particle*> found;
        for (const Particle& particle : g_pParticleSystem->Particles())
            if (particle.m_bInUse && particle.m_desc.m_iFrame == FRAME_CLOUD)
                found.push_back(&particle);
        return found;
    };
    // The levels are one below 0, the largest signed 16-bit value, and the highest real level,
    // which shows that the limits also hold for a regular shot.
    for (const int level : {-1, 32767, MAX_SKILL_LEVEL})
    {
        ClearSprites();
        Receive(sample::Shoots(OWN_ID, {.type = 0, .bursts = ARRIVAL_BURST_CLOUD_RING, .level = level}, {{SLIME, 9}}));
        // RunUntil gives a negative result when the condition does not come true in time, so this
        // waits for the arrival and fails if there is none.
        ASSERT_GE(RunUntil([] { return !g_aProjectiles[0].m_bActive; }, 120), 0) << level;
        for (const Particle* cloud : clouds())
            EXPECT_LE(cloud->m_fSize, WIDEST) << level;
        EXPECT_GE(RunUntil([&] { return clouds().empty(); }, LONGEST), 0) << level;
    }
}

TEST_F(Projectiles, OnlyTheFirstTargetInViewHasAHitPending)
{
    // The absent target is passed over, so the other slime becomes the first in view and is the
    // one that waits for the hit.
    const HitTarget targets[] = {{ABSENT, 1}, {OTHER_SLIME, 2}, {SLIME, 0}};
    LaunchProjectile({.type = 1, .applyHits = true}, targets);
    EXPECT_TRUE(HasPendingHits(*FindActor(OTHER_SLIME)));
    EXPECT_FALSE(HasPendingHits(Slime()));

    FlyAll();
    EXPECT_EQ(FirstNumber().m_iValue, 2);
    // Damage 0 shows the special glyph instead of a value. It is number 1 because the absent
    // target takes up no number.
    EXPECT_EQ(g_pDamageNumbers->Numbers()[1].m_desc.m_iGlyphType, DAMAGE_GLYPH_SPECIAL);
}

TEST_F(Projectiles, AFullPoolDropsTheLaunch)
{
    // Nothing is updated between the launches, so these stay active and occupy the whole pool. The
    // next launch must not replace one of them, or its number would show.
    for (int i = 0; i < MAX_PROJECTILES; ++i)
        LaunchProjectile({}, {});
    LaunchProjectile({.type = 1, .applyHits = true}, SLIME_FOR_NINE);
    FlyAll();
    EXPECT_EQ(NumberCount(), 0);
}

TEST_F(Projectiles, EachKindIsDrawnWhereItFlies)
{
    const std::pair<std::string, sample::Missile> kinds[] = {
        {"arrow", {}}, {"thrown", {.thrownIcon = sample::BOMB}}, {"trailing", {.type = 4}}};
    const Projectile& projectile = g_aProjectiles[0];
    RunFrames(120);
    for (const auto& [name, missile] : kinds)
    {
        // Taken anew for each kind, so that the comparison below sees the projectile and not
        // traces of the kind before.
        const std::vector<u32> before = Picture();
        Receive(sample::Shoots(OWN_ID, missile, {{SLIME, 9}}));
        ASSERT_GT(RunUntil([&] { return projectile.m_vPos.x > static_cast<float>(here.x + 7); }), 0);
        SavePicture("projectile-" + name);

        const Vec2 at =
            g_pCamera->WorldToScreen((projectile.m_aQuad[TOP_LEFT].pos + projectile.m_aQuad[BOTTOM_RIGHT].pos) * 0.5f);
        const Point pixel{Truncate(at.x), Truncate(at.y)};
        EXPECT_NE(PixelAt(pixel), before.at(pixel.y * PICTURE_WIDTH + pixel.x)) << name;
        // Empties the pool so that the next kind starts in slot 0 again, which the reference above
        // looks at.
        FlyAll();
        ClearSprites();
        RunFrames();
    }
}

TEST_F(Projectiles, WhatWasAimedAtAnActorThatLeftNeverFindsWhoeverTakesItsSlot)
{
    Actor& record = Slime();
    // The delay of 60 ticks keeps the shot under way until the slime has gone and its slot has
    // been filled again.
    LaunchProjectile({.to = record.m_vPos, .delay = 60, .type = PROJECTILE_NORMAL, .applyHits = true}, SLIME_FOR_NINE);
    FindActor(OTHER_SLIME)->m_iCastTarget = SlotOf(record);
    g_iActionTargetSlot = SlotOf(record);
    g_iActionTargetKind = PICK_MONSTER;
    Receive(sample::Leaves(SLIME));
    RunUntil([&] { return !record.m_bInUse; });
    Receive(sample::MonsterAppears({.id = ABSENT, .at = here + sample::Spot{-14, -9}, .model = sample::BLUE_SLIME}));
    // The newcomer must sit in the very same record; otherwise the checks below would prove
    // nothing.
    ASSERT_EQ(FindActor(ABSENT), &record);

    EXPECT_FALSE(HasPendingHits(record));
    EXPECT_EQ(ActorAt(FindActor(OTHER_SLIME)->m_iCastTarget), nullptr);
    EXPECT_EQ(g_iActionTargetSlot, -1); // the attack's marker
    ClearSprites();
    // More than one frame shows that the shot was still flying when the slot changed hands.
    ASSERT_GT(FlyAll(), 1);
    EXPECT_EQ(NumberCount(), 0);
}

} // namespace
