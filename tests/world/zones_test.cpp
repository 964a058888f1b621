/*
 * Runs the client in generated zones and checks terrain, light map, fog, water, particles, loading
 * and cameras. Most tests write or patch map files, enter the world and then read pixels,
 * particles or the globals that the client shares with them. Files have to be in place before
 * GoToWorld or LoadZoneMap reads them, and the camera has to be at rest before a world point is
 * turned into a pixel.
 */
#include "common/client_state.h"
#include "common/error_log.h"
#include "common/message_text.h"
#include "common/options.h"
#include "render/particle_system.h"
#include "render/render_device.h"
#include "render/texture_manager.h"
#include "sample/content/zones.h"
#include "sample/writers/map.h"
#include "sample/writers/txb.h"
#include "support/client_test.h"
#include "world/actors/actor.h"
#include "world/camera_modes.h"
#include "world/zone/atmosphere.h"
#include "world/zone/terrain.h"
#include "world/zone/zone.h"

#include <malloc.h>

#include <algorithm>

// Null in a build without the address sanitizer.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace
{

using Lines = std::vector<std::string>;

constexpr u32 FOG = 0xF0F0F0;

size_t HeapInUse()
{
    if (__sanitizer_get_current_allocated_bytes)
        return __sanitizer_get_current_allocated_bytes();
    // Large blocks are mapped outside the arena and counted in hblkhd alone, so uordblks by itself
    // would miss them.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
}

// Reads the last picture drawn through the camera as it stands now, so the camera must not have
// moved since. Whatever covers the point is what gets read.
u32 PixelOver(const Vec3& point)
{
    const Vec2 at = g_pCamera->WorldToScreen(point);
    return PixelAt({Truncate(at.x), Truncate(at.y)});
}

int CountParticles(int frame)
{
    const auto shows = [=](const Particle& p) { return p.m_bInUse && p.m_desc.m_iFrame == frame; };
    return static_cast<int>(std::ranges::count_if(g_pParticleSystem->Particles(), shows));
}

// A level square, with the whole light map across the zone's 600 units.
sample::MapChunk Plate(int texture, bool transparent, Vec3 corner, float side, int cuts = 1)
{
    // Neighbouring vertices are side / cuts apart: 600 units in 60 cuts gives one every 10. The
    // texture coordinate can stay at 0.5 because the textures used here have a single colour.
    const auto vertexAt = [=](int column, int row)
    {
        const Vec3 at = corner + Vec3{1.0f * column, 1.0f * row, 0} * (side / cuts);
        return sample::MapVertex{at.x, at.y, at.z, 0.5f, 0.5f, at.x / 600, at.y / 600};
    };
    sample::MapChunk chunk{texture, transparent};
    chunk.AddSheet(cuts, cuts, vertexAt);
    return chunk;
}

class ZoneTest : public ClientTest
{
protected:
    // Puts the camera directly on its target, so that no easing is left to shift the pixels read
    // later.
    void Settle()
    {
        PlaceCameraAt(g_vCameraTarget);
        RunFrames(60);
    }

    // The village becomes a green plain with a half-clear red pane on it, shaded west of x = 200.
    void GoToPlain()
    {
        sample::Save("Map/Textures/green.txb", sample::Txb({4, 4, 0xFF00C800}));
        sample::Save("Map/Textures/red.txb", sample::Txb({4, 4, 0x80FF0000}));
        // One texel per unit along x, so texels 0 to 199 shade exactly the ground west of 200.
        // Both rows are alike, which keeps the light independent of y.
        sample::Image light(600, 2, 0xFFFFFFFF);
        for (int x = 0; x < 200; ++x)
            light.At(x, 0) = light.At(x, 1) = 0xFF808080;
        sample::Save("Map/23FarcaShadow.txb", sample::Txb(light));
        // No file is written for "lost", so its load has to fail. Index 0xFFFF lies beyond the
        // three names and stands for an object without a texture.
        const sample::MapFile map{{"green", "red", "lost"},
                                  {Plate(0, false, {0, 0, 20}, 600, 60)},
                                  {Plate(1, true, {210, 130, 21}, 6), Plate(0xFFFF, false, {210, 115, 21}, 6)}};
        sample::Save("Map/23Farca.mel", sample::GeometryFile(map));
        folder.SetOption("EnableParticle", 0); // the gate's sparks would drift over the pixels that are read
        GoToWorld();
        Settle();
    }
};

TEST_F(ZoneTest, TheLightMapDarkensTheFloorAndTransparentObjectsBlendWithIt)
{
    GoToPlain();
    EXPECT_EQ(PixelOver({213, 118, 20}), 0x00C800u); // under the object without a texture
    // Half light on the green: 200 * 128 / 255 is 100, or 0x64.
    EXPECT_EQ(PixelOver({195, 118, 20}), 0x006400u);
    // The pane's alpha of 128 gives red 255 * 128 / 255 = 128 and lets through green 200 * 127 /
    // 255, about 100.
    const u32 pane = PixelOver({213, 133, 21});
    EXPECT_NEAR(pane >> 16, 128, 2);
    EXPECT_NEAR(pane >> 8 & 255, 100, 2);

    // GetLightAt returns darkness, not brightness: 765, the sum of three full channels, less the
    // texel's own sum. Grey 0x80 gives 765 - 3 * 128 = 381, and white gives 0.
    EXPECT_EQ(g_pTerrain->GetLightAt(g_pTerrain->FindGroundHit({198, 118, 500})), 381);
    EXPECT_EQ(g_pTerrain->GetLightAt(g_pTerrain->FindGroundHit({202, 118, 500})), 0);
    EXPECT_EQ(g_pTerrain->GetLightAt({.chunk = 1}), 0);
    // The failed load is logged once, although many frames have been drawn since.
    EXPECT_EQ(std::ranges::count(folder.LoggedLines(), "Texture Lost: Map\\Textures\\lost.txb"), 1);
}

// Three right triangles in a row list their corners from the right angle, from the corner after it and from the one
// after that. Across them the light map brightens quickly along both axes.
TEST_F(ZoneTest, AFigureIsShadedByTheLightMapUnderItsFeetWhicheverCornerItsTriangleListsFirst)
{
    constexpr Vec2 ORIGIN{190, 112};
    constexpr Vec2 LIGHT_MAP_UNITS{30, 10};
    // Just above the floor at 20, so that both the picture and a ground search from above meet the
    // triangles first.
    constexpr float LIFT = 20.5f;
    // Works out the expected darkness from the texel under a point. At (191, 113) the texel is (8,
    // 25), its grey is 33 / 2 = 16, and the darkness is 765 - 48 = 717.
    const auto darknessAt = [&](Vec2 at)
    {
        const int x = Truncate(255 * (at.x - ORIGIN.x) / LIGHT_MAP_UNITS.x);
        const int y = Truncate(255 * (at.y - ORIGIN.y) / LIGHT_MAP_UNITS.y);
        return 765 - 3 * ((x + y) / 2);
    };

    sample::Save("Map/Textures/white.txb", sample::Txb({4, 4, 0xFFFFFFFF}));
    sample::Image light(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            light.At(x, y) = 0xFF000000 | 0x010101u * static_cast<u32>((x + y) / 2);
    sample::Save("Map/23FarcaShadow.txb", sample::Txb(light));
    sample::MapChunk steps{.texture = 0};
    std::vector<Vec2> probes;
    for (int turn = 0; turn < 3; ++turn)
    {
        const Vec2 corner = ORIGIN + Vec2{10.0f * static_cast<float>(turn), 0};
        for (const Vec2 leg : {Vec2{}, Vec2{8, 0}, Vec2{0, 8}})
        {
            const Vec2 at = corner + leg;
            steps.vertices.push_back({at.x, at.y, LIFT, 0.5f, 0.5f, (at.x - ORIGIN.x) / LIGHT_MAP_UNITS.x,
                                      (at.y - ORIGIN.y) / LIGHT_MAP_UNITS.y});
        }
        // Rotating keeps the winding and changes just the starting corner: turn 1 lists 4, 5, 3
        // and turn 2 lists 8, 6, 7. Code that took the first corner for the right angle would pass
        // on the first triangle alone.
        std::array first{3 * turn, 3 * turn + 1, 3 * turn + 2};
        std::rotate(first.begin(), first.begin() + turn, first.end());
        steps.triangles.push_back(first);
        // One probe near each corner, all inside the triangle, since its long side lies where the
        // two offsets add up to 8.
        for (const Vec2 near : {Vec2{1, 1}, Vec2{6, 1}, Vec2{1, 6}})
            probes.push_back(corner + near);
    }
    sample::Save("Map/23Farca.mel", sample::GeometryFile({{"white"}, {Plate(0, false, {0, 0, 20}, 600, 6), steps}}));
    folder.SetOption("EnableParticle", 0);
    GoToWorld();
    Settle();
    SavePicture("light-map-steps");

    for (const Vec2 at : probes)
    {
        const u32 floor = PixelOver({at.x, at.y, LIFT});
        // One grey level counts as 3 in darkness, so the drawn floor may be off by three levels
        // and the terrain's own answer by one.
        EXPECT_NEAR(765 - 3 * static_cast<int>(floor & 0xFF), darknessAt(at), 9) << at.x << ", " << at.y;
        EXPECT_NEAR(g_pTerrain->GetLightAt(g_pTerrain->FindGroundHit({at.x, at.y, 500})), darknessAt(at), 3);
    }
    // The monsters come after the pixels have been read, because they stand on the very points
    // probed. The probes are whole numbers, so truncating them to cells loses nothing.
    for (int i = 0; i < std::ssize(probes); ++i)
        Receive(sample::MonsterAppears(
            {.id = 40 + i, .at = {Truncate(probes[i].x), Truncate(probes[i].y)}, .model = sample::GREEN_SLIME}));
    RunFrames();
    for (int i = 0; i < std::ssize(probes); ++i)
        EXPECT_NEAR(FindActor(40 + i)->m_iGroundShade, darknessAt(probes[i]), 3) << i;

    EXPECT_EQ(g_pTerrain->GetLightAt(g_pTerrain->FindGroundHit({700, 700, 500})), 0) << "where there is no floor";
}

TEST_F(ZoneTest, FogReachesTheZonesColourAtTheFarDistance)
{
    GoToPlain();
    g_fCameraPitch = g_fCameraPitchMin;
    RunFrames();
    // Finds the floor point at a given slant distance from the eye by taking the height out of it
    // with Pythagoras. The floor there is unshaded green without any red, so the red that is read
    // comes from the fog alone.
    const auto redAt = [](float distance)
    {
        const float height = g_vCameraEye.z - 20;
        return PixelOver({206, g_vCameraEye.y + std::sqrt(distance * distance - height * height), 20}) >> 16;
    };
    EXPECT_EQ(redAt(145), 0u);
    // Half of the fog's red, 0xF0 or 240, is 120.
    EXPECT_NEAR(redAt(180), 120, 12);
    EXPECT_GT(redAt(199), 220u);
    EXPECT_EQ(PixelAt({400, 2}), FOG);
}

TEST_F(ZoneTest, WaterMovesAndDisplacesNothingDrawnAfterIt)
{
    GoToWorld();
    Settle();
    // Samples seven points along one line across the water, since a single pixel might happen to
    // keep its colour while the surface moves.
    const auto lake = []
    {
        std::vector<u32> pixels;
        for (float x = 198; x < 212; x += 2)
            pixels.push_back(PixelOver({x, 161, 14}));
        return pixels;
    };
    const std::vector<u32> before = lake();
    RunFrames(8);
    EXPECT_NE(lake(), before);

    const Vec3 at = g_vCameraTarget + Vec3{10, 0, 0};
    // With depth test, culling and lighting off, nothing but a shift can keep the quad from
    // colouring its own centre. It is drawn straight after the water, so a transform left behind
    // in the device would show up here.
    g_pDevice->state = {.depthTest = false, .cull = Cull::None, .lighting = false};
    DrawZoneWater();
    SpriteQuad quad{{{at + Vec3{1, 1, 0}}, {at + Vec3{-1, 1, 0}}, {at + Vec3{1, -1, 0}}, {at + Vec3{-1, -1, 0}}}};
    SetQuadColour(quad, 0xFFFF00FF);
    g_pDevice->SetTexture(0, nullptr);
    g_pDevice->DrawQuad(quad);
    EXPECT_EQ(PixelOver(at), 0xFF00FFu);
}

// With the meadow in place of the village, and with low-performance mode.
class SampleZoneTest : public ZoneTest, public testing::WithParamInterface<std::tuple<bool, bool>>
{
};

TEST_P(SampleZoneTest, StartsInAClearingWithAFireInSight)
{
    const auto [meadow, lowPerformance] = GetParam();
    const sample::ZoneStart zone = meadow ? sample::MEADOW_ZONE : sample::VILLAGE_ZONE;
    // The zone is a byte in the character's record, so it has to be set before the character
    // enters the world.
    server.characters[0].U8(64, zone.number);
    folder.SetOption("EnableLowPerformance", lowPerformance);
    GoToWorld();
    Settle();
    SavePicture("zone-" + std::to_string(zone.number) + (lowPerformance ? "-low" : ""));
    EXPECT_EQ(g_fViewFarDistance, lowPerformance ? 120 : 200);
    EXPECT_EQ(CountParticles(FRAME_FLAME) > 0, !lowPerformance); // which switches particles off

    constexpr int RADIUS = sample::CLEARING_RADIUS;
    // Cells beyond the circle pass by the first condition; those on its rim must be walkable too.
    for (int x = -RADIUS; x <= RADIUS; ++x)
        for (int y = -RADIUS; y <= RADIUS; ++y)
            EXPECT_TRUE(x * x + y * y > RADIUS * RADIUS || IsCellWalkable(zone.x + x, zone.y + y)) << x << ", " << y;
}

// Both zones with both performance settings, four runs in all.
INSTANTIATE_TEST_SUITE_P(Both, SampleZoneTest, testing::Combine(testing::Bool(), testing::Bool()));

TEST_F(ZoneTest, OnlyAZonePointsRingIgnoresTheParticleSwitch)
{
    GoToWorld();
    Settle();
    g_aZonePoints[0] = {.x = sample::VILLAGE_ZONE.x, .y = sample::VILLAGE_ZONE.y};
    g_nMiniMapPoints = 1;
    PlaceZonePoints();
    for (const bool particles : {false, true})
    {
        g_bEnableParticle = particles;
        g_pParticleSystem->Clear();
        // The client's own frame counter drives the loop, because the emitters take their cadence
        // from it. The particle system is not updated in between, so the counts cover everything
        // emitted in 60 frames: 12 flames are one every five frames.
        for (g_iFrameCycle = 1; g_iFrameCycle <= 60; ++g_iFrameCycle)
            UpdateZoneAmbience();
        EXPECT_EQ(CountParticles(FRAME_SIGIL), 2);
        EXPECT_EQ(CountParticles(FRAME_GLOW), particles ? 10 : 0);
        EXPECT_EQ(CountParticles(FRAME_FLAME), particles ? 12 : 0); // one torch is in view
    }
}

TEST_F(ZoneTest, EachKindOfEmitterKeepsItsCadenceAndCount)
{
    struct Case
    {
        int zone;
        Vec3 watched;
        int particles; // in ten frames
    };
    // Far above the ground, so that what is counted here does not depend on standing near an
    // emitter. Zone 13 has emitters at two watched places and accordingly gives 0 from here.
    constexpr Vec3 NOWHERE{0, 0, 900};
    constexpr Case CASES[]{
        {2, NOWHERE, 40},         {6, NOWHERE, 2},        {7, {486, 302, 25}, 6}, {8, {359, 280, 68}, 2},
        {13, {265, 266, 11}, 10}, {13, {48, 489, 21}, 2}, {13, NOWHERE, 0},       {23, {162, 216, 48}, 20},
        {23, {172, 574, 20}, 2},  {25, NOWHERE, 2},       {27, NOWHERE, 10},      {29, {134, 445, 31}, 2},
        {33, NOWHERE, 10},        {127, NOWHERE, 0},
    };
    GoToWorld();
    g_bEnableParticle = true;
    // A zone point's ring ignores the particle switch and would add to the counts.
    g_nMiniMapPoints = 0;
    for (const auto& [zone, watched, particles] : CASES)
    {
        // Only the number changes and no map is loaded, so the village's ground stays in memory
        // while the emitters of another zone run.
        g_iZone = zone;
        g_vCameraEye = watched - Vec3{0, 0, 2};
        // The eye is two units below the watched point and looks straight up, which keeps other
        // emitters out of view. The up vector has to be along x, as z is parallel to the view.
        g_pCamera->Place(g_vCameraEye, {0, 0, 1}, {1, 0, 0});
        g_pParticleSystem->Clear();
        for (g_iFrameCycle = 1; g_iFrameCycle <= 10; ++g_iFrameCycle)
        {
            UpdateZoneAmbience();
            g_pParticleSystem->Update(0, 0, {0, 0, 1});
        }
        EXPECT_EQ(std::ranges::count_if(g_pParticleSystem->Particles(), &Particle::m_bInUse), particles) << zone;
    }
}

TEST_F(ZoneTest, ABadBlockMapFailsTheLoadButAMissingLightMapDoesNot)
{
    GoToWorld();
    const sample::Bytes grid = sample::BlockMapFile(300, 200, [](int x, int y) { return x == 299 && y == 1; });
    // In turn: the last byte missing, a height of 0, a header cut short, and both sizes -1. The
    // product of the last two is 1, so checking the product alone would let them through.
    const std::pair<sample::Bytes, int> cases[]{{grid.Slice(0, grid.size() - 1), 98},
                                                {sample::Bytes(grid).U32(4, 0), 98},
                                                {grid.Slice(0, 6), 98},
                                                {sample::Bytes(grid).U32(0, -1).U32(4, -1), 99}};
    for (const auto& [file, text] : cases)
    {
        // An emptied log lets the comparison below prove that each failure writes exactly one
        // line.
        ResetErrorLog("Error.Log");
        sample::Save("Map/23Farca.blk", file);
        EXPECT_FALSE(LoadZoneMap());
        EXPECT_FALSE(IsCellWalkable(0, 0));
        EXPECT_EQ(folder.LoggedLines(), Lines{std::string(MessageText(text))});
    }

    sample::Save("Map/23Farca.blk", grid);
    std::filesystem::remove("Map/23FarcaShadow.txb");
    ASSERT_TRUE(LoadZoneMap());
    EXPECT_EQ(folder.LoggedLines().back(), "Terrain LightMap Texture Load Failed !");
    EXPECT_EQ(g_pTerrain->GetLightAt(g_pTerrain->FindGroundHit({200, 120, 500})), 0);
    EXPECT_TRUE(IsCellWalkable(299, 1));
    // Counted row by row, x = -1 in row 2 is index 2 * 300 - 1 = 599, the same as the open cell
    // (299, 1). Without a check on x itself this would come out walkable.
    EXPECT_FALSE(IsCellWalkable(-1, 2));
    // The far corner lands 74.5 from the centre on both axes although the grid is 300 by 200, so
    // each axis is scaled by its own size. Screen y runs against world y.
    EXPECT_FLOAT_EQ(MiniMapPosition(300, 200).x, 705 + 74.5f);
    EXPECT_FLOAT_EQ(MiniMapPosition(300, 200).y, 94 - 74.5f);
}

TEST_F(ZoneTest, TheFullSizeVillageHasTheSameGround)
{
    GoToWorld();
    // Taken before the files are overwritten, at a point between whole units, so that the height
    // comes from inside a triangle.
    const float height = g_pTerrain->GetGroundHeight(333.3f, 555.5f);
    sample::WriteFullSizeVillage(folder.Path());
    // The file is exactly as large as the limit, which must still load.
    EXPECT_EQ(std::filesystem::file_size("Map/23Farca.mel"), MAX_MAP_FILE_BYTES);
    ASSERT_TRUE(LoadZoneMap());
    EXPECT_NEAR(g_pTerrain->GetGroundHeight(333.3f, 555.5f), height, 0.001);
}

// The software rasteriser keeps textures and meshes on the heap too.
TEST_F(ZoneTest, LoadingZonesInTurnLeaksNothing)
{
    GoToWorld();
    size_t settled = 0;
    for (int load = 1; load <= 50; ++load)
    {
        g_iZone = (load % 2 ? sample::MEADOW_ZONE : sample::VILLAGE_ZONE).number;
        // The previous zone's textures are released by tag before the next load; otherwise they
        // could add up and look like a leak.
        g_pTextureManager->FreeTag(TEXTURE_TAG_ZONE);
        ASSERT_TRUE(LoadZoneMap());
        // By the fourth load both zones have been in memory twice, so one-time allocations are
        // done. Loads 4 and 50 are both the village, which compares like with like. Over the 46
        // loads between them, a leak of about 23 KB a load would break the limit.
        if (load == 4)
            settled = HeapInUse();
    }
    EXPECT_LT(HeapInUse(), settled + 1024 * 1024);
}

TEST_F(ZoneTest, TheFollowCameraEasesOnlyItsHeight)
{
    GoToWorld();
    g_iFrameTicks = 1;
    for (const float step : {0.5f, -0.5f})
    {
        PlaceCameraAt({0, 0, 0});
        g_vCameraTarget = {30, 40, step};
        // The height's speed grows by 0.02 of the step each frame: 0.02, then 0.04, up to 0.18.
        // The tenth move would be 0.20 and reach 1.1, so it is cut to end exactly at 1. The
        // repeated 1.0 checks that the height then stays there.
        for (const float share : {0.02f, 0.06f, 0.12f, 0.2f, 0.3f, 0.42f, 0.56f, 0.72f, 0.9f, 1.0f, 1.0f})
        {
            UpdateFollowCamera();
            EXPECT_LT(Length(g_vCameraLook - Vec3{30, 40, step * share}), 1e-5);
        }
        EXPECT_EQ(g_vCameraVelocity.z, 0);
    }
    // The eye is 80 units away at 45 degrees, 56.57 back and 56.57 up, measured from the last
    // height of -0.5.
    EXPECT_LT(Length(g_vCameraEye - Vec3{30, 40 - 56.57f, 56.06f}), 0.05);
    // The billboard's x axis points from the target back to the eye. The camera direction is not
    // normalised but carries the full distance of 80.
    EXPECT_LT(Length(TransformCoord({80, 0, 0}, g_mBillboard) + g_vCameraDir), 0.01);
}

TEST_F(ZoneTest, AfterAWarpTheCameraFliesToItsTargetAndOnLogoutItRises)
{
    GoToWorld();
    PlaceCameraAt({0, 0, 0});
    FlyCameraTo({100, 0, 0});
    int frames = 0;
    // The cap ends the loop if the flight never finishes; the check on the flag then reports it.
    for (; g_bCameraSmoothFollow && frames < 1000; ++frames)
        UpdateSmoothFollowCamera();
    EXPECT_GT(frames, 20);
    EXPECT_FALSE(g_bCameraSmoothFollow);
    EXPECT_EQ(g_vCameraLook, g_vCameraTarget);

    for (int frame = 0; frame < 60; ++frame)
        UpdateRisingCamera();
    EXPECT_NEAR(g_vCameraVelocity.z, 4.05, 0.06);
    // Over 160 units in 60 frames is more than 2.67 a frame on average, while the final speed is
    // about 4.05: the climb gathers speed.
    EXPECT_GT(g_vCameraLook.z, 160);
    // However high the eye has risen, the view still points at the target.
    EXPECT_LT(Length(g_vCameraEye + g_vCameraDir - g_vCameraTarget), 0.001);
}

} // namespace
