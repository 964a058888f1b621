/*
 * Keeps a figure as a list of solids and flattens it into two dimensions only when it is measured
 * or drawn. Bounds and Trace share Project, so the measured box fits the drawing. Draw first inks
 * around all solids and then paints them from far to near, which leaves the dark line only around
 * the silhouette.
 */
#include "sample/art/figures/puppet.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace sample::figures
{
namespace
{

// Figures are seen from a little above: a level circle is this flat.
constexpr double TILT = 0.3;
constexpr double OUTLINE = 1.2;

// Grows toward the viewer: in view 0 it equals front, in view 2, a quarter turn on, it equals
// side.
double Nearness(Xyz spot, double view)
{
    return spot.front * std::cos(view * TURN / 8) + spot.side * std::sin(view * TURN / 8);
}

} // namespace

Xy Project(Xyz spot, double view)
{
    const double angle = view * TURN / 8;
    // The figure's right is the screen's left in view 0, and y grows downward: {14, 22, 10} lands
    // on x = -14, y = 3 - 22 = -19.
    return {spot.front * std::sin(angle) - spot.side * std::cos(angle), Nearness(spot, view) * TILT - spot.up};
}

void Puppet::Ball(Xyz centre, double radius, const Rgba& colour, double squash)
{
    m_solids.push_back({centre, centre, radius, radius, colour, squash});
}

void Puppet::Limb(Xyz from, double fromRadius, Xyz to, double toRadius, const Rgba& colour)
{
    m_solids.push_back({from, to, fromRadius, toRadius, colour});
}

void Puppet::Cone(Xyz bottom, double bottomRadius, Xyz top, double topRadius, const Rgba& colour)
{
    // The squash of TILT flattens the end circles into the ellipses that level rims show from
    // slightly above.
    m_solids.push_back({bottom, top, bottomRadius, topRadius, colour, TILT});
}

void Puppet::Patch(Xyz centre, double radius, const Rgba& colour, double squash)
{
    m_solids.push_back({centre, centre, radius, radius, colour, squash, false});
}

void Puppet::Add(const Puppet& other, Xyz at, int layer)
{
    for (Solid solid : other.m_solids)
    {
        solid.from = solid.from + at;
        solid.to = solid.to + at;
        // Layers add up when puppets are nested, so the parts keep their order among themselves.
        solid.layer += layer;
        m_solids.push_back(solid);
    }
}

Box Puppet::Bounds(double view) const
{
    Xy low{HUGE_VAL, HUGE_VAL};
    Xy high = low * -1;
    for (const Solid& solid : m_solids)
    {
        for (const auto& [spot, radius] : {std::pair{solid.from, solid.fromRadius}, {solid.to, solid.toRadius}})
        {
            const Xy centre = Project(spot, view);
            // Squash flattens the radius but not the outline, whose width is the same all round.
            const Xy reach{radius + OUTLINE, radius * solid.squash + OUTLINE};
            low = {std::min(low.x, std::floor(centre.x - reach.x)), std::min(low.y, std::floor(centre.y - reach.y))};
            high = {std::max(high.x, std::ceil(centre.x + reach.x)), std::max(high.y, std::ceil(centre.y + reach.y))};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The hull of the two end circles.
void Puppet::Trace(Canvas& canvas, const Solid& solid, double view)
{
    const Xy from = Project(solid.from, view);
    const Xy to = Project(solid.to, view) - from;
    // Undoes the squash for the end point, as the path is built under it: a drop of 3 at a squash
    // of 0.3 becomes 10 here.
    const Xy way{to.x, to.y / solid.squash};
    const double length = std::hypot(way.x, way.y);
    const double taper = solid.fromRadius - solid.toRadius;

    const auto squashed = canvas.At(from, 0, {1, solid.squash});
    // One end circle lies within the other, so the larger is the whole hull. This also catches
    // balls, whose length is 0, and keeps the division and acos below within range.
    if (length <= std::abs(taper))
    {
        canvas.Circle(taper > 0 ? Xy{} : way, std::max(solid.fromRadius, solid.toRadius));
        return;
    }
    const double heading = std::atan2(way.y, way.x);
    // The angle between the heading and the points where the straight sides touch. Equal radii
    // give 90 degrees and parallel sides; radii 5 and 2 at a length of 6 give acos(0.5), or 60.
    // cairo_arc joins the two arcs with one side and closing the path adds the other.
    const double spread = std::acos(taper / length);
    canvas.Arc({}, solid.fromRadius, heading + spread, heading - spread + TURN);
    cairo_arc(canvas.Cairo(), way.x, way.y, solid.toRadius, heading - spread, heading + spread);
    cairo_close_path(canvas.Cairo());
}

void Puppet::Paint(Canvas& canvas, const Solid& solid, double view)
{
    Trace(canvas, solid, view);
    if (!solid.shaded)
        return canvas.Fill(solid.colour);

    canvas.Stroke(solid.colour.Darker(0.6), 1.4);
    const Xy middle = Project((solid.from + solid.to) * 0.5, view);
    // The light falls from the upper left; for a radius of 15 the gradient starts 12 left of and 9
    // above the middle.
    const Xy light = Xy{0.8, 0.6} * std::max(solid.fromRadius, solid.toRadius);
    Trace(canvas, solid, view);
    canvas.FillLinear(middle - light, middle + light,
                      {{0, solid.colour.Lighter(0.2)}, {0.5, solid.colour}, {1, solid.colour.Darker(0.18)}});
}

void Puppet::Draw(Canvas& canvas, double view) const
{
    std::vector<std::tuple<int, double, const Solid*>> farthestFirst;
    for (const Solid& solid : m_solids)
    {
        const Xyz middle = (solid.from + solid.to) * 0.5;
        // Seen from above, a higher solid is also a nearer one. The layer outranks depth, and on a
        // tie the pointers decide, which is the order of adding, since all point into one vector.
        farthestFirst.emplace_back(solid.layer, Nearness(middle, view) + middle.up * TILT, &solid);
    }
    std::sort(farthestFirst.begin(), farthestFirst.end());

    for (const Solid& solid : m_solids)
    {
        Trace(canvas, solid, view);
        canvas.Stroke(INK, 2 * OUTLINE);
    }
    for (const auto& [layer, nearness, solid] : farthestFirst)
        Paint(canvas, *solid, view);
}

} // namespace sample::figures
