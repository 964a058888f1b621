/*
 * Paints the ground, wall, foliage and water pictures in code and saves them as .txb files.
 * WriteSceneryTextures runs the draw function of each row of SURFACES, which draws on a Canvas,
 * computes pixels through Paint, or does both, and then recolours the empty pixels before saving.
 * SurfaceNames reads the same table, so the order of its rows is the order of the slots. A single
 * tile is SIDE pixels wide, and a ground sheet holds 4 by 4 of them over one repeated grass tile.
 * Water takes its own path through WriteWater, as a loop of frames.
 */
#include "sample/art/scenery_textures.h"

#include <algorithm>
#include <cmath>

namespace sample
{
namespace
{

constexpr int SIDE = TILE_PIXELS;
constexpr int SHEET_SIDE = TILES_PER_SHEET_SIDE * TILE_PIXELS;
constexpr Box WHOLE{0, 0, SIDE, SIDE};
constexpr Rgba GRASS = LEAF.Mixed(SAND, 0.16);
constexpr Rgba PETALS[]{WHITE, SUN, ROSE, SKY};

constexpr int WATER_FRAMES = 16;
constexpr int WATER_SIDE = 256;

// Noise that repeats with the tile, with that many features across it.
double TileNoise(int x, int y, int features, int octaves = 2)
{
    // Moving x by SIDE adds exactly the number of features, which is also the period handed to
    // Noise: with 16 features, x = 0 gives 0 and x = 128 gives 16, the same point again. So
    // callers may pass sheet coordinates from beyond the first tile.
    return Noise(1.0 * x * features / SIDE, 1.0 * y * features / SIDE, features, octaves);
}

Rgba Varied(const Rgba& colour, double by)
{
    return by > 0 ? colour.Lighter(by) : colour.Darker(-by);
}

// The canvas with a grain of light and dark laid over it.
Image Grainy(const Canvas& canvas, double strength, int features = 16)
{
    const Image plain = canvas.Pixels();
    // Taking 0.5 off the noise makes it signed, so the grain both lightens and darkens. As the
    // noise repeats with the tile, it adds no seam to a canvas that had none.
    return Paint(SIDE, [&](int x, int y)
                 { return Varied(ColourOf(plain.At(x, y)), (TileNoise(x, y, features, 3) - 0.5) * strength); });
}

// Draws a small thing again wherever it would come back in over the tile's edge.
void DrawWrapped(Xy at, const std::function<void(Xy)>& draw)
{
    // The furthest that a drawing may extend from its anchor. An anchor at (3, 60) is drawn at x =
    // 3 and again at x = 131, which is below 142; one at (3, 3) is drawn four times. Anything
    // larger than this would be cut off at a seam.
    constexpr double REACH = 14;
    for (const double x : {at.x - SIDE, at.x, at.x + SIDE})
        for (const double y : {at.y - SIDE, at.y, at.y + SIDE})
            if (std::min(x, y) > -REACH && std::max(x, y) < SIDE + REACH)
                draw({x, y});
}

Xy Anywhere(Dice& dice, double margin = 0)
{
    return {dice.Between(margin, SIDE - margin), dice.Between(margin, SIDE - margin)};
}

void DrawPebble(Canvas& canvas, Xy at, double radius, const Rgba& colour)
{
    canvas.Ellipse(at + Xy{-0.5, 0.8}, radius * 1.2, radius).Fill(colour.Darker(0.4).WithAlpha(0.6));
    canvas.Ellipse(at, radius * 1.2, radius).Fill(colour);
}

void DrawFlower(Canvas& canvas, Xy at, double radius, const Rgba& colour)
{
    for (int petal = 0; petal < 5; ++petal)
        canvas.Circle(at + Xy{std::cos(petal * TURN / 5), std::sin(petal * TURN / 5)} * radius, radius * 0.7)
            .Fill(colour);
    canvas.Circle(at, radius * 0.6).Fill(GOLD);
}

Image Grass()
{
    Canvas canvas(SIDE, SIDE);
    // The seed is constant because the meadow and each edge sheet draw this tile anew, and their
    // grass has to match where tiles of different sheets meet.
    Dice dice(1);
    canvas.Rectangle(WHOLE).Fill(GRASS.Darker(0.06));
    for (int blade = 0; blade < 1500; ++blade)
    {
        const Xy lean{dice.Between(-2.5, 2.5), dice.Between(-7, -3)};
        const Rgba colour = GRASS.Mixed(blade % 2 ? MOSS : SUN, dice.Between(0, blade % 2 ? 0.55 : 0.25));
        // Lean and colour are rolled before this call, so the copies across an edge are parts of
        // the same blade. Rolling them inside the lambda would give each copy its own.
        DrawWrapped(Anywhere(dice), [&](Xy at) { canvas.Line({at, at + lean}).Stroke(colour, 1.1); });
    }
    return canvas.Pixels();
}

Image Soil(const Rgba& colour, int pebbles)
{
    Canvas canvas(SIDE, SIDE);
    Dice dice(2);
    canvas.Rectangle(WHOLE).Fill(colour);
    for (int pebble = 0; pebble < pebbles; ++pebble)
    {
        // Only every eighth pebble can grow beyond a radius of 1.2.
        const double radius = dice.Between(0.6, pebble % 8 ? 1.2 : 2.4);
        const Rgba tone = colour.Mixed(SILVER, dice.Between(0, 0.4));
        DrawWrapped(Anywhere(dice), [&](Xy at) { DrawPebble(canvas, at, radius, tone); });
    }
    return Grainy(canvas, 0.22);
}

// Courses of rounded stones, each half a stone along from the last.
Image Courses(int columns, int rows, double rounding, const Rgba& colour, const Rgba& joint)
{
    Canvas canvas(SIDE, SIDE);
    Dice dice(3);
    canvas.Rectangle(WHOLE).Fill(joint);
    const Xy size{1.0 * SIDE / columns, 1.0 * SIDE / rows};
    for (int stone = 0; stone < columns * rows; ++stone)
    {
        const int row = stone / columns;
        const Rgba tone = Varied(colour, dice.Between(-0.1, 0.14));
        const double gap = dice.Between(0.6, 1.2);
        // The second copy, one tile to the left, closes the side seam. With 4 columns the last
        // stone of a shifted row spans x = 112 to 144, and its copy from -16 to 16 supplies the
        // part cut off at the right.
        for (const int wrap : {0, -SIDE})
        {
            // Odd rows shift by half a stone. The number of rows must be even, or the last row and
            // the first row of the tile below would have their joints in line.
            const Box box{(stone % columns + row % 2 * 0.5) * size.x + wrap, row * size.y, size.x, size.y};
            canvas.Rectangle(box.Inset(gap), rounding)
                .FillLinear({0, box.y}, {0, box.y + size.y}, {{0, tone.Lighter(0.1)}, {1, tone.Darker(0.1)}});
        }
    }
    return Grainy(canvas, 0.2);
}

Image MeadowSheet()
{
    Canvas flowers(SHEET_SIDE, SHEET_SIDE);
    Dice dice(4);
    for (int tile = 0; tile < TILES_PER_SHEET_SIDE * TILES_PER_SHEET_SIDE; ++tile)
    {
        const int row = tile / TILES_PER_SHEET_SIDE;
        // The margin equals the 36 given to the glow, and flowers stray at most 26 plus about 3
        // for their petals. Nothing reaches the border of a tile, so any two meadow tiles can lie
        // side by side.
        const Xy patch = Xy{1.0 * (tile % TILES_PER_SHEET_SIDE), 1.0 * row} * SIDE + Anywhere(dice, 36);
        flowers.Glow(patch, 36, (tile % 2 ? MOSS : SUN).WithAlpha(tile % 2 ? 0.3 : 0.14));
        for (int flower = 0; tile % 3 == 0 && flower < 7; ++flower)
            DrawFlower(flowers, patch + Xy{dice.Between(-26, 26), dice.Between(-26, 26)}, 1.7, PETALS[tile % 4]);
    }

    const Image grass = Grass();
    const Image above = flowers.Pixels();
    return Paint(SHEET_SIDE,
                 [&](int x, int y)
                 {
                     const Rgba top = ColourOf(above.At(x, y));
                     // The layer's alpha serves as the weight of the mix, so the colour itself
                     // goes in opaque. The remainders repeat the one grass tile over the whole
                     // sheet.
                     return ColourOf(grass.At(x % SIDE, y % SIDE)).Mixed(top.WithAlpha(1), top.a);
                 });
}

// How much of a pixel of a sheet belongs to the corners that are not grass.
double BareShare(int x, int y)
{
    // The tile's number, 0 to 15, doubles as four corner bits. Tile 5 has bits 1 and 4 set, the
    // two corners at u = 0, so its share falls from 1 at the left to 0 at the right.
    const int corners = y / SIDE * TILES_PER_SHEET_SIDE + x / SIDE;
    const double u = (x % SIDE + 0.5) / SIDE;
    const double v = (y % SIDE + 0.5) / SIDE;
    const auto along = [&](int pair) { return std::lerp(pair & 1, pair >> 1 & 1, u); };
    // Blends the upper pair of corners along u, then the lower pair, then the two results along v.
    // On an edge the share depends only on the two corners there, so tiles that agree on those
    // corners meet without a step.
    return std::lerp(along(corners), along(corners >> 2), v);
}

Image EdgeSheet(const Image& bare)
{
    const Image grass = Grass();
    return Paint(SHEET_SIDE,
                 [&](int x, int y)
                 {
                     // The noise bends the border that would otherwise run in a smooth curve. It
                     // repeats with each tile, so the bends still meet across tile edges.
                     const double share = BareShare(x, y) + (TileNoise(x, y, 5, 4) - 0.5) * 0.5;
                     const Rgba worn = ColourOf(grass.At(x % SIDE, y % SIDE)).Mixed(SAND, Ramp(share, 0.2, 0.5) * 0.25);
                     // The ends are given in falling order, so this ramp is 1 at a share of 0.45
                     // and 0 from 0.62 on. That darkens the bare ground just inside the border.
                     const Rgba ground = ColourOf(bare.At(x % SIDE, y % SIDE)).Darker(Ramp(share, 0.62, 0.45) * 0.15);
                     // The narrow range keeps the border crisp: pure grass below 0.44, pure ground
                     // above 0.52, and an even mix at 0.48.
                     return worn.Mixed(ground, Ramp(share, 0.44, 0.52));
                 });
}

Image Bark()
{
    // The integer division holds each row of noise for 8 pixels, which draws the grain out into
    // upright streaks.
    return Paint(SIDE, [](int x, int y) { return WOOD.Mixed(EARTH.Lighter(0.2), TileNoise(x, y / 8, 24)); });
}

Image Rock()
{
    return Paint(SIDE,
                 [](int x, int y)
                 {
                     const Rgba stone = Varied(STONE.Mixed(CREAM, 0.2), (TileNoise(x, y * 2, 8, 4) - 0.5) * 0.7);
                     // The amount taken off grows from 0 at the top to nearly 0.5 at the bottom,
                     // so green gathers towards the top. The factor 0.8 lets some stone show
                     // through even there.
                     return stone.Mixed(GRASS, Ramp(TileNoise(x, y, 6, 4) - 0.5 * y / SIDE, 0.38, 0.5) * 0.8);
                 });
}

// One bay of a half-timbered wall.
Image Wall(bool door)
{
    Canvas canvas(SIDE, SIDE);
    canvas.Rectangle(WHOLE).Fill(CREAM);
    canvas.Rectangle({0, 108, SIDE, 20}).Fill(STONE);
    // The frame is stroked along the tile's own edges, so half of its width of 8 falls outside.
    // The next bay supplies the other half of the shared post.
    canvas.Rectangle({0, 0, SIDE, 106}).Line({{0, 30}, {26, 0}}).Line({{102, 0}, {SIDE, 30}}).Stroke(WOOD, 8);
    if (door)
    {
        // The door runs down to y = 154, past the tile's end at 128, so its lower rounded corners
        // are cut off and only the top shows as an arch.
        canvas.Rectangle({36, 34, 56, 120}, 24).Inked(EARTH.Darker(0.15), 3);
        for (const double x : {50, 64, 78})
            canvas.Line({{x, 40}, {x, SIDE}}).Stroke(WOOD, 1.5);
        canvas.Circle({84, 86}, 3).Fill(GOLD);
    }
    else
    {
        canvas.Rectangle({26, 38, 76, 40}, 3).Fill(TEAL.Darker(0.2));
        canvas.Rectangle({44, 36, 40, 44}).FillLinear({44, 36}, {84, 80}, {{0, SKY}, {1, STEEL}});
        canvas.Rectangle({44, 36, 40, 44}).Line({{64, 36}, {64, 80}}).Line({{44, 58}, {84, 58}}).Stroke(WOOD, 3.5);
        canvas.Rectangle({40, 82, 48, 8}).Fill(WOOD);
        for (const double x : {46, 58, 70, 82})
            DrawFlower(canvas, {x, 80}, 3.2, RUBY);
    }
    return Grainy(canvas, 0.12);
}

// A round spray of leaves, lit in the middle.
Image Foliage(const Rgba& dark, const Rgba& light)
{
    Canvas canvas(SIDE, SIDE);
    Dice dice(5);
    constexpr int LEAVES = 520;
    for (int leaf = 0; leaf < LEAVES; ++leaf)
    {
        const double depth = 1.0 * leaf / LEAVES;
        const double angle = dice.Between(0, TURN);
        // The square root spreads leaves evenly over the disc; without it they would crowd the
        // centre. The greatest reach shrinks from 56 to 38 as depth rises, so the later, lighter
        // leaves lie on top and nearer the middle. 56 plus the leaf's 6 stays within the tile's
        // half width of 64.
        const double reach = (56 - 18 * depth) * std::sqrt(dice.Between(0, 1));
        const auto scope =
            canvas.At(WHOLE.Centre() + Xy{std::cos(angle), std::sin(angle)} * reach, angle + dice.Between(-0.8, 0.8));
        canvas.Ellipse({}, 6, 3.2).Fill(dark.Mixed(light, depth * dice.Between(0.5, 1)));
    }
    return canvas.Pixels();
}

// A skirt of boughs with a ragged hem.
Image Needles()
{
    Canvas canvas(SIDE, SIDE);
    Dice dice(6);
    // A solid backing for the upper part, so that gaps between boughs show only in the hem.
    canvas.Rectangle({0, 0, SIDE, 96}).Fill(MOSS.Darker(0.3));
    for (int bough = 0; bough < 420; ++bough)
    {
        // Tips climb from y = 126 to about 9, so each bough overlaps those hung below it.
        const Xy tip{dice.Between(0, SIDE), 126 - bough * 0.28};
        const Rgba colour = MOSS.Mixed(bough % 2 ? TEAL : LEAF, dice.Between(0, 0.5)).Darker(dice.Between(0, 0.25));
        DrawWrapped(tip, [&](Xy at) { canvas.Polygon({at, at - Xy{3, 26}, at - Xy{-3, 26}}).Fill(colour); });
    }
    return canvas.Pixels();
}

// Stalks from one root; every fourth carries a head.
Image Tuft(void (*drawHead)(Canvas& canvas, Xy at, int number))
{
    Canvas canvas(SIDE, SIDE);
    Dice dice(7);
    for (int stalk = 0; stalk < 32; ++stalk)
    {
        const double lean = dice.Between(-1, 1);
        // Every fourth stalk, the one with a head, gets a higher tip. Tips keep 14 pixels from the
        // sides and 18 from the top, which leaves room for the widest head, a flower reaching
        // about 11.
        const Xy tip{64 + 50 * lean, stalk % 4 ? dice.Between(45, 90) : dice.Between(18, 50)};
        canvas.Curve({64 + 20 * lean, SIDE}, {64 + 24 * lean, tip.y + 20}, tip)
            .Stroke(MOSS.Mixed(GRASS.Lighter(0.2), dice.Between(0.1, 1)), 3.5);
        if (stalk % 4 == 0)
            drawHead(canvas, tip, stalk / 4);
    }
    return canvas.Pixels();
}

Image Flowers()
{
    return Tuft([](Canvas& canvas, Xy at, int number) { DrawFlower(canvas, at, 6.5, PETALS[number % 3]); });
}

Image Reeds()
{
    return Tuft([](Canvas& canvas, Xy at, int) { canvas.Ellipse(at, 3.2, 10).Fill(EARTH); });
}

struct SurfaceArt
{
    const char* name;
    Image (*draw)();
    Rgba holes = CLEAR; // the colour that filtering lets seep in from them
};

// Rows must follow the Surface enum, because SurfaceNames turns positions into slots. A surplus
// row does not compile, but a forgotten one does, and leaves null pointers for name and draw at
// the end.
constexpr SurfaceArt SURFACES[SURFACE_COUNT]{
    {"Meadow", MeadowSheet},
    {"Earth", [] { return EdgeSheet(Soil(EARTH.Mixed(SAND, 0.55), 90)); }},
    {"Cobbles", [] { return EdgeSheet(Courses(6, 8, 6, STONE.Mixed(SAND, 0.55), EARTH.Mixed(STONE, 0.4))); }},
    {"Sand", [] { return EdgeSheet(Soil(SAND.Lighter(0.3), 30)); }},
    {"Bark", Bark},
    {"Rock", Rock},
    {"Masonry", [] { return Courses(4, 8, 1.5, SILVER.Mixed(SAND, 0.35), STONE); }},
    {"Wall", [] { return Wall(false); }},
    {"DoorWall", [] { return Wall(true); }},
    {"Roof", [] { return Courses(8, 10, 3, RUBY.Mixed(BRONZE, 0.4), WOOD); }},
    {"Leaves", [] { return Foliage(MOSS.Darker(0.2), LEAF.Mixed(SUN, 0.35)); }, MOSS},
    {"Blossom", [] { return Foliage(ROSE.Mixed(RUBY, 0.4).Darker(0.15), ROSE.Lighter(0.7)); }, ROSE},
    {"Needles", Needles, MOSS},
    {"Flowers", Flowers, GRASS},
    {"Reeds", Reeds, GRASS},
};

// The zones tint their water dark, so its ripples are where it lets more of the bright bed through.
void WriteWater(const std::filesystem::path& folder)
{
    const Image swell = Paint(WATER_SIDE,
                              [](int x, int y) {
                                  // This image is data, not a picture: red holds the height of the
                                  // swell and green the offset in time of each spot's ripple.
                                  return Rgba{TileNoise(x, y * 2, 20, 1), TileNoise(x + 50, y, 12, 1), 0};
                              });
    for (int frame = 0; frame < WATER_FRAMES; ++frame)
    {
        const auto colourAt = [&](int x, int y)
        {
            const Rgba here = ColourOf(swell.At(x, y));
            // Over the 16 frames the sine makes one full turn, so the last frame leads back into
            // the first. Green shifts the phase by up to two turns, which keeps the surface from
            // pulsing as one.
            const double height = here.r + 0.03 * std::sin(TURN * (2 * here.g + 1.0 * frame / WATER_FRAMES));
            // Alpha runs from 0.5 in the troughs to 0.34 on the crests; a height of 0.7 gives
            // 0.42.
            return WHITE.WithAlpha(0.5 - 0.16 * Ramp(height, 0.5, 0.9));
        };
        const std::string number = (frame < 10 ? "0" : "") + std::to_string(frame);
        Save(folder / ("Water" + number + ".txb"), Txb(Paint(WATER_SIDE, colourAt)));
    }
    const auto scum = [](int x, int y) { return MOSS.Mixed(LEAF.Mixed(SUN, 0.3), TileNoise(x, y, 12, 3)); };
    Save(folder / "Swamp.txb", Txb(Paint(SIDE, scum)));
}

} // namespace

std::vector<std::string> SurfaceNames()
{
    std::vector<std::string> names;
    for (const SurfaceArt& surface : SURFACES)
        names.emplace_back(surface.name);
    return names;
}

void WriteSceneryTextures(const std::filesystem::path& folder)
{
    for (const auto& [name, draw, holes] : SURFACES)
    {
        const Image image = draw();
        // Only pixels with an alpha of exactly 0 are replaced, and they stay transparent. Soft
        // edges keep their own colour.
        const auto colourAt = [&, hole = holes.WithAlpha(0)](int x, int y)
        { return image.At(x, y) >> 24 ? ColourOf(image.At(x, y)) : hole; };
        // Paint makes a square of the image's width, so every draw function has to return a square
        // image.
        Save(folder / "Map/Textures" / (std::string(name) + ".txb"), Txb(Paint(image.width, colourAt)));
    }
    WriteWater(folder / "Texture");
}

Image Paint(int side, const std::function<Rgba(int, int)>& colourAt)
{
    // Adding 0.5 before the cast rounds to the nearest step: 0.5 becomes 128 and 1.0 becomes 255.
    // The clamp keeps a channel from spilling into its neighbour's bits.
    const auto byte = [](double value) { return static_cast<std::uint32_t>(std::clamp(value, 0.0, 1.0) * 255 + 0.5); };
    Image image(side, side);
    for (int y = 0; y < side; ++y)
    {
        for (int x = 0; x < side; ++x)
        {
            const auto [r, g, b, a] = colourAt(x, y);
            image.At(x, y) = byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
        }
    }
    return image;
}

Rgba ColourOf(std::uint32_t pixel)
{
    return Rgb(pixel).WithAlpha((pixel >> 24) / 255.0);
}

double Ramp(double value, double from, double to)
{
    // The two ends must differ, since their distance is the divisor. They may be given in falling
    // order, which turns the ramp round.
    const double share = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

} // namespace sample
