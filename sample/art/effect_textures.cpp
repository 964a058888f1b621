/*
 * Draws two texture atlases and saves them as txb files. Fixed tables and rectangles pair a motif
 * and a colour with a place in the atlas, and DrawMotif or DrawBadge draws it there. The local
 * motifs are plain functions of a canvas and a colour that draw around the origin at a size of
 * about one unit, so they can stand in the tables beside those of the motif namespace. Positions
 * and table order are part of the format, since frames are found by number.
 */
#include "sample/art/effects.h"

#include "sample/art/icons.h"

namespace sample
{
namespace
{

// Rays run from their inner end on the left to their outer end on the right.
void Ray(Canvas& canvas, const Rgba& colour)
{
    // The colour is strongest at x = -0.2 and is gone 0.8 * 1.1 = 0.88 from there, at x = 0.68 on
    // the right. At the left rim, 0.8 away, about a tenth is left, so the inner end looks the
    // brighter.
    canvas.Circle({}, 1).FillRadial({-0.2, 0}, 1.1, {{0, colour}, {0.8, colour.WithAlpha(0)}});
}

void Spike(Canvas& canvas, const Rgba& colour)
{
    // The widest point lies at x = 0.3, past the middle, and the colour gathers strength from a
    // faint white tail to the full tone at the right tip.
    canvas.Polygon({{-1, 0}, {0.3, -0.7}, {1, 0}, {0.3, 0.7}})
        .FillLinear({-1, 0}, {1, 0}, {{0, WHITE.WithAlpha(0.2)}, {0.5, colour.Lighter(0.6)}, {1, colour}});
}

void Streak(Canvas& canvas, const Rgba& colour)
{
    canvas.Polygon({{-1, 0}, {0.55, -0.2}, {1, 0}, {0.55, 0.2}}).Fill(colour);
}

// It flies to the left.
void Bolt(Canvas& canvas, const Rgba& colour)
{
    // A quarter turn carries the direction (0, 1), downward, to (-1, 0), which is left.
    const auto turned = canvas.At({}, TURN / 4, {2.2, 1});
    motif::Icicle(canvas, colour);
}

// One rectangle of the atlas in pixels, and what is drawn in it. Entries that name no colour are
// drawn white.
struct Frame
{
    Box box;
    Motif motif;
    Rgba colour = WHITE; // the client tints most frames itself
};

// Cells are 62 wide at a pitch of 63, which leaves one clear pixel between neighbours: column 0
// covers 1 to 63 and column 1 starts at 64. Column 4 ends at 315, just before the large frames at
// 316.
constexpr Box Cell(int column, int row)
{
    return {1.0 + 63 * column, 1.0 + 63 * row, 62, 62};
}

// In the order of the client's frame numbers.
constexpr Frame FRAMES[] = {
    {Cell(0, 0), motif::Glow},
    {Cell(1, 0), motif::Twinkle},
    {Cell(2, 0), motif::Burst},
    {Cell(3, 0), motif::Bubble},
    {Cell(0, 1), motif::Smoke, FLAME.Mixed(SUN, 0.4)},
    {Cell(1, 1), motif::Snowflake},
    {Cell(2, 1), motif::Swirl},
    {Cell(3, 1), motif::Cross},
    {Cell(0, 2), motif::Smoke},
    {Cell(1, 2), motif::Ring, SUN},
    {Cell(2, 2), Ray, CREAM},
    {Cell(3, 2), motif::Smoke, SILVER},
    {Cell(0, 3), motif::Heart},
    {Cell(1, 3), motif::Skull},
    {Cell(2, 3), motif::Flame},
    {Cell(4, 0), motif::Fireball, FLAME},
    {Cell(4, 1), motif::ChargedOrb},
    {Cell(4, 2), motif::Fireball, FLAME.Mixed(RUBY, 0.3)},
    {{316, 1, 188, 188}, motif::Ring},
    {{316, 190, 188, 188}, motif::Burst},
    {Cell(3, 3), Spike, SUN},
    {Cell(4, 3), Spike, FLAME},
    {Cell(0, 4), Streak},
    {{1, 316, 125, 125}, motif::Sigil},
    {Cell(1, 4), motif::Icicle, SKY},
    {{1, 442, 125, 62}, Bolt, SKY.Lighter(0.4)},
    {{127, 420, 125, 84}, motif::Snowflake, SKY},
    {Cell(2, 4), motif::Glow, SKY.Lighter(0.5)},
    {{379, 445, 22, 22}, motif::Petal, ROSE},
};

// White with a dark rim, so that the client's tint shows and reads on any ground.
void DrawGlyph(Canvas& canvas, const Box& box, std::string_view text)
{
    // Inside moves the origin to the corner of the box, so the middle is worked out from its size
    // alone.
    const auto inside = canvas.Inside(box);
    const Xy middle{box.width / 2, box.height / 2};
    for (const Xy rim : {Xy{-1, 0}, Xy{1, 0}, Xy{0, -1}, Xy{0, 1}})
        canvas.Text(middle + rim, text, {.size = 14, .colour = INK, .maxWidth = box.width - 2});
    // The white copy has to come last, over the four dark ones that are shifted by one pixel to
    // form the rim. The width limit leaves that pixel free on both sides.
    canvas.Text(middle, text, {.size = 14, .colour = WHITE, .maxWidth = box.width - 2});
}

Image EffectTexture()
{
    Canvas canvas(512, 512);
    for (const Frame& frame : FRAMES)
        DrawMotif(canvas, frame.motif, frame.box.Inset(1), frame.colour);
    // Digit 9 starts at 382 + 117 = 499 and ends at 511, so the row just fits the 512 pixels.
    for (int digit = 0; digit < 10; ++digit)
        DrawGlyph(canvas, {382.0 + 13 * digit, 497, 12, 14}, std::to_string(digit));
    DrawGlyph(canvas, {383, 481, 44, 14}, "MISS");
    return canvas.Pixels();
}

void TargetRing(Canvas& canvas, const Rgba& colour)
{
    motif::Ring(canvas, colour.WithAlpha(0.5));
    for (int quarter = 0; quarter < 4; ++quarter)
    {
        const auto turned = canvas.At({}, quarter * TURN / 4);
        // Arcs run from 0.25 to about 1.32 radians, which leaves a gap of half a radian around
        // each axis. The triangle fills that gap with its tip pointing inward.
        canvas.Arc({}, 0.86, 0.25, TURN / 4 - 0.25).Stroke(colour, 0.1);
        canvas.Polygon({{0.5, 0}, {0.96, -0.14}, {0.96, 0.14}}).Fill(colour);
    }
}

void Shadow(Canvas& canvas, const Rgba& colour)
{
    // The first stop is at 0.45, so the shadow is even up to there and then fades to nothing at
    // the rim.
    canvas.Circle({}, 1).FillRadial({}, 1, {{0.45, colour.WithAlpha(0.45)}, {1, colour.WithAlpha(0)}});
}

void GroundCursor(Canvas& canvas, const Rgba& colour)
{
    canvas.Rectangle({-0.85, -0.85, 1.7, 1.7}, 0.4).Fill(colour.WithAlpha(0.3));
    // Half of the stroke lies outside the path, so the outline reaches 0.85 + 0.125 = 0.975 and
    // stays within the unit square.
    canvas.Rectangle({-0.85, -0.85, 1.7, 1.7}, 0.4).Stroke(colour, 0.25);
}

// By status bit, in the colours with which the client tints an actor that has it.
constexpr std::pair<Motif, Rgba> STATUS_ICONS[] = {
    {motif::Drop, LEAF},     {motif::Skull, VIOLET}, {motif::Swirl, SUN},    {motif::Lightning, AZURE},
    {motif::Snowflake, SKY}, {motif::Twinkle, SUN},  {motif::Flame, RUBY},   {motif::Heart, ROSE},
    {motif::Shield, SILVER}, {motif::Smoke, STONE},  {motif::Eye, STEEL},    {motif::Cross, LEAF},
    {motif::Comet, TEAL},    {motif::Burst, FLAME},  {motif::Bubble, CREAM}, {motif::Sigil, VIOLET},
};

Image ExtEffectTexture()
{
    Canvas canvas(256, 256);
    DrawMotif(canvas, TargetRing, {2, 2, 61, 61}, WHITE);
    DrawMotif(canvas, motif::Sigil, {2, 100, 125, 126}, WHITE);
    DrawMotif(canvas, Shadow, {2, 67, 29, 29}, INK);
    DrawMotif(canvas, GroundCursor, {35, 67, 30, 30}, SUN);
    DrawMotif(canvas, motif::Bubble, {69, 3, 63, 74}, SKY);

    for (int bit = 0; const auto& [picture, colour] : STATUS_ICONS)
    {
        // The column has to be read before the next line advances the bit. Bit 6 gives column 2
        // and row 1, so its badge is at (185, 26).
        const int column = bit % 4;
        const int row = bit++ / 4;
        DrawBadge(canvas, {135.0 + 25 * column, 1.0 + 25 * row, 24, 24}, picture, colour);
    }

    // The balloon is stretched to every shape, so it has no frame that would show it.
    canvas.Rectangle(Box{131, 102, 123, 75}.Inset(1), 5).Fill(NIGHT.WithAlpha(0.72));
    return canvas.Pixels();
}

} // namespace

void WriteEffectTextures(const std::filesystem::path& folder)
{
    Save(folder / "Texture/Effect.txb", Txb(EffectTexture()));
    Save(folder / "Texture/ExtEffect.txb", Txb(ExtEffectTexture()));
}

} // namespace sample
