/*
 * Paints three textures, the interface atlas, the mouse cursors and the input method's box, and
 * saves them under the given folder. Small icons are functions that draw within about -1 to 1 in
 * one colour; DrawMotif puts them into a box, so the same icon serves a lit and an unlit button.
 * The atlas is one canvas that several painters share, each at fixed places. Where a Sprite object
 * stands, the code after it uses screen coordinates, so pieces given in atlas coordinates are
 * drawn before it.
 */
#include "sample/art/interface.h"

#include "sample/art/chrome.h"
#include "sample/art/motifs.h"

#include <utility>

namespace sample
{
namespace
{

void Bust(Canvas& canvas, const Rgba& colour)
{
    canvas.Circle({0, -0.45}, 0.4).Blob({{0, -0.1}, {0.9, 0.2}, {0.9, 1}, {-0.9, 1}, {-0.9, 0.2}}).Fill(colour);
}

void Pair(Canvas& canvas, const Rgba& colour)
{
    DrawMotif(canvas, Bust, {-1.2, -0.8, 1.4, 1.5}, colour.WithAlpha(0.7));
    DrawMotif(canvas, Bust, {-0.3, -0.6, 1.5, 1.6}, colour);
}

void Blade(Canvas& canvas, const Rgba& colour)
{
    canvas.Polygon({{-1, -1}, {-0.55, -0.9}, {0.5, 0.2}, {0.2, 0.5}, {-0.9, -0.55}}).Fill(colour);
    canvas.Line({{0.75, 0}, {0, 0.75}}).Line({{0.4, 0.4}, {0.85, 0.85}}).Stroke(colour, 0.25);
}

void Bag(Canvas& canvas, const Rgba& colour)
{
    canvas.Blob({{0, -0.7}, {1, 0.1}, {0.9, 1}, {-0.9, 1}, {-1, 0.1}})
        .Polygon({{-0.45, -0.95}, {0.45, -0.95}, {0, -0.3}})
        .Fill(colour);
}

void Spark(Canvas& canvas, const Rgba& colour)
{
    canvas.Star({}, 4, 1.1, 0.35).Fill(colour);
}

void Banner(Canvas& canvas, const Rgba& colour)
{
    canvas.Polygon({{-0.7, -0.9}, {0.7, -0.9}, {0.7, 1}, {0, 0.45}, {-0.7, 1}}).Fill(colour);
}

void Question(Canvas& canvas, const Rgba& colour)
{
    // The arc runs three quarters of a turn, from the left over the top to the bottom, and ends at
    // y -0.4 + 0.45 = 0.05, where the stem begins.
    canvas.Arc({0, -0.4}, 0.45, TURN / 2, TURN * 1.25).Line({{0, 0.05}, {0, 0.3}}).Stroke(colour, 0.3);
    canvas.Circle({0, 0.8}, 0.18).Fill(colour);
}

void Bars(Canvas& canvas, const Rgba& colour)
{
    for (const double y : {-0.6, 0.0, 0.6})
        canvas.Line({{-0.8, y}, {0.8, y}}).Stroke(colour, 0.28);
}

// One button of the main bar: at is its place on the screen, litSource the place in the atlas of
// its lit picture.
struct BarButton
{
    Xy at;
    std::string_view label;
    Motif icon;
    Xy litSource; // 0 for a button that is never lit
};

constexpr BarButton BAR_BUTTONS[] = {
    {{629, 509}, "Status", Bust, {324, 164}}, {{662, 509}, "Gear", Blade, {357, 164}},
    {{695, 509}, "Items", Bag, {390, 164}},   {{728, 509}, "Skills", Spark, {423, 164}},
    {{629, 553}, "Party", Pair, {324, 191}},  {{662, 553}, "Guild", Banner},
    {{695, 553}, "Help", Question},           {{728, 553}, "Menu", Bars, {423, 191}},
};

void IconButton(Canvas& canvas, Xy at, Motif icon, bool lit)
{
    Button(canvas, {at.x, at.y, 30, 24}, "", lit ? GOLD : STEEL);
    DrawMotif(canvas, icon, {at.x + 8, at.y + 5, 14, 14}, lit ? INK : CREAM);
}

void Gauge(Canvas& canvas, const Box& box, const Rgba& colour)
{
    Shade(canvas, box, 0, colour.Lighter(0.2), colour.Darker(0.35));
}

void MainBar(Canvas& canvas)
{
    // Guild and Help give no litSource, so it is 0 and they are skipped here; drawing them would
    // put a button into the atlas corner.
    for (const BarButton& button : BAR_BUTTONS)
        if (button.litSource.x > 0)
            IconButton(canvas, button.litSource, button.icon, true);
    Gauge(canvas, {324, 218, 83, 10}, RUBY);
    Gauge(canvas, {324, 231, 83, 8}, AZURE);
    Gauge(canvas, {324, 242, 83, 8}, LEAF);
    Gauge(canvas, {324, 253, 83, 8}, VIOLET);

    // The region is 319 by 134 and stands for the screen from 481,466 to 800,600. The panel below
    // is 120 high from 489 and so runs on past that lower edge.
    const Sprite sprite(canvas, {2, 164, 319, 134}, {481, 466});
    Shade(canvas, {482, 489, 318, 120}, 6, SLATE.WithAlpha(0.97), NIGHT.WithAlpha(0.97));
    canvas.Rectangle({482.5, 489.5, 317, 120}, 6).Stroke(GOLD.Mixed(BRONZE, 0.3));
    const std::pair<double, std::string_view> gauges[] = {{525, "HP"}, {544, "MP"}, {562, "ST"}, {580, "EXP"}};
    for (const auto& [y, label] : gauges)
    {
        canvas.Text({524, y}, label, {.colour = GOLD, .align = Align::Right});
        Well(canvas, {528, y - 7, 89, 15});
    }
    for (const BarButton& button : BAR_BUTTONS)
    {
        IconButton(canvas, button.at, button.icon, false);
        // Buttons stand 33 apart, so labels of at most 31 do not touch; 15 is half a button's
        // width.
        canvas.Text(button.at + Xy{15, 31}, button.label, {.size = 9, .colour = SILVER, .bold = false, .maxWidth = 31});
    }
}

void ChatArea(Canvas& canvas)
{
    // The client lays the background down twice and the extra rows once; both end up equally dark.
    const Rgba twice = NIGHT.WithAlpha(0.55);
    // Two layers of 0.55 let 0.45 * 0.45 = 0.2025 through, which is about the 0.2 that one layer
    // of 0.8 lets through. Change one alpha and the other has to follow.
    const Rgba once = NIGHT.WithAlpha(0.8);
    canvas.Rectangle({2, 148, 473, 13}).Rectangle({2, 140, 473, 5}).Fill(once);
    canvas.Rectangle({2, 139, 473, 1}).Fill(BRONZE);

    Arrow(canvas, {410, 217.5, 11, 7}, UP);
    Arrow(canvas, {410, 226.5, 11, 7}, DOWN);
    canvas.Rectangle({410, 237, 5, 11}).Fill(STEEL.Darker(0.25));
    Shade(canvas, {424, 218, 5, 16}, 2, SUN, BRONZE);
    canvas.Rectangle({432, 218, 9, 9}, 2).Rectangle({432, 230, 9, 9}, 2).Fill(STEEL);
    canvas.Rectangle({434, 222, 5, 1}).Rectangle({436, 220, 1, 5}).Rectangle({434, 234, 5, 1}).Fill(CREAM);

    const Sprite sprite(canvas, {2, 2, 482, 134}, {0, 466});
    canvas.Rectangle({9, 496, 473, 104}).Fill(twice);
    canvas.Text({72, 584}, "Say", {.colour = GOLD, .align = Align::Right});
    Well(canvas, {78, 574, 381, 19});
}

// What the world frame, the minimap and the loading screens take from the atlas.
void Overlays(Canvas& canvas)
{
    Well(canvas, {621, 177, 190, 19});
    Gauge(canvas, {621, 199, 186, 15}, AZURE);

    canvas.Rectangle({367, 271, 50, 8}, 2).Fill(INK.WithAlpha(0.85));
    double y = 280;
    // exchange hands over the old y and stores the next, so the four bars start at 280, 285, 290
    // and 295, 4 high with a gap of 1.
    for (const Rgba& colour : {LEAF, AZURE, RUBY, SUN})
        Gauge(canvas, {370, std::exchange(y, y + 5), 44, 4}, colour);
    canvas.Circle({466, 271}, 7.5).Inked(GOLD);
    canvas.Text({466, 271}, "$", {.size = 11, .colour = INK});

    canvas.Polygon({{354.5, 264}, {357, 277}, {352, 277}}).Fill(WHITE);
    canvas.Circle({362.5, 274.5}, 2.5).Fill(SKY.Lighter(0.5));
    // The colours that the client gives the names in the party list.
    constexpr unsigned MEMBERS[] = {0xFFFF00, 0x87FF00, 0xFF8700, 0xFF0D00, 0xFF00BA, 0x9000FF,
                                    0x00FFA5, 0x0055FF, 0x9A6D64, 0xE0E0B0, 0x005F61, 0xB00095};
    // The index sets the place: the first dot is centred at x 362.5, the last at 450.5. Reordering
    // the colours moves them in the atlas.
    for (size_t i = 0; i < std::size(MEMBERS); ++i)
        canvas.Circle({362.5 + 8 * i, 266.5}, 2.5).Fill(Rgb(MEMBERS[i]));
}

Image Atlas()
{
    Canvas canvas(1024, 1024);
    for (const auto draw : {MainBar, ChatArea, Overlays, DrawPanels})
        draw(canvas);
    return canvas.Pixels();
}

void Crosshair(Canvas& canvas)
{
    // The wide dark pass comes first, and the narrower light one leaves 1 pixel of it showing on
    // either side.
    for (const auto& [colour, width] : {std::pair{INK, 4.0}, {SKY.Lighter(0.4), 2.0}})
    {
        canvas.Circle({16, 16}, 8);
        for (int arm = 0; arm < 4; ++arm)
            canvas.Line({Xy{16, 16} + Polar(arm * TURN / 4, 5), Xy{16, 16} + Polar(arm * TURN / 4, 13)});
        canvas.Stroke(colour, width);
    }
}

void Hand(Canvas& canvas, double fingerLength)
{
    // Fingers start at x 9, 13, 17 and 21; the last ends at 24.2, flush with the palm. Each
    // reaches 4 below y 16, into the palm, so a shorter length only lowers the tips.
    for (int finger = 0; finger < 4; ++finger)
        canvas.Rectangle({9.0 + 4 * finger, 16 - fingerLength, 3.2, fingerLength + 4}, 1.6);
    canvas.Rectangle({9, 14, 15.2, 12}, 4).Ellipse({7.5, 18}, 2.5, 3.5).Inked(CREAM);
}

void DrawCursor(Canvas& canvas, int cell)
{
    constexpr int FIRST_LEVEL_CELL = 8;
    switch (cell)
    {
    case 0:
        canvas.Polygon({{1, 1}, {7, 2}, {19, 15}, {15, 19}, {2, 7}}).Inked(SILVER);
        canvas.Polygon({{21, 11}, {23, 13}, {20, 17}, {26, 23}, {23, 26}, {17, 20}, {13, 23}, {11, 21}}).Inked(GOLD);
        break;
    case 1: break;
    case 2: canvas.Polygon({{8, 14}, {24, 14}, {16, 29}}).Inked(RUBY); break;
    case 4: canvas.Polygon({{1, 1}, {15, 14}, {9, 15}, {12, 22}, {9, 23}, {6, 16}, {1, 20}}).Inked(CREAM); break;
    case 5: Hand(canvas, 11); break;
    case 6: Hand(canvas, 5); break;
    case 7:
        canvas.Ellipse({16, 14}, 12, 8).Polygon({{16, 20}, {8, 27}, {9, 18}}).Inked(CREAM);
        canvas.Circle({10.5, 14}, 1.7).Circle({16, 14}, 1.7).Circle({21.5, 14}, 1.7).Fill(INK);
        break;
    default: Crosshair(canvas);
    }
    // Cells from 8 on have no case above, so they get the crosshair, then a number: cell 8 shows
    // 1, cell 31 shows 24. Cell 3 is the plain crosshair and cell 1 stays empty.
    if (cell >= FIRST_LEVEL_CELL)
    {
        canvas.Rectangle({18, 20, 14, 12}, 3).Fill(INK);
        canvas.Text({25, 26}, std::to_string(cell - FIRST_LEVEL_CELL + 1), {.size = 10, .colour = SUN, .maxWidth = 12});
    }
}

Image Cursors()
{
    Canvas canvas(256, 128);
    for (int cell = 0; cell < 32; ++cell)
    {
        // Cell 13 is column 5, row 1, at 160,32. The scope ends with each pass, so the next cell
        // is placed from the sheet's own origin.
        const auto scope = canvas.Inside({32.0 * (cell % 8), 32.0 * (cell / 8), 32, 32});
        DrawCursor(canvas, cell);
    }
    return canvas.Pixels();
}

// The client cuts a left end, a middle that it stretches, and a right end out of this.
Image InputMethodBox()
{
    Canvas canvas(32, 32);
    canvas.Rectangle({1, 1, 22, 18}).Fill(GOLD);
    canvas.Rectangle({2, 2, 20, 16}).Fill(NIGHT);
    return canvas.Pixels();
}

} // namespace

void WriteInterface(const std::filesystem::path& folder)
{
    Save(folder / "Texture/InterFace.txb", Txb(Atlas()));
    Save(folder / "Texture/Mouse.txb", Txb(Cursors(), TxbKind::HighColour));
    Save(folder / "Texture/SystemIme.txb", Txb(InputMethodBox(), TxbKind::Indexed));
}

} // namespace sample
