/*
 * Keeps the water layout of the zones and drives the two water surfaces with it. SetupZoneWater
 * builds the current zone's grid, AnimateZoneWater advances it and DrawZoneWater draws it at the
 * listed positions. They look the zone up from g_iZone on each call, so SetupZoneWater must run
 * again after the zone changes; until then the grid and its extents belong to an earlier zone. The
 * surface that a zone uses must exist before its water is set up.
 */
#include "common/options.h"
#include "world/zone/atmosphere.h"
#include "world/zone/water.h"
#include "world/zone/zone.h"

#include <algorithm>

namespace
{

// A zone has one grid, which is drawn at each of its positions in turn.
struct ZoneWater
{
    // Compared with g_iZone in a search, so the table may skip the zones that have no water.
    int zone = 0;
    WaterShape shape;
    // Refers to one of the arrays below without copying it, so that array must live as long as the
    // table.
    std::span<const Vec3> positions;
};

constexpr Vec3 WATER_2[]{{541, 350, 27.8f}, {567, 526, 43}};
// Neighbours lie one grid apart: cells of 62 by 55 make a grid of 124 by 110, which is the step
// from 63 to 187 and from 55 to 165. Changing the cell size or GRID_CELLS without moving these
// would open gaps or overlaps.
constexpr Vec3 WATER_5[]{{63, 55, -18},  {63, 165, -18},  {63, 275, -18},  {63, 385, -18},
                         {187, 55, -18}, {187, 165, -18}, {187, 275, -18}, {187, 385, -18}};
constexpr Vec3 WATER_6[]{{75, 180, -12}, {234, 348, -17}, {384, 348, -17}};
constexpr Vec3 WATER_11[]{{181, 250, -8.5f}, {192, 50, -8.5f}};
constexpr Vec3 WATER_16[]{{160, 141, -5.5f}, {54, 247, -5.5f},  {160, 247, -5.5f}, {266, 247, -5.5f},
                          {372, 247, -5.5f}, {478, 247, -5.5f}, {54, 353, -5.5f},  {160, 353, -5.5f},
                          {266, 353, -5.5f}, {372, 353, -5.5f}, {478, 353, -5.5f}};
constexpr Vec3 WATER_17[]{{76, 55, -7.5f},   {76, 166, -7.5f}, {227, 55, -7.5f}, {378, 55, -7.5f},
                          {378, 166, -7.5f}, {529, 55, -7.5f}, {529, 166, -7.5f}};
constexpr Vec3 WATER_18[]{{226, 62, -8.5f}, {226, 186, -8.5f}, {226, 310, -8.5f}, {226, 434, -8.5f}, {226, 558, -8.5f},
                          {326, 62, -8.5f}, {326, 186, -8.5f}, {326, 310, -8.5f}, {326, 434, -8.5f}, {326, 558, -8.5f}};
constexpr Vec3 WATER_19[]{{75, 91, -4}};
constexpr Vec3 WATER_20[]{{307, 189, -10.8f}, {307, 310, -10.8f}, {428, 189, -10.8f}, {428, 310, -10.8f},
                          {186, 68, -9},      {186, 189, -9},     {186, 310, -9},     {307, 68, -9}};
constexpr Vec3 WATER_21[]{
    {112, 28, -10.8f}, {217, 28, -10.8f}, {322, 28, -10.8f}, {427, 28, -10.8f}, {532, 28, -10.8f}};
constexpr Vec3 WATER_22[]{{34.5f, 349, -13.5f}, {34.5f, 416, -13.5f}};
constexpr Vec3 WATER_23[]{{179, 210, 14},    {235, 335, -5.5f}, {352, 218, -5.5f}, {352, 335, -5.5f},
                          {352, 452, -5.5f}, {469, 218, -5.5f}, {469, 335, -5.5f}, {469, 452, -5.5f}};
constexpr Vec3 WATER_25[]{{57, 55, -5.5f},   {57, 166, -5.5f},  {57, 277, -5.5f},  {168, 55, -5.5f},
                          {168, 166, -5.5f}, {168, 277, -5.5f}, {279, 135, -5.5f}, {390, 135, -5.5f},
                          {118, 465, -5.5f}, {291, 408, -5.5f}, {402, 408, -5.5f}};
constexpr Vec3 WATER_28[]{{78, 54, -8}, {78, 155, -8}, {121, 422, -6.5f}, {121, 523, -6.5f}, {222, 523, -6.5f}};
constexpr Vec3 WATER_29[]{{468, 517, -4.5f}};
constexpr Vec3 WATER_30[]{{221, 273, -30.4f}, {342, 273, -30.4f}, {221, 394, -30.4f}, {342, 394, -30.4f}};
// The step is 103, twice the cell size of 51.5. The lattice has holes, such as at (155, 361),
// where no water is drawn.
constexpr Vec3 WATER_32[]{{52, 52, -7.2f},   {52, 155, -7.2f},  {52, 258, -7.2f},  {52, 361, -7.2f},  {52, 464, -7.2f},
                          {52, 567, -7.2f},  {155, 52, -7.2f},  {155, 155, -7.2f}, {155, 258, -7.2f}, {155, 464, -7.2f},
                          {155, 567, -7.2f}, {258, 52, -7.2f},  {258, 464, -7.2f}, {258, 567, -7.2f}, {361, 52, -7.2f},
                          {361, 155, -7.2f}, {361, 567, -7.2f}, {464, 52, -7.2f},  {464, 155, -7.2f}, {464, 258, -7.2f},
                          {464, 464, -7.2f}, {464, 567, -7.2f}, {567, 52, -7.2f},  {567, 155, -7.2f}, {567, 258, -7.2f},
                          {567, 361, -7.2f}, {567, 464, -7.2f}, {567, 567, -7.2f}};

// After the zone come cell size, wave height, wave speed and colour. Zones 23, 25 and 28 have
// neither height nor speed, so their surface stays flat while Animate still cycles the texture
// frames.
constexpr ZoneWater ZONE_WATERS[]{
    {2, {{57.5f, 57.5f}, 0.2f, 0.2f, {0.3f, 0.5f, 0.65f, 1}}, WATER_2},
    {5, {{62, 55}, 0.6f, 0.3f, {0.3f, 0.5f, 0.65f, 1}}, WATER_5},
    {6, {{75, 102}, 0.3f, 0.2f, {0.25f, 0.5f, 0.6f, 1}}, WATER_6},
    {11, {{50.5f, 50.5f}, 0.1f, 0.1f, {0.2f, 0.27f, 0.51f, 1}}, WATER_11},
    {16, {{53, 53}, 0.4f, 0.25f, {0.3f, 0.55f, 0.65f, 1}}, WATER_16},
    {17, {{75.5f, 55.5f}, 0.5f, 0.25f, {0.278f, 0.302f, 0.447f, 1}}, WATER_17},
    {18, {{50, 62}, 0.4f, 0.25f, {0.15f, 0.27f, 0.35f, 1}}, WATER_18},
    {19, {{30.5f, 30.5f}, 0.2f, 0.05f, {0.25f, 0.4f, 0.6f, 1}}, WATER_19},
    {20, {{60.5f, 60.5f}, 0.2f, 0.25f, {0.2f, 0.5f, 0.6f, 1}}, WATER_20},
    {21, {{52.5f, 27.5f}, 0.4f, 0.25f, {0.2f, 0.5f, 0.6f, 1}}, WATER_21},
    {22, {{33.5f, 33.5f}, 0.4f, 0.25f, {0.2f, 0.5f, 0.6f, 1}}, WATER_22},
    {23, {{58.5f, 58.5f}, 0, 0, {0.15f, 0.27f, 0.35f, 1}}, WATER_23},
    {25, {{55.5f, 55.5f}, 0, 0, {0.5f, 0.5f, 0.5f, 1}}, WATER_25},
    {28, {{50.5f, 50.5f}, 0, 0, {0.1f, 0.2f, 0.15f, 1}}, WATER_28},
    {29, {{50.5f, 50.5f}, 0.5f, 0.1f, {0.15f, 0.25f, 0.35f, 1}}, WATER_29},
    {30, {{60.5f, 60.5f}, 0.4f, 0.25f, {0.15f, 0.2f, 0.3f, 1}}, WATER_30},
    {32, {{51.5f, 51.5f}, 0.4f, 0.25f, {0.15f, 0.2f, 0.3f, 1}}, WATER_32},
};

constexpr int SWAMP_ZONE = 25;
// Two cells a side give 9 vertices. The wave's phase then differs by half a turn between
// neighbours along a side, so one rises as the other sinks.
constexpr int GRID_CELLS = 2;

// Added to the grid's longer half-side, to take in its corners.
constexpr float VISIBILITY_MARGIN = 20;

// Of the grid that was built last.
float g_fWaterExtentX = 0;
float g_fWaterExtentY = 0;

// Null in a zone without water, and while water is switched off.
const ZoneWater* CurrentWater()
{
    // Without a matching row the search returns the end of the table, which must not be
    // dereferenced, so the callers get null instead.
    const ZoneWater* water = std::ranges::find(ZONE_WATERS, g_iZone, &ZoneWater::zone);
    return g_bEnableWave && water != std::end(ZONE_WATERS) ? water : nullptr;
}

WaterSurface& CurrentSurface()
{
    // Setup, animation and drawing all choose through here, so the surface that was built is also
    // the one that is animated and drawn.
    return g_iZone == SWAMP_ZONE ? *g_pSwamp : *g_pWater;
}

} // namespace

void SetupZoneWater()
{
    const ZoneWater* water = CurrentWater();
    if (!water)
        return;
    g_fWaterExtentX = GRID_CELLS * water->shape.cellSize.x;
    g_fWaterExtentY = GRID_CELLS * water->shape.cellSize.y;
    CurrentSurface().BuildMesh(GRID_CELLS, water->shape);
}

void AnimateZoneWater()
{
    // One step per call, however many positions the zone has, since the copies share one surface
    // and move in unison.
    if (CurrentWater())
        CurrentSurface().Animate();
}

void DrawZoneWater()
{
    const ZoneWater* water = CurrentWater();
    if (!water)
        return;
    const float radius = std::max(g_fWaterExtentX, g_fWaterExtentY) / 2 + VISIBILITY_MARGIN;
    // Draw tests the surface's own frustum and radius as well, so a position has to pass both
    // tests to appear.
    for (const Vec3& position : water->positions)
        if (IsSphereVisible(position, radius))
            CurrentSurface().Draw(position);
}
