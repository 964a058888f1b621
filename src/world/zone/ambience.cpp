/*
 * Gives a zone its ambient effects: markers at the zone points, moving water, and flames, smoke or
 * weather from a table of emitters. Each update takes a fresh copy of the camera's frustum, which
 * IsSphereVisible then tests against, so that copy must come before anything is spawned. Timing
 * needs no state per emitter: an effect is due when the frame counter is a multiple of its period.
 * Fixed emitters spawn only when in view, while those without a place follow the own actor.
 */
#include "common/client_state.h"
#include "common/options.h"
#include "world/actors/actor.h"
#include "world/zone/ambience_presets.h"
#include "world/zone/atmosphere.h"
#include "world/zone/terrain.h"
#include "world/zone/zone.h"

#include <algorithm>

namespace
{

// One row of the table below. It is plain data with defaults, so a row need name only what differs
// from them.
struct Emitter
{
    int zone = 0;
    // Must not be 0, as IsDue divides by it.
    int period = 1; // frames
    void (*spawn)(const Vec3& pos, int count) = nullptr;
    // When empty, the effect is spawned at the own actor and the visibility test, and with it the
    // radius, is skipped.
    std::optional<Vec3> place;
    int count = 1;
    float radius = 5; // of the sphere around the place that must be in view
};

constexpr std::nullopt_t AROUND_PLAYER = std::nullopt;

// Fixes the colour so that the function fits the two parameters of Emitter::spawn; SpawnSwampLight
// does the same.
void SpawnPollen(const Vec3& pos, int count)
{
    SpawnColoredMote(pos, count, {0.5f, 0.5f, 0.1f, 0.5f});
}

void SpawnSwampLight(const Vec3& pos, int count)
{
    SpawnColoredMote(pos, count, {0.1f, 1, 0.15f, 0.3f});
}

// The rain row spawns 4 drops on each frame around the player. A flame row that stops at its place
// spawns 1 every fifth frame and is tested with a radius of 5, while the sprays spread wider and
// name 10. The whole table is scanned, so rows of a zone need not stand together, and a zone may
// have several.
constexpr Emitter EMITTERS[]{
    {2, 1, SpawnRain, AROUND_PLAYER, 4},
    {3, 5, SpawnLargeFlame, Vec3{57.79f, 436.5f, 7}},
    {3, 5, SpawnLargeFlame, Vec3{101.295f, 429.68f, 7}},
    {3, 5, SpawnLargeFlame, Vec3{215.85f, 449.25f, 2}},
    {3, 5, SpawnLargeFlame, Vec3{127.87f, 290.767f, 1}},
    {5, 5, SpawnLargeFlame, Vec3{491.1f, 306.85f, 26}},
    {6, 5, SpawnLargeFlame, Vec3{209.64f, 448.05f, 2}},
    {6, 5, SpawnLargeFlame, Vec3{157.88f, 385.32f, 0.5f}},
    {6, 5, SpawnSmallFlame, Vec3{468.676f, 276.3f, 7.2f}},
    {6, 5, SpawnLargeFlame, Vec3{454.458f, 318.23f, 7.2f}},
    {6, 10, SpawnPollen, AROUND_PLAYER, 2},
    {7, 5, SpawnLargeFlame, Vec3{431.72f, 124.09f, 3.3f}},
    {7, 5, SpawnLargeFlame, Vec3{762.82f, 76.343f, 22.56f}},
    {7, 5, SpawnLargeFlame, Vec3{485.837f, 301.797f, 25.4f}, 3},
    {8, 5, SpawnLargeFlame, Vec3{39.3f, 348.528f, 3}},
    {8, 5, SpawnLargeFlame, Vec3{147.1f, 183.924f, 21.7f}},
    {8, 5, SpawnLargeFlame, Vec3{353.42f, 294.679f, 44.4f}},
    {8, 5, SpawnLargeFlame, Vec3{374.113f, 285.677f, 44.4f}},
    {8, 5, SpawnLargeFlame, Vec3{364.697f, 264.5f, 44.4f}},
    {8, 5, SpawnLargeFlame, Vec3{344.498f, 273.5f, 44.4f}},
    {8, 5, SpawnLargeSmoke, Vec3{359, 279.663f, 67.8f}},
    {12, 5, SpawnSmallFlame, Vec3{278.336f, 168.363f, 8}},
    {12, 5, SpawnSmallFlame, Vec3{232.27f, 142.987f, 8}},
    {12, 5, SpawnSmallFlame, Vec3{228.82f, 70.3f, 7.2f}},
    {12, 5, SpawnSmallFlame, Vec3{313.52f, 37.63f, 7.2f}},
    {12, 5, SpawnSmallFlame, Vec3{343, 59, 7.2f}},
    {12, 5, SpawnSmallFlame, Vec3{362.494f, 99.723f, 7.2f}},
    {12, 5, SpawnSmallFlame, Vec3{339.99f, 144.163f, 7.2f}},
    {12, 5, SpawnLargeFlame, Vec3{183.88f, 70.118f, 1.7f}},
    {13, 5, SpawnSmoke, Vec3{356.626f, 364.917f, 19.957f}},
    {13, 5, SpawnSmoke, Vec3{47.943f, 489.365f, 21.12f}},
    {13, 1, SpawnSpray, Vec3{264.777f, 265.556f, 11}, 1, 10},
    {14, 5, SpawnLargeFlame, Vec3{161.185f, 143, 7}},
    {14, 5, SpawnLargeFlame, Vec3{133.152f, 179.632f, 7}},
    {15, 5, SpawnSmallFlame, Vec3{155.87f, 572.86f, 43}},
    {15, 5, SpawnSmallFlame, Vec3{139, 523.632f, 45}},
    {15, 5, SpawnSmallFlame, Vec3{550.46f, 113.52f, 24}},
    {15, 5, SpawnSmallFlame, Vec3{513.5f, 99.632f, 25}},
    {15, 5, SpawnLargeFlame, Vec3{554.39f, 81.334f, 12}},
    {17, 1, SpawnSpray, Vec3{342, 441, 47}, 1, 10},
    {23, 1, SpawnMist, Vec3{162, 215.75f, 48}, 2, 20},
    {23, 5, SpawnSmallFlame, Vec3{169.187f, 111.29f, 21}},
    {23, 5, SpawnSmallFlame, Vec3{194.514f, 111.274f, 21}},
    {23, 5, SpawnSmallFlame, Vec3{47.37f, 239.585f, 13.5f}},
    {23, 5, SpawnSmallFlame, Vec3{43.26f, 253.949f, 13.5f}},
    {23, 5, SpawnSmallFlame, Vec3{81.956f, 253.949f, 13.5f}},
    {23, 5, SpawnSmallFlame, Vec3{75.156f, 239.549f, 13.5f}},
    {23, 5, SpawnSmallFlame, Vec3{217.158f, 474.357f, 13.5f}},
    {23, 5, SpawnSmallFlame, Vec3{224.03f, 506.965f, 13.5f}},
    {23, 5, SpawnSmallFlame, Vec3{538.425f, 103.553f, 22}},
    {23, 5, SpawnSmallFlame, Vec3{538.427f, 76.455f, 22}},
    {23, 5, SpawnSmallFlame, Vec3{360.044f, 64.28f, 22}},
    {23, 5, SpawnSmallFlame, Vec3{360.044f, 91.42f, 22}},
    {23, 5, SpawnRisingSpin, Vec3{172.5f, 573.772f, 20}},
    {24, 1, SpawnDriftingMote, AROUND_PLAYER, 1},
    {27, 1, SpawnDriftingMote, AROUND_PLAYER, 1},
    {25, 10, SpawnSwampLight, AROUND_PLAYER, 2},
    {29, 5, SpawnSmallFlame, Vec3{94.391f, 475.957f, 24.765f}},
    {29, 5, SpawnSmallFlame, Vec3{108.555f, 475.938f, 24.765f}},
    {29, 5, SpawnLargeFlame, Vec3{542.781f, 539.947f, 1.2f}},
    {29, 5, SpawnGreenGlow, Vec3{134.367f, 470.175f, 31.095f}},
    {29, 5, SpawnGreenGlow, Vec3{134.367f, 445.076f, 31.095f}},
    {29, 5, SpawnGreenGlow, Vec3{70.079f, 470.175f, 31.095f}},
    {29, 5, SpawnGreenGlow, Vec3{70.079f, 445.076f, 31.095f}},
    {31, 5, SpawnSmallFlame, Vec3{73.95f, 34.79f, 17.5f}},
    {31, 5, SpawnSmallFlame, Vec3{146.28f, 34.54f, 17.5f}},
    {31, 5, SpawnSmallFlame, Vec3{187.59f, 75.26f, 17.5f}},
    {31, 5, SpawnSmallFlame, Vec3{187.65f, 147.77f, 17.5f}},
    {31, 5, SpawnSmallFlame, Vec3{146.31f, 186.56f, 17.5f}},
    {31, 5, SpawnSmallFlame, Vec3{74.5f, 186.73f, 17.5f}},
    {31, 5, SpawnSmallFlame, Vec3{33.62f, 147.83f, 17.5f}},
    {31, 5, SpawnSmallFlame, Vec3{33.64f, 75.43f, 17.5f}},
    {32, 5, SpawnSmallFlame, Vec3{185.24f, 339.64f, 27.5f}},
    {32, 5, SpawnSmallFlame, Vec3{181.14f, 316.245f, 28.5f}},
    {33, 1, SpawnSnowfall, AROUND_PLAYER, 1},
};

constexpr int POINT_RING_PERIOD = 30;
constexpr int POINT_SPARK_PERIOD = 6;
constexpr float POINT_RING_HEIGHT = 2.5f;
constexpr float POINT_SPARK_HEIGHT = 0.1f;
constexpr float POINT_RADIUS = 10;

// Kept between updates: a call to IsSphereVisible from elsewhere sees the planes of the last
// UpdateZoneAmbience.
FrustumPlanes g_AmbienceFrustum;

bool IsDue(int period)
{
    // With a period of 5 this holds at counts 0, 5, 10 and so on. Emitters of equal period
    // therefore fire on the same frame.
    return g_iFrameCycle % period == 0;
}

// The ring shows where to go, so it appears even with particles switched off.
void MarkZonePoint(const ZonePoint& point, float height)
{
    const Vec3 ground{static_cast<float>(point.x), static_cast<float>(point.y), height};
    // Each effect is tested and spawned at its own height above the ground, the ring 2.5 up and
    // the spark just clear of it.
    const Vec3 ring = ground + Vec3{0, 0, POINT_RING_HEIGHT};
    const Vec3 spark = ground + Vec3{0, 0, POINT_SPARK_HEIGHT};
    // The cheap timing test comes first, so on most frames the visibility is not worked out at
    // all.
    if (IsDue(POINT_RING_PERIOD) && IsSphereVisible(ring, POINT_RADIUS))
        SpawnZonePointRing(ring);
    if (IsDue(POINT_SPARK_PERIOD) && g_bEnableParticle && IsSphereVisible(spark, POINT_RADIUS))
        SpawnZonePointSpark(spark);
}

void RunEmitter(const Emitter& emitter)
{
    if (emitter.place)
    {
        if (IsSphereVisible(*emitter.place, emitter.radius))
            emitter.spawn(*emitter.place, emitter.count);
    }
    else if (const Actor* own = OwnActor())
        emitter.spawn(own->m_vRenderPos, emitter.count);
}

} // namespace

bool IsSphereVisible(const Vec3& centre, float radius)
{
    // Unlike in FrustumPlanes::Touches, a sphere that only touches a side is visible.
    const auto reaches = [&](const Plane& side) { return side.DistanceTo(centre) >= -radius; };
    // The sides face inwards, so a negative distance lies outside. With a radius of 5, a centre 5
    // outside still counts and one 5.1 outside does not. Testing side by side is generous near the
    // frustum's corners: a sphere may pass though it is just out of view, which costs a few
    // particles but never loses a visible one. The distance to the eye is checked as well.
    return WithinDistance(centre, radius, g_vCameraEye, g_fViewFarDistance) &&
           std::ranges::all_of(g_AmbienceFrustum.planes, reaches);
}

void UpdateZoneAmbience()
{
    // Must come first, since the markers and the emitters below are tested against it.
    g_AmbienceFrustum = g_pCamera->Frustum();
    // The heights are matched to the points by position alone, so both must keep the same order
    // and there must be a height for each point.
    for (size_t i = 0; const ZonePoint& point : ZonePoints())
        MarkZonePoint(point, g_afZonePointHeight[i++]);
    // Stands before the particle check, so the water keeps moving with particles switched off.
    AnimateZoneWater();
    if (!g_bEnableParticle)
        return;
    // The zone is compared first, so the timing is worked out only for the current zone's rows.
    for (const Emitter& emitter : EMITTERS)
        if (emitter.zone == g_iZone && IsDue(emitter.period))
            RunEmitter(emitter);
}
