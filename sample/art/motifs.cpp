/*
 * Builds small pictures from glows, fills and strokes in unit coordinates, with their shades
 * derived from the one colour passed in. DrawMotif moves and scales the canvas so that those units
 * cover a box, then calls the motif through its pointer. Helpers repeat a drawing around the
 * origin, fill a path from a pale core or cut holes, and some motifs build on others. Later paint
 * lies over earlier, so the order of the layers matters.
 */
#include "sample/art/motifs.h"

#include <cmath>
#include <vector>

namespace sample
{
namespace
{

// Draws the same thing several times around the origin.
template <typename Draw>
void Around(Canvas& canvas, int times, Draw draw)
{
    for (int i = 0; i < times; ++i)
    {
        // Lives for one pass, so each turn starts from the caller's axes and not from the turn
        // before: with six times, the steps are 0, 1/6, 2/6 of a turn and so on.
        const auto turned = canvas.At({}, i * TURN / times);
        draw();
    }
}

// Fills the path that is already on the canvas, so callers add their shape first. The core need
// not be the middle of the shape.
void FillFromCore(Canvas& canvas, Xy core, double radius, const Rgba& colour)
{
    canvas.FillRadial(core, radius, {{0, colour.Lighter(0.9)}, {0.45, colour}, {1, colour.WithAlpha(0.15)}});
}

// Fills shapes of the path that lie inside others as holes.
void FillWithHoles(Canvas& canvas, const Rgba& colour)
{
    // Under the even-odd rule a spot inside two shapes stays empty and one inside three is filled
    // again, which gives Eye its pupil. The winding rule must come back afterwards, or overlapping
    // shapes such as the bars of Cross would cut holes in each other.
    cairo_set_fill_rule(canvas.Cairo(), CAIRO_FILL_RULE_EVEN_ODD);
    canvas.Fill(colour);
    cairo_set_fill_rule(canvas.Cairo(), CAIRO_FILL_RULE_WINDING);
}

} // namespace

// As y grows downwards, angles run clockwise on the canvas: a quarter turn points down.
Xy Polar(double radians, double distance)
{
    return Xy{std::cos(radians), std::sin(radians)} * distance;
}

void DrawMotif(Canvas& canvas, Motif motif, const Box& box, const Rgba& colour)
{
    // Half the box's size becomes one unit, so -1 and 1 land on its edges. A 60 x 60 box gives a
    // scale of 30, and a circle of radius 0.94 becomes 28.2 pixels. The box must not be flat, as
    // cairo cannot draw with a scale of zero.
    const auto scope = canvas.At(box.Centre(), 0, {box.width / 2, box.height / 2});
    motif(canvas, colour);
}

void DrawZigzag(Canvas& canvas, Xy from, Xy to, double sway, double width, const Rgba& colour, Dice& dice)
{
    constexpr int LEGS = 9;

    const Xy way = to - from;
    // A vector at right angles to the way, as long as the sway. The ends must differ, since their
    // distance is the divisor.
    const Xy across = Xy{-way.y, way.x} * (sway / std::hypot(way.x, way.y));
    std::vector<Xy> points{from};
    // Eight inner points swing to alternate sides, by at least a tenth of the sway, so the line
    // never runs straight through. The cast keeps leg / LEGS from being an integer division.
    for (int leg = 1; leg < LEGS; ++leg)
        points.push_back(from + way * (double(leg) / LEGS) + across * (dice.Between(0.1, 1) * (leg % 2 ? 1 : -1)));
    points.push_back(to);

    // Painted from the widest and faintest to the thin bright core. A width of 0.055 gives strokes
    // of 0.275, 0.176, 0.099 and 0.044.
    const std::pair<double, Rgba> coats[] = {
        {5, colour.WithAlpha(0.15)}, {3.2, colour.WithAlpha(0.3)}, {1.8, colour}, {0.8, colour.Lighter(0.85)}};
    for (const auto& [widths, coat] : coats)
    {
        // The path is laid anew for each coat, because a stroke uses it up. With no current point,
        // cairo's first line_to only moves there, so the path must be empty on entry.
        for (const Xy point : points)
            cairo_line_to(canvas.Cairo(), point.x, point.y);
        canvas.Stroke(coat, width * widths);
    }
}

void motif::Glow(Canvas& canvas, const Rgba& colour)
{
    canvas.Glow({}, 1, colour);
}

void motif::Twinkle(Canvas& canvas, const Rgba& colour)
{
    canvas.Glow({}, 0.7, colour);
    canvas.Star({}, 4, 0.98, 0.16).Fill(colour.Lighter(0.6));
}

void motif::Burst(Canvas& canvas, const Rgba& colour)
{
    canvas.Glow({}, 1, colour);
    FillFromCore(canvas.Star({}, 11, 0.98, 0.5), {}, 1, colour);
}

void motif::Ring(Canvas& canvas, const Rgba& colour)
{
    // The same colour with no alpha, so that the band fades without changing its hue.
    const Rgba none = colour.WithAlpha(0);
    canvas.Circle({}, 1).FillRadial(
        {}, 1, {{0.3, none}, {0.7, colour.WithAlpha(0.35)}, {0.86, colour.Lighter(0.4)}, {1, none}});
}

void motif::Sigil(Canvas& canvas, const Rgba& colour)
{
    canvas.Glow({}, 1, colour.WithAlpha(0.3));
    canvas.Circle({}, 0.94).Stroke(colour, 0.05);
    canvas.Circle({}, 0.76).Circle({}, 0.2).Star({}, 8, 0.76, 0.42).Stroke(colour, 0.03);
    // At 0.85 the beads sit midway between the circles of 0.76 and 0.94.
    Around(canvas, 16, [&] { canvas.Circle({0.85, 0}, 0.035).Fill(colour); });
}

void motif::Swirl(Canvas& canvas, const Rgba& colour)
{
    canvas.Glow({}, 1, colour.WithAlpha(0.5));
    for (double t = 0; t < 1; t += 0.01)
    {
        // Angle and distance grow together, making 2.3 turns out to 0.9; half the stroke's width
        // adds 0.07 and still stays inside the square.
        const Xy point = Polar(2.3 * TURN * t, 0.9 * t);
        cairo_line_to(canvas.Cairo(), point.x, point.y);
    }
    canvas.Stroke(colour.Lighter(0.4), 0.14);
}

void motif::Smoke(Canvas& canvas, const Rgba& colour)
{
    // The fixed seed gives the same puffs at each call. The farthest centre, 0.48, plus the
    // largest radius, 0.52, just reaches the edge.
    Dice dice(3);
    for (int puff = 0; puff < 11; ++puff)
        canvas.Glow(Polar(puff * 2.4, dice.Between(0.15, 0.48)), dice.Between(0.38, 0.52), colour.WithAlpha(0.75));
}

void motif::Flame(Canvas& canvas, const Rgba& colour)
{
    canvas.Glow({0, 0.25}, 0.75, colour.WithAlpha(0.6));
    canvas.Blob({{0.1, -1},
                 {0.1, -1},
                 {0.15, -0.3},
                 {0.5, -0.45},
                 {0.8, 0.5},
                 {0.3, 0.95},
                 {-0.3, 0.95},
                 {-0.8, 0.5},
                 {-0.45, -0.3},
                 {-0.2, -0.45}});
    // The tip lies about 1.55 from this low core, beyond the radius of 1.5, so it takes the
    // faintest shade.
    FillFromCore(canvas, {0, 0.55}, 1.5, colour);
}

void motif::Fireball(Canvas& canvas, const Rgba& colour)
{
    Smoke(canvas, colour.WithAlpha(0.8));
    FillFromCore(canvas.Star({}, 14, 0.7, 0.52), {}, 0.7, colour);
}

void motif::Comet(Canvas& canvas, const Rgba& colour)
{
    canvas.Polygon({{0.95, -0.95}, {-0.05, 0.68}, {-0.68, 0.05}})
        .FillLinear({-0.35, 0.35}, {0.95, -0.95}, {{0, colour}, {1, colour.WithAlpha(0.1)}});
    // Both rear corners of the tail are about 0.446 from this centre, so the head of 0.45 covers
    // them.
    canvas.Circle({-0.36, 0.36}, 0.45).Fill(colour.Lighter(0.6));
}

void motif::Snowflake(Canvas& canvas, const Rgba& colour)
{
    canvas.Glow({}, 0.9, colour.WithAlpha(0.5));
    Around(canvas, 6,
           [&]
           {
               canvas.Line({{0, 0}, {0, -0.88}}).Line({{-0.22, -0.72}, {0, -0.5}, {0.22, -0.72}});
               canvas.Stroke(colour.Lighter(0.5), 0.11);
           });
}

void motif::Icicle(Canvas& canvas, const Rgba& colour)
{
    canvas.Polygon({{0, -0.98}, {0.34, -0.5}, {0, 0.98}, {-0.34, -0.5}}).Fill(colour);
    canvas.Polygon({{0, -0.98}, {0.04, -0.45}, {0, 0.98}, {-0.34, -0.5}}).Fill(colour.Lighter(0.65));
}

void motif::Crystals(Canvas& canvas, const Rgba& colour)
{
    // The outer crystals come first, so the upright one ends up in front. It is written 0.0
    // because the list must hold a single type.
    for (const double lean : {-0.7, 0.7, -0.36, 0.36, 0.0})
    {
        const double length = 0.92 - std::abs(lean) * 0.4;
        // The origin moves to the common foot, and the negative height turns the icicle point up.
        const auto rooted = canvas.At({0, 0.9}, lean, {0.7, -length});
        // Shifts the icicle by one unit so that it starts at the foot instead of straddling it. At
        // lean 0 it then rises from about 0.88 to -0.92.
        const auto raised = canvas.At({0, 1});
        Icicle(canvas, colour.Darker(std::abs(lean) * 0.4));
    }
}

void motif::Lightning(Canvas& canvas, const Rgba& colour)
{
    Dice dice(11);
    DrawZigzag(canvas, {0.15, -0.85}, {0, 0.85}, 0.42, 0.055, colour, dice);
}

void motif::ChargedOrb(Canvas& canvas, const Rgba& colour)
{
    Dice dice(5);
    // The bolts share one set of dice by reference, so each gets its own kinks.
    Around(canvas, 7, [&] { DrawZigzag(canvas, {0.2, 0}, {0.9, 0}, 0.12, 0.02, colour, dice); });
    FillFromCore(canvas.Circle({}, 0.55), {}, 0.55, colour);
}

void motif::Beam(Canvas& canvas, const Rgba& colour)
{
    // Narrower strips pile up over wider ones, each lighter and more opaque, so the beam is
    // brightest along its middle.
    for (double halfWidth = 0.9; halfWidth > 0; halfWidth -= 0.04)
    {
        const Rgba coat = colour.Lighter(0.9 - halfWidth).WithAlpha(0.14 * (1.1 - halfWidth));
        canvas.Rectangle({-halfWidth, -1, 2 * halfWidth, 2})
            .FillLinear({0, -1}, {0, 1}, {{0, coat.WithAlpha(0)}, {0.7, coat}, {0.93, coat}, {1, coat.WithAlpha(0)}});
    }
}

void motif::Drop(Canvas& canvas, const Rgba& colour)
{
    canvas.Blob({{0, -0.9}, {0, -0.9}, {0.8, 0.35}, {0.35, 0.9}, {-0.35, 0.9}, {-0.8, 0.35}}).Fill(colour);
    canvas.Ellipse({-0.22, 0.3}, 0.12, 0.22).Fill(colour.Lighter(0.7));
}

void motif::Petal(Canvas& canvas, const Rgba& colour)
{
    canvas.Blob({{0, 0.9}, {0, 0.9}, {-0.8, -0.2}, {0.1, -1}, {0.1, -1}, {0.7, 0}})
        .FillLinear({0, 0.9}, {0, -0.9}, {{0, colour}, {1, colour.Lighter(0.7)}});
}

void motif::Cross(Canvas& canvas, const Rgba& colour)
{
    canvas.Glow({}, 1, colour);
    canvas.Rectangle({-0.2, -0.7, 0.4, 1.4}, 0.1).Rectangle({-0.7, -0.2, 1.4, 0.4}, 0.1).Fill(colour.Lighter(0.6));
}

void motif::Heart(Canvas& canvas, const Rgba& colour)
{
    canvas.Circle({-0.4, -0.3}, 0.46).Circle({0.4, -0.3}, 0.46).Polygon({{-0.76, 0}, {0, -0.3}, {0.76, 0}, {0, 0.85}});
    canvas.Fill(colour);
}

void motif::Skull(Canvas& canvas, const Rgba& colour)
{
    canvas.Glow({}, 1, colour.WithAlpha(0.4));
    canvas.Blob(
        {{-0.7, -0.8}, {0.7, -0.8}, {0.75, 0.3}, {0.35, 0.3}, {0.4, 0.8}, {-0.4, 0.8}, {-0.35, 0.3}, {-0.75, 0.3}});
    canvas.Circle({-0.3, -0.15}, 0.2).Circle({0.3, -0.15}, 0.2).Polygon({{0, 0.1}, {0.11, 0.35}, {-0.11, 0.35}});
    FillWithHoles(canvas, colour.Lighter(0.4));
}

void motif::Eye(Canvas& canvas, const Rgba& colour)
{
    canvas.Glow({}, 1, colour.WithAlpha(0.4));
    canvas.Blob({{-0.95, 0}, {-0.95, 0}, {0, -0.8}, {0.95, 0}, {0.95, 0}, {0, 0.8}}).Circle({}, 0.4).Circle({}, 0.17);
    FillWithHoles(canvas, colour.Lighter(0.4));
}

void motif::Shield(Canvas& canvas, const Rgba& colour)
{
    canvas.Polygon({{0, -0.9}, {0.72, -0.65}, {0.62, 0.35}, {0, 0.92}, {-0.62, 0.35}, {-0.72, -0.65}}).Fill(colour);
    // Repeats the left half in a lighter shade, which reads as a ridge down the middle.
    canvas.Polygon({{0, -0.9}, {0, 0.92}, {-0.62, 0.35}, {-0.72, -0.65}}).Fill(colour.Lighter(0.45));
}

void motif::Bubble(Canvas& canvas, const Rgba& colour)
{
    canvas.Circle({}, 0.95).FillRadial({}, 0.95,
                                       {{0.4, colour.WithAlpha(0.2)}, {0.92, colour}, {1, colour.WithAlpha(0)}});
    // Between 0.55 and 0.7 of a turn lies the upper left, where the highlight goes.
    canvas.Arc({}, 0.62, 0.55 * TURN, 0.7 * TURN).Stroke(colour.Lighter(0.8), 0.12);
}

} // namespace sample
