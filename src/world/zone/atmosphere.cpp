/*
 * Turns the current zone number into fog and light. A constant row is chosen for the zone, its
 * values are copied into the globals shared through atmosphere.h, and the device then gets its fog
 * from those globals. The zone number and the low-performance switch are read once per call, so
 * changing either has no effect here until ApplyZoneAtmosphere runs again.
 */
#include "world/zone/atmosphere.h"

#include "common/options.h"
#include "render/render_device.h"
#include "world/zone/zone.h"

namespace
{

struct FogRange
{
    float start = 0;
    float end = 0;
};

struct Atmosphere
{
    // Rows are filled by position, and this range comes first. In each row it starts and ends
    // nearer than the normal one: HAZE is fully fogged at 70 instead of 100.
    FogRange lowPerformanceFog;
    FogRange fog;
    u32 fogColour = 0;
    u32 terrainAmbient = 0;
    Colour diffuse;
    Colour ambient;
};

// clang-format off
constexpr Atmosphere HAZE     {{ 40,  70}, { 60, 100}, 0xFFF0F0F0, 0xFFFFFFFF, {1.0f, 1.0f,  1.0f,  1}, {0.6f, 0.6f,  0.6f, 1}};
constexpr Atmosphere EMBERS   {{100, 120}, {180, 200}, 0xFF8C1414, 0xFFC87878, {1.0f, 0.8f,  0.8f,  1}, {0.8f, 0.6f,  0.6f, 1}};
constexpr Atmosphere OVERCAST {{ 60, 120}, {100, 200}, 0xFFF0F0F0, 0xFFD2D2D2, {1.0f, 1.0f,  1.0f,  1}, {0.6f, 0.6f,  0.6f, 1}};
constexpr Atmosphere POLLEN   {{ 45, 120}, { 70, 160}, 0xFFC8C832, 0xFFC8C832, {0.8f, 0.8f,  0.5f,  1}, {0.5f, 0.5f,  0.2f, 1}};
constexpr Atmosphere MILD     {{120, 160}, {160, 200}, 0xFFF0F0F0, 0xFFC8C8C8, {0.9f, 0.9f,  0.9f,  1}, {0.7f, 0.7f,  0.7f, 1}};
constexpr Atmosphere DESERT   {{ 80, 150}, {120, 200}, 0xFFC8C887, 0xFFB4B482, {1.0f, 1.0f,  0.8f,  1}, {0.9f, 0.9f,  0.7f, 1}};
constexpr Atmosphere SWAMP    {{ 70, 120}, {100, 160}, 0xFF506E46, 0xFF1E501E, {0.5f, 0.65f, 0.5f,  1}, {0.3f, 0.5f,  0.3f, 1}};
constexpr Atmosphere MIST     {{ 15, 120}, { 20, 160}, 0xFF55694B, 0xFF5A825A, {0.5f, 0.7f,  0.5f,  1}, {0.4f, 0.55f, 0.4f, 1}};
constexpr Atmosphere DUNGEON  {{120, 160}, {200, 230}, 0xFF000000, 0xFF828282, {0.6f, 0.6f,  0.75f, 1}, {0.5f, 0.5f,  0.7f, 1}};
constexpr Atmosphere DAYLIGHT {{ 90, 120}, {160, 200}, 0xFFF0F0F0, 0xFFD2D2D2, {1.0f, 1.0f,  1.0f,  1}, {0.6f, 0.6f,  0.6f, 1}};
// clang-format on

const Atmosphere& AtmosphereOf(int zone)
{
    switch (zone)
    {
    case 0: return HAZE;
    case 1:
    case 9: return EMBERS;
    case 2: return OVERCAST;
    case 6: return POLLEN;
    case 10:
    case 26: return MILD;
    case 24:
    case 27: return DESERT;
    case 25: return SWAMP;
    case 28: return MIST;
    case 31: return DUNGEON;
    // A zone without a case is told apart by its file name: an empty one gives MILD, any other
    // DAYLIGHT.
    default: return ZoneInfoOf(zone).fileName.empty() ? MILD : DAYLIGHT;
    }
}

} // namespace

void ApplyZoneAtmosphere()
{
    const Atmosphere& atmosphere = AtmosphereOf(g_iZone);
    const FogRange& fog = g_bEnableLowPerformance ? atmosphere.lowPerformanceFog : atmosphere.fog;
    g_fFogStart = fog.start;
    g_fViewFarDistance = fog.end;
    g_dwFogColour = atmosphere.fogColour;
    g_dwTerrainAmbient = atmosphere.terrainAmbient;
    // The whole material is replaced, so fields not named here fall back to their defaults.
    g_ZoneMaterial = {.diffuse = atmosphere.diffuse, .ambient = atmosphere.ambient};
    g_pDevice->SetFog({.colour = g_dwFogColour, .start = g_fFogStart, .end = g_fViewFarDistance});
    g_bZoneFog = true;
}
