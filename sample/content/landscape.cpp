/*
 * Works out a zone's ground from its plan and answers questions about any point on it. The
 * constructor surveys each tile corner once, storing its height and its distances to shore and
 * road; Between then interpolates in that grid, and Slope and SurfaceAt build on the interpolated
 * values. IsTerrace asks the plan itself instead. The plan and the grid are not changed after
 * construction.
 */
#include "sample/content/landscape.h"

#include <algorithm>
#include <cmath>

namespace sample
{
namespace
{

// Both ends of a row have a corner, so 76 tiles need 77.
constexpr int CORNERS_PER_SIDE = TILES_PER_ZONE_SIDE + 1;
constexpr double HILL_HEIGHT = 20;
constexpr double RIM_HEIGHT = 26;
constexpr double TERRACE_BANK_WIDTH = 26;
constexpr double LAKE_DEPTH = 4;
constexpr double BEACH_WIDTH = 4;

double Dot(Xy a, Xy b)
{
    return a.x * b.x + a.y * b.y;
}

// A bank grows steeper away from the water, so that it meets land of any height.
double BankHeight(const Lake& lake, double distance)
{
    // At distance 20 this adds 2.4 to the straight slope. Under water it adds nothing, and the bed
    // sinks evenly until it is LAKE_DEPTH below the level.
    const double steepening = distance > 0 ? 0.006 * distance * distance : 0;
    return lake.level + std::max(-LAKE_DEPTH, distance * lake.bankSlope + steepening);
}

} // namespace

double Distance(Xy a, Xy b)
{
    return std::sqrt(Dot(a - b, a - b));
}

double EdgeDistance(Xy at)
{
    return std::min({at.x, at.y, ZONE_SIDE - at.x, ZONE_SIDE - at.y});
}

double Band::DistanceTo(Xy point) const
{
    // Starting from the first point lets a band of a single point work as a disc. The list must
    // not be empty.
    double nearest = Distance(point, points.front());
    for (size_t n = 1; n < points.size(); ++n)
    {
        const Xy leg = points[n] - points[n - 1];
        // The clamp keeps the nearest spot on the leg instead of on the endless line through it.
        // Neighbouring points must differ, since the leg's squared length is the divisor.
        const double along = std::clamp(Dot(point - points[n - 1], leg) / Dot(leg, leg), 0.0, 1.0);
        nearest = std::min(nearest, Distance(point, points[n - 1] + leg * along));
    }
    return nearest - radius;
}

Landscape::Landscape(LandPlan plan) : m_plan(std::move(plan))
{
    // Between computes its index from this order, row by row.
    for (int row = 0; row < CORNERS_PER_SIDE; ++row)
        for (int column = 0; column < CORNERS_PER_SIDE; ++column)
            m_corners.push_back(Survey(Xy{1.0 * column, 1.0 * row} * TILE_SIDE));
}

Landscape::Corner Landscape::Survey(Xy at) const
{
    const double hills = HILL_HEIGHT * Ramp(Noise(at.x / 70, at.y / 70, 256, 2), 0.3, 0.9);
    const double rim = RIM_HEIGHT * Ramp(EdgeDistance(at), 50, 0);
    // ZONE_SIDE stands for "far away" where the plan has no lake or road; the loops below only
    // lower it.
    Corner corner{m_plan.baseHeight + hills + rim, ZONE_SIDE, ZONE_SIDE};

    for (const auto& [area, height] : m_plan.terraces)
        corner.height = std::lerp(height, corner.height, Ramp(area.DistanceTo(at), 0, TERRACE_BANK_WIDTH));
    // Lakes come after the terraces and can only lower the ground, so water also cuts into a
    // terrace that it overlaps.
    for (const Lake& lake : m_plan.lakes)
    {
        // The shore only ever wanders inward, which keeps it under the client's water.
        const double distance = lake.water.DistanceTo(at) + 3 * Noise(at.x / 14, at.y / 14);
        corner.height = std::min(corner.height, BankHeight(lake, distance));
        corner.shoreDistance = std::min(corner.shoreDistance, distance);
    }
    for (const Band& road : m_plan.roads)
        corner.roadDistance = std::min(corner.roadDistance, road.DistanceTo(at));
    return corner;
}

double Landscape::Between(double Corner::*value, Xy at) const
{
    const Xy tiles = at * (1.0 / TILE_SIDE);
    // The clamp gives points on the far edge to the last tile: x = 608 is column 75 with u = 1.
    const int column = std::clamp(static_cast<int>(tiles.x), 0, TILES_PER_ZONE_SIDE - 1);
    const int row = std::clamp(static_cast<int>(tiles.y), 0, TILES_PER_ZONE_SIDE - 1);
    const auto corner = [&](int x, int y) { return m_corners[(row + y) * CORNERS_PER_SIDE + column + x].*value; };

    const double u = tiles.x - column;
    const double v = tiles.y - row;
    // The diagonal splits the tile into two triangles, and the weights of the three corners add up
    // to 1. With u = 0.25 and v = 0.5 they are 0.25, 0.25 and 0.5.
    if (u + v <= 1)
        return corner(0, 0) * (1 - u - v) + corner(1, 0) * u + corner(0, 1) * v;
    return corner(1, 1) * (u + v - 1) + corner(1, 0) * (1 - v) + corner(0, 1) * (1 - u);
}

Xy Landscape::Slope(Xy at) const
{
    // Half a tile to either side makes a span of one tile, hence the divisor.
    const auto riseAlong = [&](Xy step) { return (Height(at + step) - Height(at - step)) / TILE_SIDE; };
    return {riseAlong({TILE_SIDE / 2.0, 0}), riseAlong({0, TILE_SIDE / 2.0})};
}

bool Landscape::IsTerrace(Xy at) const
{
    return std::ranges::any_of(m_plan.terraces,
                               [&](const Terrace& terrace) { return terrace.area.DistanceTo(at) < 0; });
}

Surface Landscape::SurfaceAt(Xy at) const
{
    // Sand is tested first, so a road that reaches the water ends in beach. Lake beds are sand
    // too, their distance being negative.
    if (ShoreDistance(at) < BEACH_WIDTH)
        return SURFACE_SAND;
    return RoadDistance(at) < 0 ? m_plan.roadSurface : SURFACE_MEADOW;
}

} // namespace sample
