/*
 * Draws a speech bubble with a symbol for each emotion and writes the texture and its sprite set.
 * One still picture per emotion is enough, because Showing animates it through scale and alpha.
 */
#include "sample/art/figures/figures.h"
#include "sample/art/figures/sheet.h"
#include "sample/catalogue.h"

namespace sample::figures
{
namespace
{

// An emotion has room for four sequences, of which the first is filled.
constexpr int CELLS_PER_EMOTION = 4 * SEQUENCE_CELLS;
constexpr Xy BUBBLE_CENTRE{0, -20};

void DrawSmiley(Canvas& canvas, double smile, const Rgba& colour)
{
    canvas.Circle({}, 10).Inked(colour);
    canvas.Ellipse({-3.5, -3}, 1.2, 2).Ellipse({3.5, -3}, 1.2, 2).Fill(INK);
    // Since y grows downward, a positive smile pulls the middle down and the corners up: 5 puts
    // the ends at 2.75 and the control point at 9. With -4 they are at 5 and 0, a frown, and 0
    // gives a straight line.
    canvas.Curve({-5, 4 - smile / 4}, {0, 4 + smile}, {5, 4 - smile / 4}).Stroke(INK, 1.5);
}

// In the order of the keys, about the origin.
constexpr void (*SYMBOLS[EMOTION_COUNT])(Canvas&) = {
    [](Canvas& c) {
        c.Text({}, "!", {26, RUBY});
    },
    [](Canvas& c) {
        c.Text({}, "?", {26, AZURE});
    },
    [](Canvas& c) {
        c.Circle({-5, -3}, 5.5).Circle({5, -3}, 5.5).Polygon({{-9, 1}, {0, -3}, {9, 1}, {0, 10}}).Inked(RUBY);
    },
    [](Canvas& c) { DrawSmiley(c, 5, SUN); },
    [](Canvas& c) { DrawSmiley(c, -4, SKY); },
    [](Canvas& c) { DrawSmiley(c, 0, RUBY.Lighter(0.2)); },
    [](Canvas& c) {
        c.Circle({-8, 0}, 2.4).Circle({}, 2.4).Circle({8, 0}, 2.4).Fill(INK);
    },
    [](Canvas& c) {
        c.Circle({0, 3}, 7).Polygon({{-6, -1}, {0, -11}, {6, -1}}).Inked(SKY);
    },
    [](Canvas& c) {
        c.Star({0, 1}, 5, 12, 5.5).Inked(SUN);
    },
    [](Canvas& c) {
        c.Circle({-3, 6}, 4.5).Polygon({{-0.5, -10}, {9, -6}, {9, -2}, {1.5, -5}, {1.5, 6}, {-0.5, 6}}).Fill(VIOLET);
    },
    [](Canvas& c) {
        c.Text({}, "Zz", {18, STEEL});
    },
    [](Canvas& c) {
        c.Text({}, "OK", {16, MOSS});
    },
};

// The bubble pops up from its tail, stays and fades.
std::vector<Keyframe> Showing(const Keyframe& picture)
{
    std::vector<Keyframe> keys(3, picture);
    keys[0].duration = 8;
    keys[0].flags = KEY_SCALE;
    keys[0].scale = 0.3f;
    keys[0].scaleStep = 0.11f;
    keys[1].duration = 100;
    keys[2].duration = 15;
    keys[2].flags = KEY_ALPHA;
    // Fifteen steps of -17 make -255, the full range of an 8-bit alpha.
    keys[2].alphaStep = -17;
    return keys;
}

} // namespace

void WriteEmotions(const std::filesystem::path& folder)
{
    Sheet sheet(256, 256);
    SpriteSetWriter set(EMOTION_CELLS);
    for (int emotion = 0; emotion < EMOTION_COUNT; ++emotion)
    {
        // The rectangle has to hold the bubble with its outline: the ellipse spans y from -36 to
        // -4 and the tail ends at 2, within -38 to 4.
        const Keyframe picture = sheet.Reserve({-22, -38, 44, 42});
        const auto cell = sheet.canvas.At(Sheet::Origin(picture) + BUBBLE_CENTRE);
        sheet.canvas.Ellipse({}, 20, 16).Polygon({{-5, 13}, {6, 13}, {0, 22}}).Inked(WHITE, 1.3);
        // Drawn after the bubble, which would otherwise cover it. The table needs an entry for
        // every emotion, as a missing one would be a null pointer.
        SYMBOLS[emotion](sheet.canvas);
        set.PutSequence(emotion * CELLS_PER_EMOTION, Showing(picture));
    }
    sheet.Save(folder, "Emotion");
    Save(folder / "Data/Emotion.cd7", set.File());
}

} // namespace sample::figures
