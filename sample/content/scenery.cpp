/*
 * Builds the zone's models out of textured sheets and notes the ground each one covers. A model's
 * method calls Begin, which records the footprint and sets the foot and a random turn; Lathe,
 * Panel, Crown and Building then place their vertices relative to that foot, in the chunk for its
 * square and surface. One seeded Dice serves the whole object, so an extra model or a changed
 * order alters what is rolled for the later ones. GrowWild keeps clear of the footprints recorded
 * so far, so models with fixed places belong before it.
 */
#include "sample/content/scenery.h"

#include <algorithm>
#include <cmath>

namespace sample
{
namespace
{

// A model goes by its foot, so it may reach over the border of its square without being split.
constexpr int CHUNK_SIDE = 48;

// Models reach this far into the ground, so that they stand on slopes too.
constexpr double ROOT = -2;

Xy Toward(double radians)
{
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

void Scenery::Tree(Xy at, Surface foliage)
{
    const double radius = m_dice.Between(6, 8);
    // The crown's middle. Its ball thus starts 4 above the ground, whatever the radius.
    const double height = radius + 4;
    Begin({at, 2, radius, height, foliage == SURFACE_LEAVES ? MOSS : ROSE});
    Lathe(SURFACE_BARK, 6, {{0.6, height}, {0.9, 1.5}, {2, ROOT}});
    Crown(foliage, height, radius, 17);
}

void Scenery::Fir(Xy at)
{
    const double size = m_dice.Between(0.85, 1.25);
    Begin({at, 2.5, 6 * size, 8 * size, MOSS.Darker(0.25)});
    Lathe(SURFACE_BARK, 5, {{0.7, 8}, {1.2, ROOT}});
    // Three cones, each narrower and higher, that overlap to hide the gaps. At size 1 the lowest
    // spans 3 to 13 with radius 6.5, the highest 13.4 to 21 with radius 3.3.
    for (const double tier : {0, 1, 2})
        Lathe(SURFACE_NEEDLES, 8,
              {{0.1, (13 + 4 * tier) * size}, {(6.5 - 1.6 * tier) * size, (3 + 5.2 * tier) * size}});
}

void Scenery::Bush(Xy at, Surface foliage)
{
    Begin({at, 2, 3, 1.5, MOSS});
    Crown(foliage, 0.8, 3, 7);
}

void Scenery::Rock(Xy at, double radius)
{
    Begin({at, radius, radius * 1.2, radius * 0.5, STONE});
    Lathe(SURFACE_ROCK, 6, {{0, radius}, {radius * 0.65, radius * 0.85}, {radius, radius * 0.25}, {radius, ROOT}},
          0.25);
}

void Scenery::Tuft(Xy at, Surface kind)
{
    const double height = (kind == SURFACE_REEDS ? 5 : 2.4) * m_dice.Between(0.8, 1.2);
    const double half = height * 0.45;
    // MoveTo instead of Begin: a tuft leaves no footprint, so it blocks nobody and takes no room
    // from other growth.
    MoveTo(at, m_dice.Between(0, TURN));
    Panel(kind, {-half, 0, height}, {half, 0, height}, {-half, 0, 0}, {half, 0, 0});
    Panel(kind, {0, -half, height}, {0, half, height}, {0, -half, 0}, {0, half, 0});
}

void Scenery::Crag(Xy at, double top)
{
    // The top is absolute while models are built upward from their foot, so the ground's height
    // comes off first.
    const double height = top - m_land.Height(at);
    Begin({at, 11, 11, height / 2, STONE});
    for (const double tier : {0, 1, 2})
    {
        // The tier is a double, which keeps tier / 3 from being cut to 0. A crag 30 high has
        // ledges at 30, 20 and 10, and each wall runs 2 below the next ledge so that no gap shows.
        const double z = height * (1 - tier / 3);
        const double radius = 6 + 2 * tier;
        Lathe(SURFACE_ROCK, 8, {{0, z + 1}, {radius - 1, z}, {radius, z - 4}, {radius, z - height / 3 + ROOT}}, 0.15);
    }
}

// Slim enough to be walked past.
void Scenery::Torch(Xy at, double top)
{
    // The bowl's rim ends 0.6 below the top, leaving the flame to start just above it.
    const double height = top - m_land.Height(at) - 0.6;
    Begin({at, 0, 1.5, height / 2, GOLD});
    Lathe(SURFACE_MASONRY, 8, {{0, 1}, {0.7, 0.9}, {1, ROOT}});
    Lathe(SURFACE_BARK, 8, {{0, height - 0.4}, {1, height}, {0.8, height - 0.6}, {0.25, height - 1.1}, {0.3, 0}});
}

void Scenery::Pillar(Xy at, double top)
{
    const double height = top - m_land.Height(at) - 1.5;
    Begin({at, 2.5, 3, height / 2, SILVER});
    // Lathe stretches the texture once over the height of its rings, so capital, shaft and base
    // are separate calls.
    Lathe(SURFACE_MASONRY, 10, {{0, height}, {2.3, height}, {2.3, height - 1}, {1.5, height - 1.6}});
    Lathe(SURFACE_MASONRY, 10, {{1.5, height - 1.6}, {1.7, 1.5}});
    Lathe(SURFACE_MASONRY, 10, {{1.7, 1.5}, {2.5, 1}, {2.5, ROOT}});
}

void Scenery::CampFire(Xy at)
{
    // This footprint covers the whole hearth. The wood must be built before the stones, because
    // Rock calls Begin and moves the foot away.
    Begin({at, 3.5, 3, 0, FLAME});
    Lathe(SURFACE_BARK, 7, {{0.2, 2}, {1.8, 0}}, 0.3);
    constexpr int STONES = 9;
    // Nine stones stand 40 degrees apart, and each leaves a footprint of its own.
    for (int stone = 0; stone < STONES; ++stone)
        Rock(at + Toward(stone * TURN / STONES) * 2.8, 0.9);
}

void Scenery::House(Xy at, double radians)
{
    Begin({at, 14, 15, 9, RUBY.Mixed(BRONZE, 0.4)});
    // It has to follow Begin, which has just set a random turn.
    m_turn = radians;
    Building({12, 8}, 9, SURFACE_WALL, SURFACE_DOOR_WALL);
}

void Scenery::Temple(Xy at)
{
    Begin({at, 19, 22, 14, SILVER});
    m_turn = 0;
    Building({16, 11}, 14, SURFACE_MASONRY, SURFACE_DOOR_WALL);
}

void Scenery::GrowWild()
{
    for (int attempt = 0; attempt < 2600; ++attempt)
    {
        const Xy at{m_dice.Between(8, ZONE_SIDE - 8), m_dice.Between(8, ZONE_SIDE - 8)};
        const double woods = Noise(at.x / 60 + 9, at.y / 60);
        // Lots share out the kinds in fixed parts without rolling the dice. In woods, 0 to 2 are
        // firs and 3 to 4 trees; 5 is a lone tree in the open, 6 a bush, 7 a rock and 10 to 15
        // flowers. Lots 8 and 9 plant nothing, which thins the growth.
        const int lot = attempt % 16;
        // Reeds are settled before HasRoom is asked, since it refuses places this close to the
        // shore.
        if (m_land.ShoreDistance(at) > -2 && m_land.ShoreDistance(at) < 3)
            Tuft(at, SURFACE_REEDS);
        else if (!HasRoom(at, 5))
            continue;
        else if (lot < 5 && woods > 0.55)
            lot < 3 ? Fir(at) : Tree(at);
        else if (lot == 5 && woods < 0.4)
            Tree(at, woods < 0.2 ? SURFACE_BLOSSOM : SURFACE_LEAVES);
        else if (lot == 6)
            Bush(at);
        else if (lot == 7)
            Rock(at, m_dice.Between(1.5, 4));
        else if (lot > 9)
            Tuft(at, SURFACE_FLOWERS);
    }
}

bool Scenery::HasRoom(Xy at, double radius) const
{
    const auto crowds = [&](const Footprint& other) { return Distance(at, other.centre) < radius + other.radius; };
    return m_land.ShoreDistance(at) > radius && m_land.RoadDistance(at) > radius && !m_land.IsTerrace(at) &&
           std::ranges::none_of(m_footprints, crowds);
}

std::vector<MapChunk> Scenery::Chunks() const
{
    // The map is sorted by square and then surface, so the chunks come out in the same order on
    // each run.
    std::vector<MapChunk> chunks;
    for (const auto& [place, chunk] : m_chunks)
        chunks.push_back(chunk);
    return chunks;
}

void Scenery::MoveTo(Xy at, double radians)
{
    m_foot = at;
    // Taken once, at the foot: a model stays upright and doesn't bend with the slope.
    m_footHeight = m_land.Height(at);
    m_turn = radians;
}

void Scenery::Begin(const Footprint& footprint)
{
    m_footprints.push_back(footprint);
    MoveTo(footprint.centre, m_dice.Between(0, TURN));
}

MapChunk& Scenery::ChunkFor(Surface surface)
{
    const std::tuple place{static_cast<int>(m_foot.x / CHUNK_SIDE), static_cast<int>(m_foot.y / CHUNK_SIDE), surface};
    // An existing chunk is kept and added to. Transparency rests on the order of the Surface
    // values: SURFACE_LEAVES and those after it count as transparent.
    return m_chunks.try_emplace(place, MapChunk{.texture = surface, .transparent = surface >= SURFACE_LEAVES})
        .first->second;
}

MapVertex Scenery::Vertex(Spot spot, double u, double v) const
{
    // The model's x axis points along the turn and its y axis a quarter turn further on.
    const Xy at = m_foot + Toward(m_turn) * spot.x + Toward(m_turn + TURN / 4) * spot.y;
    return {float(at.x), float(at.y), float(m_footHeight + spot.z), float(u), float(v)};
}

// It faces whoever sees its corners as they are named.
void Scenery::Panel(Surface surface, Spot topLeft, Spot topRight, Spot bottomLeft, Spot bottomRight)
{
    // Indexed by row and then column, with the bottom row first; v is flipped to match, so it is 0
    // at the top.
    const Spot corners[2][2]{{bottomLeft, bottomRight}, {topLeft, topRight}};
    ChunkFor(surface).AddSheet(1, 1, [&](int x, int y) { return Vertex(corners[y][x], x, 1 - y); });
}

void Scenery::Lathe(Surface surface, int sides, std::initializer_list<Ring> fromTheTop, double roughness)
{
    // There must be at least two rings, as the bands are a divisor below.
    const int bands = static_cast<int>(fromTheTop.size()) - 1;
    const auto vertexAt = [&](int side, int row)
    {
        // Rings are listed from the top but rows count from the bottom, so the index runs
        // backwards.
        const Ring ring = fromTheTop.begin()[bands - row];
        // The last column is the first one again. The remainder gives both the same bulge, which
        // closes the seam; the foot's position in the noise makes two rocks differ.
        const double bulge = 1 + roughness * (2 * Noise(m_foot.x + side % sides * 3, m_foot.y + ring.z * 3) - 1);
        const Xy out = Toward(side * TURN / sides) * (ring.radius * bulge);
        return Vertex({out.x, out.y, ring.z}, 1.0 * side / sides, 1 - 1.0 * row / bands);
    };
    ChunkFor(surface).AddSheet(sides, bands, vertexAt);
}

// Sprays of leaves on a spiral from below a ball's middle to its top, each leaning toward the sky.
void Scenery::Crown(Surface foliage, double centreHeight, double radius, int sprays)
{
    constexpr double GOLDEN_ANGLE = 2.39996;
    const double half = radius * 0.62;
    for (int spray = 0; spray < sprays; ++spray)
    {
        // Even steps in height, not in angle, spread the sprays evenly over the ball.
        const double elevation = std::asin(std::lerp(-0.35, 1.0, (spray + 0.5) / sprays));
        const Xy place = Toward(elevation) * (radius * m_dice.Between(0.6, 0.8));
        const Xy up = Toward(TURN / 4 + 0.6 + elevation * 0.6) * half;
        const auto corner = [&](Xy at, double side) { return Spot{at.x, side, centreHeight + at.y}; };
        // Each spray turns the whole model on, so that they don't line up. The turn is not
        // restored, so parts that need the old one must come before the crown.
        m_turn += GOLDEN_ANGLE;
        Panel(foliage, corner(place + up, -half), corner(place + up, half), corner(place - up, -half),
              corner(place - up, half));
    }
}

// Four walls of three bays under a hipped roof.
void Scenery::Building(Xy half, double height, Surface wall, Surface door)
{
    constexpr double EAVES = 1.5;
    const double ridge = height + half.y;
    for (int side = 0; side < 4; ++side)
    {
        // Each pass builds the side that faces -y and then turns the model by a quarter, so odd
        // sides swap width and depth. For a house of 12 by 8, the long sides get a ridge from -4
        // to 4, and the short ones rise to a point at its end, 4 out from the middle.
        const auto [x, y] = side % 2 ? Xy{half.y, half.x} : half;
        const int bays = side % 2 ? 2 : 3;
        const double ridgeHalf = std::max(0.0, x - y);
        const double ridgeY = -std::max(0.0, y - x);
        for (int bay = 0; bay < bays; ++bay)
        {
            const double left = 2.0 * bay / bays - 1;
            const double right = left + 2.0 / bays;
            Panel(side == 0 && bay == 1 ? door : wall, {left * x, -y, height}, {right * x, -y, height},
                  {left * x, -y, -0.3}, {right * x, -y, -0.3});

            // Tiles keep their width up the slope: the texture is cut by the hip, not squeezed.
            const Spot corners[2][2]{
                {{left * (x + EAVES), -y - EAVES, height - 0.6}, {right * (x + EAVES), -y - EAVES, height - 0.6}},
                {{left * ridgeHalf, ridgeY, ridge}, {right * ridgeHalf, ridgeY, ridge}}};
            const auto roofAt = [&](int column, int row)
            { return Vertex(corners[row][column], 0.5 + corners[row][column].x / (2 * (half.x + EAVES)), 1 - row); };
            ChunkFor(SURFACE_ROOF).AddSheet(1, 1, roofAt);
        }
        m_turn += TURN / 4;
    }
}

} // namespace sample
