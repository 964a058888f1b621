// The lie of a zone's land, worked out from a short plan.
#pragma once

#include "sample/art/scenery_textures.h"

namespace sample
{

// In world units. Zones are square.
constexpr int ZONE_SIDE = 608;
constexpr int TILE_SIDE = 8;
constexpr int TILES_PER_ZONE_SIDE = ZONE_SIDE / TILE_SIDE;

double Distance(Xy a, Xy b);

// Everything within the radius of a line through the points.
struct Band
{
    std::vector<Xy> points;
    double radius = 0;

    // Negative inside.
    double DistanceTo(Xy point) const;
};

// It must lie within the squares in which the client draws the zone's water, and have their level.
struct Lake
{
    Band water;
    double level = 0;
    double bankSlope = 0;
};

// Level ground on which nothing grows wild.
struct Terrace
{
    Band area;
    double height = 0;
};

struct LandPlan
{
    double baseHeight = 0; // the hills rise from here
    Surface roadSurface = SURFACE_EARTH;
    std::vector<Lake> lakes;
    std::vector<Terrace> terraces;
    std::vector<Band> roads;
};

class Landscape
{
public:
    explicit Landscape(LandPlan plan);

    // These three are linear over each half of a tile, as the floor is.
    double Height(Xy at) const { return Between(&Corner::height, at); }
    double ShoreDistance(Xy at) const { return Between(&Corner::shoreDistance, at); }
    double RoadDistance(Xy at) const { return Between(&Corner::roadDistance, at); }

    // The rise per unit along x and y.
    Xy Slope(Xy at) const;
    bool IsTerrace(Xy at) const;
    Surface SurfaceAt(Xy at) const;

private:
    struct Corner
    {
        double height = 0;
        double shoreDistance = 0;
        double roadDistance = 0;
    };

    Corner Survey(Xy at) const;
    double Between(double Corner::*value, Xy at) const;

    LandPlan m_plan;
    std::vector<Corner> m_corners;
};

// How far inside the zone's edge a point lies.
double EdgeDistance(Xy at);

} // namespace sample
