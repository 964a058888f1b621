#include "sample/content/zone_files.h"

#include <algorithm>
#include <cmath>

namespace sample
{
namespace
{

constexpr int TILES_PER_CHUNK_SIDE = 4;
constexpr int PICTURE_SIDE = 512; // of the light map and of the minimap's texture
constexpr double BLOCKED_EDGE = 26;
constexpr Rgba SHADE{0.42, 0.48, 0.66};

// Where the shadow of a point one unit above the ground falls; it matches the client's light.
constexpr Xy SHADOW_STEP{-0.4, 0.4};

struct Tile
{
    Surface sheet = SURFACE_MEADOW;
    int number = 0;
};

// A tile's v runs down, against y, so that its picture stands upright before the camera.
Tile ChooseTile(const Landscape& land, Xy origin)
{
    Tile tile;
    for (int corner = 0; corner < 4; ++corner)
    {
        const Surface surface = land.SurfaceAt(origin + Xy{1.0 * (corner & 1), 1.0 - (corner >> 1)} * TILE_SIDE);
        if (surface != SURFACE_MEADOW)
            tile = {std::max(tile.sheet, surface), tile.number | 1 << corner};
    }
    if (tile.sheet == SURFACE_MEADOW)
        tile.number = static_cast<int>(Noise(origin.x, origin.y, ZONE_SIDE) * 1000) % 16;
    return tile;
}

// It stays a pixel inside the tile, which keeps filtering away from its neighbours in the sheet.
float SheetCoordinate(int tile, double share)
{
    return static_cast<float>((tile * TILE_PIXELS + std::lerp(1.0, TILE_PIXELS - 1.0, share)) /
                              (TILES_PER_SHEET_SIDE * TILE_PIXELS));
}

void AddTile(MapChunk& chunk, const Landscape& land, Xy origin, int number, int cuts)
{
    const auto vertexAt = [&](int column, int row) -> MapVertex
    {
        const Xy share{1.0 * column / cuts, 1.0 * row / cuts};
        const Xy at = origin + share * TILE_SIDE;
        return {.x = float(at.x),
                .y = float(at.y),
                .z = float(land.Height(at)),
                .u = SheetCoordinate(number % TILES_PER_SHEET_SIDE, share.x),
                .v = SheetCoordinate(number / TILES_PER_SHEET_SIDE, 1 - share.y),
                .lightU = float(at.x / ZONE_SIDE),
                .lightV = float(at.y / ZONE_SIDE)};
    };
    chunk.AddSheet(cuts, cuts, vertexAt);
}

// The first few tiles are cut once more each way than the others.
Bytes Geometry(const Landscape& land, const Scenery& scenery, int cuts, int finerTiles)
{
    std::map<std::tuple<int, int, Surface>, MapChunk> floor;
    for (int row = 0; row < TILES_PER_ZONE_SIDE; ++row)
    {
        for (int column = 0; column < TILES_PER_ZONE_SIDE; ++column)
        {
            const Xy origin = Xy{1.0 * column, 1.0 * row} * TILE_SIDE;
            const auto [sheet, number] = ChooseTile(land, origin);
            MapChunk& chunk = floor[{row / TILES_PER_CHUNK_SIDE, column / TILES_PER_CHUNK_SIDE, sheet}];
            chunk.texture = sheet;
            AddTile(chunk, land, origin, number, finerTiles-- > 0 ? cuts + 1 : cuts);
        }
    }

    MapFile map{.textures = SurfaceNames(), .objects = scenery.Chunks()};
    for (auto& [place, chunk] : floor)
        map.floor.push_back(std::move(chunk));
    return GeometryFile(map);
}

// From 0 on ground that faces the sun to 1 on ground that faces well away from it.
double HillShade(const Landscape& land, Xy at)
{
    const Xy slope = land.Slope(at);
    return Ramp(slope.x - slope.y, -0.25, 1);
}

Rgba Times(const Rgba& a, const Rgba& b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}

// The marks are drawn in world units, y down, and laid over the ground's colour.
Image MapPicture(int side, const std::function<void(Canvas&)>& drawMarks,
                 const std::function<Rgba(Xy at, const Rgba& mark)>& colourAt)
{
    const double unitsPerPixel = 1.0 * ZONE_SIDE / side;
    Canvas canvas(side, side);
    const auto scope = canvas.At({}, 0, Xy{1, 1} * (1 / unitsPerPixel));
    drawMarks(canvas);
    const Image marks = canvas.Pixels();
    return Paint(side,
                 [&](int x, int y) {
                     return colourAt(Xy{x + 0.5, y + 0.5} * unitsPerPixel, ColourOf(marks.At(x, y)));
                 });
}

} // namespace

Bytes ZoneGeometry(const Landscape& land, const Scenery& scenery)
{
    return Geometry(land, scenery, 1, 0);
}

Bytes ZoneGeometryOfSize(const Landscape& land, const Scenery& scenery, size_t bytes)
{
    // From two cuts to three, a tile gains 7 vertices and 10 triangles.
    constexpr size_t GROWTH = 7 * 40 + 10 * 32;
    const size_t room = bytes - Geometry(land, scenery, 2, 0).size();
    Bytes file = Geometry(land, scenery, 2, static_cast<int>(room / GROWTH));
    file.resize(bytes);
    return file;
}

Bytes ZoneBlockMap(const Landscape& land, const Scenery& scenery)
{
    Canvas canvas(ZONE_SIDE, ZONE_SIDE);
    for (const Footprint& footprint : scenery.Footprints())
        canvas.Circle(footprint.centre + Xy{0.5, 0.5}, footprint.blockedRadius).Fill(INK);
    const Image taken = canvas.Pixels();

    const auto isWalkable = [&](int x, int y)
    {
        const Xy at{1.0 * x, 1.0 * y};
        return ColourOf(taken.At(x, y)).a < 0.5 && land.ShoreDistance(at) > 1 && EdgeDistance(at) > BLOCKED_EDGE;
    };
    return BlockMapFile(ZONE_SIDE, ZONE_SIDE, isWalkable);
}

// Besides shadows it carries broad patches of colour, which hide the tiles' repeat, and the blue of deep water.
Image ZoneLightMap(const Landscape& land, const Scenery& scenery)
{
    const auto drawShadows = [&](Canvas& canvas)
    {
        for (const Footprint& footprint : scenery.Footprints())
        {
            const Xy centre = footprint.centre + SHADOW_STEP * footprint.height;
            const double radius = footprint.radius * 1.25;
            canvas.Circle(centre, radius).FillRadial(centre, radius, {{0.55, INK.WithAlpha(0.7)}, {1, CLEAR}});
        }
    };
    const auto colourAt = [&](Xy at, const Rgba& shadow)
    {
        const double dapple = Ramp(Noise(at.x / 17, at.y / 17, 256, 2), 0.4, 0.85);
        const double depth = -land.ShoreDistance(at);
        const Rgba light = WHITE.Mixed({0.8, 0.9, 0.9}, dapple).Mixed({0.55, 0.95, 1}, Ramp(depth, -1.5, 3));
        const double shade = std::max(shadow.a, 0.7 * HillShade(land, at));
        return Times(light.Mixed({0.3, 0.75, 1}, Ramp(depth, 2, 14)), WHITE.Mixed(SHADE, shade));
    };
    return MapPicture(PICTURE_SIDE, drawShadows, colourAt);
}

Image ZoneMiniMap(const Landscape& land, const Scenery& scenery, int side)
{
    const auto drawFootprints = [&](Canvas& canvas)
    {
        for (const Footprint& footprint : scenery.Footprints())
            canvas.Circle(footprint.centre, footprint.radius * 0.9).Fill(footprint.colour);
        canvas.Rectangle({0, 0, ZONE_SIDE, ZONE_SIDE}).Stroke(BRONZE, 16);
    };
    const auto colourAt = [&](Xy at, const Rgba& mark)
    {
        const double shore = land.ShoreDistance(at);
        const Rgba ground = LEAF.Mixed(SAND, 0.25)
                                .Darker(0.3 * HillShade(land, at))
                                .Mixed(SAND.Lighter(0.2), Ramp(std::min(land.RoadDistance(at), shore - 4), 2, -1));
        return ground.Mixed(SKY.Mixed(AZURE, Ramp(shore, 0, -14)), Ramp(shore, 1, -1)).Mixed(mark.WithAlpha(1), mark.a);
    };

    // North is up.
    const Image map = MapPicture(side, drawFootprints, colourAt);
    return Paint(PICTURE_SIDE,
                 [&](int x, int y) { return ColourOf(map.At(std::min(x, side - 1), std::max(side - 1 - y, 0))); });
}

} // namespace sample
