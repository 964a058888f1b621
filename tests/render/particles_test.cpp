/*
 * Runs the particle system and the damage numbers frame by frame and checks their state and the
 * picture they draw. A test fills in a description, emits or spawns it, and calls Step, which
 * updates both pools. It then reads the corners of the first entry, or draws and samples the
 * middle pixel. Both pools are reached through globals, and the tests that draw call Step first.
 */
#include "common/angles.h"
#include "render/damage_numbers.h"
#include "render/particle_system.h"
#include "render/render_device.h"
#include "render/render_states.h"
#include "support/client_test.h"

#include <algorithm>

namespace
{

constexpr Colour WHITE{1, 1, 1, 1};
constexpr Vec3 AHEAD{0, 50, 0};

void ExpectNear(const Vec3& actual, const Vec3& expected)
{
    EXPECT_LT(Length(actual - expected), 0.01f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

// The eye is at the origin and looks along +y at a black picture.
class Sprites : public ClientTest
{
protected:
    void SetUp() override
    {
        Start();
        SetFarPlane(DEFAULT_FAR_PLANE);
        g_pCamera->Place({}, {0, 1, 0}, {1, 0, 0});
        // The pools get the frustum after the camera is placed, since what they count as visible
        // depends on it.
        g_pParticleSystem->SetFrustum(g_pCamera->Frustum());
        g_pDamageNumbers->SetFrustum(g_pCamera->Frustum());
        g_pDevice->state.lighting = false;
        g_pDevice->Clear(0);
    }

    // Returns how many were visible in the last frame.
    static int Step(int frames = 1)
    {
        int visible = 0;
        // Both pools advance together, and the sum from the last frame is kept. Zero frames move
        // nothing and return 0.
        while (frames-- > 0)
            visible = g_pParticleSystem->Update(PI / 2, 0, {0, 1, 0}) + g_pDamageNumbers->Update(PI / 2, 0, {0, 1, 0});
        return visible;
    }

    static const Particle& First() { return g_pParticleSystem->Particles()[0]; }
    static const DamageNumber& FirstNumber() { return g_pDamageNumbers->Numbers()[0]; }

    // One texel of the solid middle of a frame, so that the picture shows the tint alone.
    static ParticleDesc Solid(const Vec3& pos, const Colour& colour)
    {
        // Four equal corner coordinates make the whole quad sample one spot of the 512-texel
        // texture.
        constexpr Vec2 TEXEL{410 / 512.0f, 284 / 512.0f};
        return {.m_bBillboard = true,
                .m_bCustomUV = true,
                .m_vPos = pos,
                .m_iLifeMin = 10,
                .m_iLifeMax = 10,
                .m_iSizeMin = 10,
                .m_iSizeMax = 10,
                .m_afStartColour = colour,
                .m_afCornerUV = {TEXEL, TEXEL, TEXEL, TEXEL}};
    }
};

TEST_F(Sprites, AParticleFadesInAndOutAndLivesExactlyItsFrames)
{
    Emit({.m_vPos = AHEAD,
          .m_iLifeMin = 20,
          .m_iLifeMax = 20,
          .m_iFadeIn = 5,
          .m_iFadeOut = 5,
          .m_afStartColour = WHITE});
    std::vector<u32> alphas;
    // The loop ends on the first frame that shows nothing, so the list length is the number of
    // frames lived.
    while (Step() == 1)
        alphas.push_back(First().m_aVertex[0].colour >> 24);

    ASSERT_EQ(alphas.size(), 20u);
    // A fade in over 5 frames starts at 255 / 5 = 51. The 18th of 20 frames has two more to come,
    // so the fade out stands at 255 * 2 / 5 = 102.
    EXPECT_EQ(alphas[0], 51u);
    EXPECT_EQ(alphas[9], 255u);
    EXPECT_EQ(alphas[17], 102u);
    EXPECT_FALSE(First().m_bInUse);
}

TEST_F(Sprites, AChannelAboveOneStaysInItsPlaceAndALifeOfZeroIsNeverShown)
{
    // Green starts at 2.5, and 2.5 * 255 = 637 would spill out of its byte into red unless held at
    // 255. Blue heads below zero and must not disturb its neighbours either.
    Emit({.m_vPos = AHEAD,
          .m_iLifeMin = 2,
          .m_iLifeMax = 2,
          .m_afStartColour = {0, 2.5f, 0, 1},
          .m_afEndColour = Colour{0, 0.5f, -1, 1}});
    // These two are given no life, so Step counts the first one alone despite their fades.
    Emit({.m_vPos = AHEAD, .m_iFadeIn = 5, .m_iFadeOut = 5});
    g_pDamageNumbers->Spawn({.m_vPos = AHEAD, .m_iFadeIn = 5, .m_iFadeOut = 5});
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(First().m_aVertex[0].colour, 0xFF00FF00);
}

TEST_F(Sprites, OnlyWhatHasRoomAndATextureIsEmitted)
{
    for (const ParticleDesc& desc :
         {ParticleDesc{.m_iTexture = -1}, {.m_iTexture = 32}, {.m_iTexture = 5}, {.m_iFrame = 32}})
        EXPECT_EQ(g_pParticleSystem->Spawn(desc), 1);
    // Spawn returns how many it could not place. The four refused above took no slot, so 198 still
    // fit; of the next 5, two fill the pool of 200 and 3 are left over.
    EXPECT_EQ(g_pParticleSystem->Spawn({.m_nCount = 198}), 0);
    EXPECT_EQ(g_pParticleSystem->Spawn({.m_nCount = 5}), 3);
}

TEST_F(Sprites, EachKindOfMotionEndsWhereItShould)
{
    static Vec3 followed;
    // Each end is reached after four frames. In the first case speed grows before the move, so z
    // falls by 1 + 2 + 3 + 4 = 10. The attached one stands 1 + 4 = 5 above the followed point. The
    // orbit turns 4 * PI / 8, a quarter circle from x onto y. In the last, the corner climbs to 1
    // + 4 * 0.5 = 3 along y, and the matrix turns y onto z.
    const std::pair<ParticleDesc, Vec3> cases[] = {
        {{.m_vPos = {1, 0, 0}, .m_vVelocity = {1, 0, 0}, .m_vAccel = {0, 0, -1}}, {5, 0, -10}},
        {{.m_bAttached = true, .m_pvAttach = &followed, .m_vPos = {0, 0, 1}, .m_vVelocity = {0, 0, 1}}, {7, 8, 5}},
        {{.m_bHermite = true,
          .m_vHermiteStart = {1, 1, 1},
          .m_vHermiteStartTangent = {9, 0, 0},
          .m_vHermiteEnd = {2, 3, 4}},
         {2, 3, 4}},
        {{.m_vAttractPoint = {0, 100, 0}, .m_iAttractForce = 50}, {0, 5, 0}},
        {{.m_bOrbit = true, .m_vOrbitOffset = {3, 0, 0}, .m_vOrbitSpin = {0, 0, PI / 8}}, {0, 3, 0}},
        {{.m_bUseMatrix = true,
          .m_bCustomQuad = true,
          .m_bMoveCorners = true,
          .m_avCorner = {{{0, 1, 0}}},
          .m_avCornerStep = {{{0, 0.5f, 0}}},
          .m_matTransform = RotationX(PI / 2)},
         {0, 0, 3}},
    };
    for (auto [desc, end] : cases)
    {
        g_pParticleSystem->Clear();
        followed = {};
        desc.m_iLifeMin = desc.m_iLifeMax = 4;
        Emit(desc);
        // The target moves after Emit, so the attached particle passes only if its pointer is read
        // again during Step.
        followed = {7, 8, 0};
        Step(4);
        ExpectNear(First().m_aVertex[TOP_RIGHT].pos, end);
    }
}

TEST_F(Sprites, NearerParticlesCoverFartherOnesAndAdditiveOnesComeLast)
{
    ParticleDesc light = Solid({0, 90, 0}, {0, 0, 1, 1});
    light.m_bAdditive = true;
    Emit(light);
    Emit(Solid({0, 40, 0}, {1, 0, 0, 1}));
    Emit(Solid({0, 60, 0}, {0, 1, 0, 1}));
    Emit(Solid({0, -40, 0}, WHITE));
    // The white one lies behind the eye and is not counted. Red at 40 covers green at 60. Blue at
    // 90 would be hidden too if depth alone decided, but drawn last it adds to red and gives
    // 0xFF00FF.
    EXPECT_EQ(Step(), 3);
    g_pParticleSystem->Draw();
    EXPECT_EQ(PixelAt({400, 300}), 0xFF00FFu);
}

TEST_F(Sprites, AFullPoolWithOneStateIsOneDraw)
{
    ParticleDesc swarm = Solid(AHEAD, WHITE);
    swarm.m_nCount = MAX_PARTICLES;
    swarm.m_iPosJitterMin = swarm.m_iPosJitterMax = 50;
    Emit(swarm);
    ASSERT_EQ(Step(), 200);

    // The counters may already hold earlier draws, so the test compares differences.
    const DrawStatistics before = g_pDevice->Statistics();
    g_pParticleSystem->Draw();
    EXPECT_EQ(g_pDevice->Statistics().quads - before.quads, 200);
    EXPECT_EQ(g_pDevice->Statistics().draws - before.draws, 1);
}

TEST_F(Sprites, ANumberShowsItsClampedDigitsCentredFromLeftToRight)
{
    for (const auto& [value, text] : {std::pair{407, "407"}, {0, "0"}, {-5, "0"}, {1'000'000, "999999"}})
    {
        g_pDamageNumbers->Clear();
        g_pDamageNumbers->Spawn({.m_bBillboard = true,
                                 .m_iValue = value,
                                 .m_vPos = AHEAD,
                                 .m_iLifeMin = 5,
                                 .m_iLifeMax = 5,
                                 .m_iScaleMin = 40,
                                 .m_iScaleMax = 40});
        ASSERT_EQ(Step(), 1);

        std::string shown;
        const DamageNumber& number = FirstNumber();
        // Digits stand 13 texels apart from column 382 on: a 4 starts at 382 + 52 = 434 and reads
        // back as 4.
        for (const SpriteQuad& quad : std::span(number.m_aVertex).first(number.m_nGlyphs))
            shown += static_cast<char>('0' + std::lround((quad[TOP_LEFT].uv.x * 512 - 382) / 13));
        EXPECT_EQ(shown, text);
        // At scale 40 a digit is 4 units wide and high, so "407" is 12 wide, with its left edge at
        // -6 and its top at 2.
        ExpectNear(number.m_aVertex[0][TOP_LEFT].pos, {-2.0f * static_cast<float>(shown.size()), 50, 2});
    }
}

TEST_F(Sprites, ScaleKeysRunInOrderAndThenStop)
{
    g_pDamageNumbers->Spawn({.m_bScaleKeys = true,
                             .m_iLifeMin = 9,
                             .m_iLifeMax = 9,
                             .m_iScaleMin = 20,
                             .m_iScaleMax = 20,
                             .m_aScaleKey = {{{SCALE_KEY_UNTIL_ABOVE, 4, 1},
                                              {SCALE_KEY_WHILE_EQUAL, 4, 0.5f},
                                              {SCALE_KEY_UNTIL_BELOW, 3, -2},
                                              {SCALE_KEY_STOP, 0, 1}}}});
    // The second key would raise the scale, so a steady 2 shows that it is not reached.
    g_pDamageNumbers->Spawn({.m_bScaleKeys = true,
                             .m_iLifeMin = 9,
                             .m_iLifeMax = 9,
                             .m_iScaleMin = 20,
                             .m_iScaleMax = 20,
                             .m_aScaleKey = {{{static_cast<ScaleKeyMode>(7), 4, 1}, {SCALE_KEY_UNTIL_ABOVE, 4, 1}}}});
    // The scale starts at 20 / 10 = 2 and grows by 1 to 3 and 4. Passing to the next key takes a
    // frame without change, hence the doubled 4 and 4.5. The second key adds 0.5 once, the third
    // takes 2 off, and 2.5 then stays.
    for (const float scale : {3.0f, 4.0f, 4.0f, 4.5f, 4.5f, 2.5f, 2.5f, 2.5f, 2.5f})
    {
        Step();
        EXPECT_FLOAT_EQ(FirstNumber().m_fScale, scale);
        EXPECT_FLOAT_EQ(g_pDamageNumbers->Numbers()[1].m_fScale, 2) << "an unknown mode holds the number on its key";
    }
}

TEST_F(Sprites, WhatIsLetGoOfStaysWhereItWasShownWhenItsRecordIsCleared)
{
    struct Record
    {
        Vec3 head;
        Vec3 chest;
    } record{AHEAD, AHEAD};
    g_pDamageNumbers->Spawn({.m_bBillboard = true,
                             .m_bAttached = true,
                             .m_pvAttach = &record.head,
                             .m_iLifeMin = 9,
                             .m_iLifeMax = 9,
                             .m_iScaleMin = 40,
                             .m_iScaleMax = 40,
                             .m_afStartColour = {0, 1, 0, 1}});
    ParticleDesc spark = Solid({}, {1, 0, 0, 1});
    spark.m_bAttached = true;
    spark.m_pvAttach = &record.chest;
    Emit(spark);
    Step();

    static int outsider = 0;
    // Detach takes an address range that ends before its second pointer. A target outside that
    // range stays attached.
    g_pDamageNumbers->Detach(&outsider, &outsider + 1);
    EXPECT_EQ(FirstNumber().m_desc.m_pvAttach, &record.head);
    g_pDamageNumbers->Detach(&record, &record + 1);
    g_pParticleSystem->Detach(&record, &record + 1);
    // Anything still following the record would now jump to the origin, where the eye is, instead
    // of staying at AHEAD.
    record = {};
    ASSERT_EQ(Step(), 2);
    g_pDevice->SetTexture(0, nullptr);
    g_pDamageNumbers->Draw();
    EXPECT_EQ(PixelAt({400, 300}), 0x00FF00u);
    g_pDevice->Clear(0);
    g_pParticleSystem->Draw();
    EXPECT_EQ(PixelAt({400, 300}), 0xFF0000u);
}

TEST_F(Sprites, TheNewestNumberLiesOnTopEvenFromFartherAway)
{
    const auto show = [](float distance, const Colour& colour)
    {
        g_pDamageNumbers->Spawn({.m_bBillboard = true,
                                 .m_vPos = {0, distance, 0},
                                 .m_iLifeMin = 9,
                                 .m_iLifeMax = 9,
                                 .m_iScaleMin = 40,
                                 .m_iScaleMax = 40,
                                 .m_afStartColour = colour});
        Step();
    };
    // Unlike the particles, numbers are not layered by distance: green at 60 is spawned later and
    // must cover red at 40.
    show(40, {1, 0, 0, 1});
    show(60, {0, 1, 0, 1});
    g_pDevice->SetTexture(0, nullptr);
    g_pDamageNumbers->Draw();
    EXPECT_EQ(PixelAt({400, 300}), 0x00FF00u);
}

} // namespace
