/*
 * Paints the pieces of a dialog straight onto a canvas, keeping no state of its own. The pieces
 * build on one another: the buttons go through Plate, and Plate and Window lay their ground with
 * Shade. Fills come before the strokes and lettering, because later paint covers earlier paint.
 */
#include "sample/art/chrome.h"

namespace sample
{

void Shade(Canvas& canvas, const Box& box, double radius, const Rgba& top, const Rgba& bottom)
{
    canvas.Rectangle(box, radius).FillLinear({0, box.y}, {0, box.y + box.height}, {{0, top}, {1, bottom}});
}

void Window(Canvas& canvas, const Box& box)
{
    Shade(canvas, box, 8, SLATE.WithAlpha(0.97), NIGHT.WithAlpha(0.97));
    canvas.Rectangle(box.Inset(0.5), 8).Stroke(INK);
    // A stroke straddles its path, so the insets place the bands: width 1 at 0.5 covers 0 to 1
    // from the edge, width 2 at 2 covers 1 to 3, and width 1 at 5.5 covers 5 to 6.
    canvas.Rectangle(box.Inset(2), 6.5).Stroke(GOLD, 2);
    canvas.Rectangle(box.Inset(5.5), 4).Stroke(BRONZE.WithAlpha(0.7));
    for (const double x : {box.x + 12, box.x + box.width - 12})
    {
        for (const double y : {box.y + 12, box.y + box.height - 12})
            canvas.Star({x, y}, 4, 4.5, 1.5).Fill(GOLD);
    }
}

void Well(Canvas& canvas, const Box& box)
{
    canvas.Rectangle(box, 3).Fill(WELL);
    canvas.Rectangle(box.Inset(0.5), 3).Stroke(STEEL);
}

void Plate(Canvas& canvas, const Box& box, std::string_view label, const Rgba& face, const Rgba& rim, const Rgba& ink)
{
    Shade(canvas, box, 3, face.Lighter(0.15), face.Darker(0.3));
    canvas.Rectangle(box.Inset(0.5), 3).Stroke(rim);
    // The 6 taken off the width leaves at least 3 units free on either side of a condensed label.
    canvas.Text(box.Centre(), label, {.size = box.height < 18 ? 9.0 : 10.0, .colour = ink, .maxWidth = box.width - 6});
}

void Button(Canvas& canvas, const Box& box, std::string_view label, const Rgba& face)
{
    Plate(canvas, box, label, face, GOLD.Mixed(BRONZE, 0.4), CREAM);
}

void MainButton(Canvas& canvas, const Box& box, std::string_view label)
{
    Plate(canvas, box, label, GOLD, SUN, INK);
}

void Arrow(Canvas& canvas, const Box& box, Pointing pointing, const Rgba& colour)
{
    // The enumerator counts quarter turns clockwise from UP, so RIGHT turns the triangle by 90
    // degrees. The scope needs a name to last until the fill.
    const auto turned = canvas.At(box.Centre(), int{pointing} * TURN / 4);
    canvas.Polygon({{0, -3.5}, {5.5, 3.5}, {-5.5, 3.5}}).Fill(colour);
}

void Stage(Canvas& canvas, Xy feet)
{
    canvas.Glow(feet - Xy{0, 30}, 46, SKY.WithAlpha(0.3));
    canvas.Ellipse(feet, 26, 7).Fill(STEEL.WithAlpha(0.7));
    canvas.Ellipse(feet, 26, 7).Stroke(BRONZE);
}

} // namespace sample
