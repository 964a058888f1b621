/*
 * Paints the client's full-screen pictures and saves them as textures below a given folder. The
 * logo is put together here from shapes and lettering, while the login and loading pictures come
 * from PaintLandscape, each with a Mood of its own. The login picture then gets a title and, once
 * its pixels are finished, a margin.
 */
#include "sample/art/backdrops.h"

#include "sample/art/landscape.h"

#include <algorithm>
#include <string>

namespace sample
{
namespace
{

constexpr int TEXTURE_SIZE = 1024;

// Zenith, sky, horizon, light, shadow and foliage.
constexpr Mood SUNSET{3, Rgb(0x23336B), Rgb(0x8F77A8), Rgb(0xFFB877), Rgb(0xFFD9A0), Rgb(0x252450), MOSS, {235, 236}};
// The order decides the file names: the first becomes Loading1.txb and the sixth Loading6.txb.
constexpr Mood WALLPAPERS[] = {
    {11, Rgb(0x2F6CC0), SKY, Rgb(0xE2F0F2), Rgb(0xFFF6D8), Rgb(0x24406B), LEAF, {190, 110}},
    {23, Rgb(0x4B5C9E), Rgb(0xD79FB8), Rgb(0xFFDDB8), Rgb(0xFFE9C9), Rgb(0x453A6B), MOSS, {300, 250}, false, true},
    {35, Rgb(0x080D26), Rgb(0x1B2C5C), Rgb(0x44679B), Rgb(0xB4CBEE), Rgb(0x0B1129), Rgb(0x23504F), {250, 120}, true},
    {47, Rgb(0x3E7396), Rgb(0xA9BFB4), Rgb(0xFBDD9B), SUN, Rgb(0x3F2F3F), Rgb(0xC9722B), {170, 190}, false, true},
    {59, Rgb(0x5679B0), Rgb(0xAFC8E4), Rgb(0xF3EEF0), Rgb(0xFFF4E4), Rgb(0x3C4F80), Rgb(0xC5D9E4), {280, 170}},
    {71, Rgb(0x1D1440), Rgb(0x7A3A6B), Rgb(0xF2824B), Rgb(0xFFB469), Rgb(0x1E1233), MOSS, {210, 265}, false, true},
};

// A thin line, reach long to either side, with a star over its middle. Its ends are the same gold
// at alpha 0, so it fades without changing hue.
void Flourish(Canvas& canvas, Xy centre, double reach)
{
    canvas.Rectangle({centre.x - reach, centre.y - 0.75, 2 * reach, 1.5})
        .FillLinear(centre - Xy{reach, 0}, centre + Xy{reach, 0},
                    {{0, GOLD.WithAlpha(0)}, {0.5, GOLD}, {1, GOLD.WithAlpha(0)}});
    canvas.Star(centre, 4, 8, 2.5).Fill(SUN);
}

// Draws the word four times from back to front: a shadow 4 lower, bronze 2 lower, cream 1 higher,
// then the gold face. Each layer covers most of the one before and leaves a rim, so the order must
// stay.
void GildedWord(Canvas& canvas, Xy centre, std::string_view word, double size)
{
    const auto layer = [&](double down, const Rgba& colour) {
        canvas.Text(centre + Xy{0, down}, word, {.size = size, .colour = colour, .serif = true});
    };
    layer(4, INK.WithAlpha(0.45));
    layer(2, BRONZE);
    layer(-1, CREAM);
    layer(0, GOLD.Lighter(0.3));
}

// The client stretches the square to 4:3, so it is drawn in the screen's own pixels.
Image Logo()
{
    constexpr Xy CENTRE{400, 240};
    Canvas canvas(512, 512);
    // In force until the function returns. The point (400, 240) lands on (256, 204.8), and circles
    // become ellipses that the client's stretching makes round again.
    const auto screen = canvas.At({}, 0, {512 / 800.0, 512 / 600.0});
    canvas.Rectangle({0, 0, 800, 600}).Fill(NIGHT);
    canvas.Circle(CENTRE, 104).Fill(SLATE);
    canvas.Circle(CENTRE, 104).Stroke(GOLD, 5);
    canvas.Circle(CENTRE, 116).Stroke(BRONZE, 2);

    // Nested in the scale above, this moves the origin to the centre of the rings: the word at 180
    // stands at 420 on the screen.
    const auto emblem = canvas.At(CENTRE);
    // The two halves mirror each other and share the edge at x = 0. The lighter left and darker
    // right make the letter look folded.
    canvas.Polygon({{-66, -48}, {-30, -48}, {0, 28}, {0, 78}}).Fill(GOLD.Lighter(0.35));
    canvas.Polygon({{66, -48}, {30, -48}, {0, 28}, {0, 78}}).Fill(GOLD.Mixed(BRONZE, 0.4));
    canvas.Star({0, -46}, 4, 32, 8).Fill(CREAM);
    GildedWord(canvas, {0, 180}, "V O R N", 56);
    canvas.Text({0, 240}, "p r e s e n t s", {.size = 18, .colour = SILVER, .bold = false, .serif = true});
    return canvas.Pixels();
}

// The client shows the 800 x 600 picture from (4, 4) on, and its filter reaches a little past that edge: the margin
// repeats the picture's edge pixels, so that no other colour bleeds in.
constexpr int LOGIN_MARGIN = 4;

void RepeatEdgesIntoMargin(Image& image, int width, int height)
{
    for (int y = 0; y < height + 2 * LOGIN_MARGIN; ++y)
    {
        for (int x = 0; x < width + 2 * LOGIN_MARGIN; ++x)
        {
            // With a width of 800 the picture fills columns 4 to 803, so column 2 copies column 4
            // and column 805 copies 803. Pixels inside map to themselves, which is why this can
            // work in place.
            const int insideX = std::clamp(x, LOGIN_MARGIN, LOGIN_MARGIN + width - 1);
            const int insideY = std::clamp(y, LOGIN_MARGIN, LOGIN_MARGIN + height - 1);
            image.At(x, y) = image.At(insideX, insideY);
        }
    }
}

Image LoginBackground()
{
    constexpr int WIDTH = 800;
    constexpr int HEIGHT = 600;
    Canvas canvas(TEXTURE_SIZE, TEXTURE_SIZE);
    // Everything painted below is shifted, so that the picture's own (0, 0) falls on pixel (4, 4).
    const auto picture = canvas.At({LOGIN_MARGIN, LOGIN_MARGIN});
    PaintLandscape(canvas, SUNSET);
    GildedWord(canvas, {400, 72}, "Orvane", 76);
    Flourish(canvas, {400, 122}, 190);
    Image image = canvas.Pixels();
    RepeatEdgesIntoMargin(image, WIDTH, HEIGHT);
    return image;
}

} // namespace

void WriteFrontEndBackdrops(const std::filesystem::path& folder)
{
    Save(folder / "Texture/vorn.txb", Txb(Logo(), TxbKind::HighColour));
    Save(folder / "Texture/LoginBG.txb", Txb(LoginBackground()));
}

void WriteWallpapers(const std::filesystem::path& folder)
{
    int number = 0;
    for (const Mood& mood : WALLPAPERS)
    {
        Canvas canvas(TEXTURE_SIZE, TEXTURE_SIZE);
        PaintLandscape(canvas, mood);
        Save(folder / ("Texture/Loading" + std::to_string(++number) + ".txb"), Txb(canvas.Pixels()));
    }
}

} // namespace sample
