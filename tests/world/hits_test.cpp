/*
 * Checks what a hit does to its victim and which damage numbers and particles it shows. Most tests
 * send messages to a slime from the fixture and count the records in use in the sprite pools; a
 * few call the hit functions directly. The later tests cover a full pool of numbers and sprites
 * whose actor has left. Numbers and particles follow an actor through a pointer into its record,
 * which is why the reuse of a slot matters.
 */
#include "common/options.h"
#include "fight_test.h"
#include "world/effects/projectiles.h"
#include "world/effects/skill_effects.h"

using namespace sample;

namespace
{

constexpr Colour RED_TINT{1, 0, 0, 1};
constexpr Colour WHITE_TINT{1, 1, 1, 1};
constexpr Colour YELLOW_TINT{1, 1, 0, 1};

using Hits = FightTest;

TEST_F(Hits, EachKindShowsItsNumberFlashPoseAndParticles)
{
    // An empty tint means that no number is shown. Kind 3 appears twice because the hurt pose
    // depends on the value: with 0 the slime still flashes and emits 4 particles but keeps its
    // pose.
    const struct
    {
        int kind;
        int value;
        std::optional<Colour> tint;
        bool flash;
        bool hurt;
        int particles;
    } cases[] = {
        {0, 0, RED_TINT, false, false, 0},
        {1, 0, WHITE_TINT, false, false, 0},
        {2, 5, RED_TINT, true, true, 4},
        {3, 5, WHITE_TINT, true, true, 4},
        {3, 0, WHITE_TINT, true, false, 4},
        {4, 5, YELLOW_TINT, true, true, 8},
        {5, 5, {}, true, false, 4},
        {6, 5, Colour{0, 1, 0, 1}, false, false, 0},
        {8, 5, Colour{0, 1, 1, 1}, false, false, 0},
        {9, 5, {}, false, false, 0},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.kind);
        ClearSprites();
        Slime().m_iFlashFrames = 0;
        // Standing first wipes out the hurt pose that the row before may have left.
        Receive(Join({Acts(SLIME, ACTION_STAND), IsHit({SLIME, row.value}, row.kind)}));

        EXPECT_EQ(Slime().m_iFlashFrames == 6, row.flash);
        EXPECT_EQ(Slime().m_iAction == ACTION_HURT, row.hurt);
        EXPECT_EQ(ParticleCount(), row.particles);
        // Stops the test if the number is absent, since the checks below read the first record
        // without asking whether it is in use.
        ASSERT_EQ(NumberCount(), row.tint ? 1 : 0);
        if (!row.tint)
            continue;
        EXPECT_EQ(FirstNumber().m_afStartColour, *row.tint);
        EXPECT_EQ(FirstNumber().m_iGlyphType == DAMAGE_GLYPH_SPECIAL, row.kind <= 1);
        EXPECT_EQ(FirstNumber().m_pvAttach, &Slime().m_vHeadAnchor);
    }
}

TEST_F(Hits, ReactionsAndBurstsEmitWhatTheyShouldWithEffectsOnAndOff)
{
    // Sums list the bursts that make up a reaction. With effects off, reaction 3 falls from 4 + 8
    // + 20 = 32 particles to 20: its last burst ignores the setting. The numbers are the same
    // either way.
    const struct
    {
        ActorEvent event;
        int numbers;
        int particlesOn;
        int particlesOff = 0;
    } cases[] = {
        {{.m_wReaction = 0, .m_wValue = 5}, 1, 0},
        {{.m_wReaction = 1}, 0, 4},
        {{.m_wReaction = 2, .m_wValue = 5}, 1, 8},
        {{.m_wReaction = 3, .m_wValue = 5}, 1, 4 + 8 + 20, 20},
        {{.m_wReaction = 4, .m_wParticles = 0xFFFF, .m_wValue = 5}, 0, 5 + 8 + 5 + 5 + 1},
    };
    for (const bool effects : {true, false})
        for (const auto& row : cases)
        {
            SCOPED_TRACE(row.event.m_wReaction);
            g_bEnableParticle = effects;
            ClearSprites();
            RunHitReaction(Slime(), row.event);
            EXPECT_EQ(NumberCount(), row.numbers);
            EXPECT_EQ(ParticleCount(), effects ? row.particlesOn : row.particlesOff);
        }
}

TEST_F(Hits, ADeadActorFallsWithItsLastHitEvenIfThatShowsNoDamage)
{
    // None of these need show damage: values of 0, a kind outside the table above, two hits in a
    // row and a shot. The death must wait for the last of them.
    const Bytes lastHits[] = {
        Attacks(OWN_ID, {SLIME, 0}, 0, 0),
        Attacks(OWN_ID, {SLIME, 0}, 0, 1),
        Attacks(OWN_ID, {SLIME, 9}, 0, 7),
        Join({Attacks(OWN_ID, {SLIME, 0}, 0, 0), Attacks(OWN_ID, {SLIME, 0}, 2, 0)}),
        Shoots(OWN_ID, {.type = 3}, {{SLIME, 9}}),
    };
    for (const Bytes& hits : lastHits)
    {
        Receive(Join({Dies(SLIME, false), hits, Dies(SLIME)}));
        ASSERT_TRUE(HasPendingHits(Slime()));
        // Stops at whichever comes first, the death pose or the end of the pending hits. As both
        // are then checked, they have to come in the same frame. A count above 0 shows that the
        // pose was not left over from the row before.
        EXPECT_GT(RunUntil([] { return Slime().m_iAction == ACTION_DIE || !HasPendingHits(Slime()); }), 0);
        EXPECT_FALSE(HasPendingHits(Slime()));
        EXPECT_EQ(Slime().m_iAction, ACTION_DIE);
    }
}

TEST_F(Hits, NumberedEffectsEmitTheirParticles)
{
    // The index is the effect number, so the entries must stay in order. Effects with 0 emit no
    // particles.
    const int onActor[] = {0, 30, 30, 20, 8, 0, 0, 28, 0, 18, 20, 20, 0, 20, 20, 20, 0, 0, 0, 20, 0, 0, 30, 8, 0};
    for (int effect = 0; effect < std::ssize(onActor); ++effect)
    {
        ClearSprites();
        Receive(ActorEffect(SLIME, effect));
        EXPECT_EQ(ParticleCount(), onActor[effect]) << effect;
    }

    for (int kind = 0; kind <= 7; ++kind)
    {
        ClearSprites();
        // Three messages go out per kind, but one alone may count: the second lies far off the map
        // and the third carries a NaN. Kinds 1, 5 and 6 thus give 30 particles, not 60 or 90.
        Receive(
            Join({GroundEffect(kind, here), GroundEffect(kind, {-5000, 70000}), GroundEffect(kind, here).F32(8, NAN)}));
        EXPECT_EQ(ParticleCount(), kind == 1 || kind == 5 || kind == 6 ? 30 : 0) << kind;
    }
    // ClearSprites does not touch this pool, so the count covers the whole test.
    EXPECT_EQ(InUse(g_aSkillEffects), 1);
}

TEST_F(Hits, AHundredAndFirstNumberIsDroppedButItsHitStillHurts)
{
    // Fills the pool with numbers of value 1. The hit's 2 must be dropped rather than replace the
    // first number, and the hurt pose must not depend on a free record.
    for (int i = 0; i < MAX_DAMAGE_NUMBERS; ++i)
        ShowDamage(Slime(), DAMAGE_GREEN, 1);
    ShowHit(Slime(), 2);
    EXPECT_EQ(FirstNumber().m_iValue, 1);
    EXPECT_EQ(Slime().m_iAction, ACTION_HURT);
}

TEST_F(Hits, WhatFollowedAnActorThatLeftStaysWhereItWasWhenTheSlotIsTaken)
{
    // Takes the middle of the quad's diagonal and leaves out the height, so that a number may rise
    // without counting as moved.
    const auto planOf = [](const SpriteQuad& quad)
    {
        const Vec3 centre = (quad[TOP_LEFT].pos + quad[BOTTOM_RIGHT].pos) * 0.5f;
        return Vec2{centre.x, centre.y};
    };
    const auto near = [](Vec2 a, Vec2 b) { return Length(Vec3{a.x - b.x, a.y - b.y, 0}) < 2; };
    // Taken now because Slime() has nothing to return once the id is gone.
    Actor& record = Slime();
    Receive(IsHit({SLIME, 5}, 3));
    // The halo hangs on the actor's centre and the number on its head anchor, so two different
    // pointers into the record are tested. A life of 90 frames outlasts the fade and the reuse of
    // the slot.
    Emit({.m_bAttached = true,
          .m_iFrame = FRAME_HALO,
          .m_pvAttach = &record.m_vCentre,
          .m_iLifeMin = 90,
          .m_iLifeMax = 90});
    RunFrames();
    const DamageNumber& number = g_pDamageNumbers->Numbers()[0];
    const auto halo = std::ranges::find(g_pParticleSystem->Particles(), FRAME_HALO,
                                        [](const Particle& p) { return p.m_desc.m_iFrame; });
    const Vec2 numberAt = planOf(number.m_aVertex[0]);
    const Vec2 haloAt = planOf(halo->m_aVertex);
    ASSERT_TRUE(number.m_bInUse);
    ASSERT_TRUE(near(numberAt, {record.m_vHeadAnchor.x, record.m_vHeadAnchor.y}));

    Receive(Leaves(SLIME));
    RunUntil([&] { return !record.m_bInUse; });
    // The newcomer takes the same record but stands 28 units away along x and 9 along y. A sprite
    // still following the pointer would land far outside the tolerance of 2.
    Receive(MonsterAppears({.id = ABSENT, .at = here + Spot{-14, -9}, .model = BLUE_SLIME}));
    ASSERT_EQ(FindActor(ABSENT), &record);
    RunFrames(2);
    ASSERT_TRUE(number.m_bInUse && halo->m_bInUse);
    EXPECT_TRUE(near(planOf(number.m_aVertex[0]), numberAt));
    EXPECT_TRUE(near(planOf(halo->m_aVertex), haloAt));
}

} // namespace
