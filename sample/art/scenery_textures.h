// The textures of the ground, of what stands on it, and of water.
#pragma once

#include "sample/art/canvas.h"

#include <functional>

namespace sample
{

// The texture slots of every zone.
enum Surface
{
    // The client clamps texture coordinates, so the ground is made of tiles from these sheets. The meadow's tiles
    // differ in their flowers. In the other sheets a tile's number tells which of its corners are not grass: 1 for the
    // first corner, 2 for the next along u, 4 for the next along v, 8 for the last.
    SURFACE_MEADOW,
    SURFACE_EARTH,
    SURFACE_COBBLES,
    SURFACE_SAND,

    SURFACE_BARK,
    SURFACE_ROCK,
    SURFACE_MASONRY,
    SURFACE_WALL,
    SURFACE_DOOR_WALL,
    SURFACE_ROOF,

    // These have holes.
    SURFACE_LEAVES,
    SURFACE_BLOSSOM,
    SURFACE_NEEDLES,
    SURFACE_FLOWERS,
    SURFACE_REEDS,
    SURFACE_COUNT,
};

constexpr int TILES_PER_SHEET_SIDE = 4;
constexpr int TILE_PIXELS = 128;

// File names without an extension, by slot.
std::vector<std::string> SurfaceNames();

void WriteSceneryTextures(const std::filesystem::path& folder);

// A square image whose colours are a function of the pixel.
Image Paint(int side, const std::function<Rgba(int, int)>& colourAt);
Rgba ColourOf(std::uint32_t pixel);

// 0 up to one end, 1 from the other, and a smooth step between.
double Ramp(double value, double from, double to);

} // namespace sample
