/*
 * Wraps a Cairo context as a canvas and hands the result out as an Image whose colours are not
 * multiplied by alpha. The shape methods only add to the current path; the filling and stroking
 * methods then paint that path and clear it, so several shapes can be painted as one. A Scope
 * saves the context's state before it moves, turns or scales the coordinates. Cairo remembers a
 * failure inside the context, and Pixels turns it into an exception. Noise needs no canvas and
 * repeats without a seam.
 */
#include "sample/art/canvas.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace sample
{
namespace
{

// Cairo stores channels already multiplied by alpha: a stored 64 at alpha 128 becomes 64 * 255 /
// 128 = 127. Alpha 0 would divide by zero, and 255 leaves nothing to undo. The limit of 255 keeps
// a channel from running into its neighbour's bits.
std::uint32_t Unpremultiply(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255)
        return pixel;
    const auto channel = [&](int shift) { return std::min((pixel >> shift & 255) * 255 / alpha, 255u) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// A quadratic curve, written as the cubic that Cairo takes.
void CurveTo(cairo_t* context, Xy from, Xy control, Xy to)
{
    // The cubic's control points lie two thirds of the way from each end to the quadratic's one.
    // Cairo starts at the current point, so the path must already be at from.
    const Xy first = from + (control - from) * (2.0 / 3);
    const Xy second = to + (control - to) * (2.0 / 3);
    cairo_curve_to(context, first.x, first.y, second.x, second.y, to.x, to.y);
}

// A hash of the lattice point, from 0 to 1. Coordinates wrap first, which makes the noise tile:
// with a period of 8, column 8 equals column 0, and -1 becomes 7 because the period is added to
// the negative remainder.
double LatticeValue(int x, int y, int period)
{
    std::uint32_t hash = (x % period + period) % period * 374761393u + (y % period + period) % period * 668265263u;
    hash = (hash ^ hash >> 13) * 1274126177u;
    return (hash ^ hash >> 16) / 4294967295.0;
}

double NoiseOctave(double x, double y, int period)
{
    // Floor, not a plain cast, so that -0.5 belongs to cell -1 and the fraction stays between 0
    // and 1.
    const int column = static_cast<int>(std::floor(x));
    const int row = static_cast<int>(std::floor(y));
    // The weight has no slope at either end, so cells join without creases. A t of 0.25 weighs
    // 0.15625.
    const auto blend = [](double a, double b, double t) { return a + (b - a) * t * t * (3 - 2 * t); };
    const auto along = [&](int r)
    { return blend(LatticeValue(column, r, period), LatticeValue(column + 1, r, period), x - column); };
    return blend(along(row), along(row + 1), y - row);
}

} // namespace

Canvas::Canvas(int width, int height) : m_context(nullptr, cairo_destroy)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    m_context.reset(cairo_create(surface));
    // The context holds a reference of its own, so the surface lives as long as the context does.
    cairo_surface_destroy(surface);
    cairo_set_line_cap(Cairo(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(Cairo(), CAIRO_LINE_JOIN_ROUND);

    // Whatever the desktop prefers, a texture has no use for coloured letter edges.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(Cairo(), options);
    cairo_font_options_destroy(options);
}

Canvas::Scope::Scope(cairo_t* context, const Box& clip) : Scope(context, {clip.x, clip.y}, 0, {1, 1})
{
    // The other constructor has already saved the state and moved the origin to the box's corner,
    // so the clip starts at 0 and is undone together with the rest.
    cairo_rectangle(context, 0, 0, clip.width, clip.height);
    cairo_clip(context);
}

Canvas::Scope::Scope(cairo_t* context, Xy origin, double radians, Xy scale) : m_context(context)
{
    cairo_save(context);
    // Cairo applies the latest transformation to a point first: scale, then turn, then move. The
    // origin is therefore in the surrounding coordinates and is not scaled.
    cairo_translate(context, origin.x, origin.y);
    cairo_rotate(context, radians);
    cairo_scale(context, scale.x, scale.y);
}

Canvas& Canvas::Rectangle(const Box& box, double cornerRadius)
{
    // Four quarter circles round the corners of the inset box; cairo_arc itself adds the straight
    // sides between them. Angles grow clockwise on the screen, so the first corner is the lower
    // right. A radius of 0 gives plain corners.
    const Box inner = box.Inset(cornerRadius);
    const Xy corners[] = {{inner.x + inner.width, inner.y + inner.height},
                          {inner.x, inner.y + inner.height},
                          {inner.x, inner.y},
                          {inner.x + inner.width, inner.y}};
    cairo_new_sub_path(Cairo());
    for (int i = 0; i < 4; ++i)
        cairo_arc(Cairo(), corners[i].x, corners[i].y, cornerRadius, i * TURN / 4, (i + 1) * TURN / 4);
    cairo_close_path(Cairo());
    return *this;
}

Canvas& Canvas::Ellipse(Xy centre, double radiusX, double radiusY)
{
    // A scale of 0 would put the context out of order for good.
    if (radiusX == 0 || radiusY == 0)
        return *this;

    // A unit circle under a scale. The path keeps its points when the scope ends, so a later
    // Stroke is not stretched by the two radii.
    const Scope scope = At(centre, 0, {radiusX, radiusY});
    Arc({}, 1, 0, TURN);
    cairo_close_path(Cairo());
    return *this;
}

Canvas& Canvas::Arc(Xy centre, double radius, double fromRadians, double toRadians)
{
    // Without a new sub-path, Cairo would join the arc to the previous shape with a line.
    cairo_new_sub_path(Cairo());
    cairo_arc(Cairo(), centre.x, centre.y, radius, fromRadians, toRadians);
    return *this;
}

Canvas& Canvas::Line(std::initializer_list<Xy> points)
{
    cairo_new_sub_path(Cairo());
    // In a new sub-path the first cairo_line_to only sets the starting point.
    for (const Xy point : points)
        cairo_line_to(Cairo(), point.x, point.y);
    return *this;
}

Canvas& Canvas::Polygon(std::initializer_list<Xy> points)
{
    Line(points);
    cairo_close_path(Cairo());
    return *this;
}

Canvas& Canvas::Curve(Xy from, Xy control, Xy to)
{
    cairo_move_to(Cairo(), from.x, from.y);
    CurveTo(Cairo(), from, control, to);
    return *this;
}

Canvas& Canvas::Star(Xy centre, int points, double outerRadius, double innerRadius)
{
    cairo_new_sub_path(Cairo());
    for (int i = 0; i < 2 * points; ++i)
    {
        const double radius = i % 2 == 0 ? outerRadius : innerRadius;
        // Tips and notches alternate, beginning with a tip straight up. Four points make eight
        // corners, 45 degrees apart.
        const double angle = i * TURN / (2 * points);
        cairo_line_to(Cairo(), centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle));
    }
    cairo_close_path(Cairo());
    return *this;
}

// The curve passes through the middles of the edges and uses the points only as controls, so its
// pieces join smoothly. Indexes wrap: with four points, the last piece bends round point 0 and
// ends where the first began. There must be at least one point.
Canvas& Canvas::Blob(std::initializer_list<Xy> points)
{
    const auto corner = [&](size_t i) { return points.begin()[i % points.size()]; };
    const auto edgeMiddle = [&](size_t i) { return (corner(i) + corner(i + 1)) * 0.5; };
    cairo_move_to(Cairo(), edgeMiddle(0).x, edgeMiddle(0).y);
    for (size_t i = 0; i < points.size(); ++i)
        CurveTo(Cairo(), edgeMiddle(i), corner(i + 1), edgeMiddle(i + 1));
    cairo_close_path(Cairo());
    return *this;
}

void Canvas::SetColour(const Rgba& colour)
{
    cairo_set_source_rgba(Cairo(), colour.r, colour.g, colour.b, colour.a);
}

void Canvas::Fill(const Rgba& colour)
{
    SetColour(colour);
    cairo_fill(Cairo());
}

void Canvas::FillWith(cairo_pattern_t* gradient, std::initializer_list<ColourStop> stops)
{
    for (const auto& [at, colour] : stops)
        cairo_pattern_add_color_stop_rgba(gradient, at, colour.r, colour.g, colour.b, colour.a);
    cairo_set_source(Cairo(), gradient);
    // The context keeps its own reference, so this releases the caller's. Callers pass a new
    // pattern and must not use it again.
    cairo_pattern_destroy(gradient);
    cairo_fill(Cairo());
}

void Canvas::FillLinear(Xy from, Xy to, std::initializer_list<ColourStop> stops)
{
    FillWith(cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops);
}

void Canvas::FillRadial(Xy centre, double radius, std::initializer_list<ColourStop> stops)
{
    FillWith(cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops);
}

void Canvas::Stroke(const Rgba& colour, double width)
{
    SetColour(colour);
    cairo_set_line_width(Cairo(), width);
    cairo_stroke(Cairo());
}

void Canvas::Inked(const Rgba& colour, double outlineWidth)
{
    // The fill covers the inner half of the line, and with it the seams between the path's shapes.
    SetColour(INK);
    // Half of a line falls on each side of the path, so an outline of 3 needs a line of 6. The
    // path is preserved because Fill still needs it.
    cairo_set_line_width(Cairo(), 2 * outlineWidth);
    cairo_stroke_preserve(Cairo());
    Fill(colour);
}

void Canvas::Glow(Xy centre, double radius, const Rgba& colour)
{
    // Fades in two steps: an alpha of 0.5 falls to 0.2 at 45 percent of the radius and to 0 at the
    // rim.
    Circle(centre, radius)
        .FillRadial(centre, radius, {{0, colour}, {0.45, colour.WithAlpha(colour.a * 0.4)}, {1, colour.WithAlpha(0)}});
}

void Canvas::Text(Xy at, std::string_view utf8, const Lettering& lettering)
{
    constexpr double CAPITAL_HEIGHT = 0.73;

    // Cairo wants a terminated string, which a string_view does not promise.
    const std::string text(utf8);
    cairo_select_font_face(Cairo(), lettering.serif ? "DejaVu Serif" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           lettering.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(Cairo(), lettering.size);
    cairo_text_extents_t extents;
    cairo_text_extents(Cairo(), text.c_str(), &extents);

    const bool tooWide = lettering.maxWidth > 0 && extents.x_advance > lettering.maxWidth;
    // Narrows the letters but keeps their height: an advance of 120 with a limit of 90 gives 0.75.
    // A limit of 0 means none.
    const double squeeze = tooWide ? lettering.maxWidth / extents.x_advance : 1;
    const double lead = extents.x_advance * squeeze * static_cast<int>(lettering.align) / 2;
    // Cairo places text by its baseline, so it is lowered by half a capital's height to centre it
    // on at.y: about 20 at size 56.
    const Xy start{std::round(at.x - lead), std::round(at.y + lettering.size * CAPITAL_HEIGHT / 2)};
    const Scope scope = At(start, 0, {squeeze, 1});
    SetColour(lettering.colour);
    cairo_move_to(Cairo(), 0, 0);
    cairo_show_text(Cairo(), text.c_str());
    // Showing text leaves a current point behind the last letter, which must not leak into the
    // next shape.
    cairo_new_path(Cairo());
}

Image Canvas::Pixels() const
{
    // After a failure Cairo ignores further calls, so one check at the end covers all the drawing.
    if (cairo_status(Cairo()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(cairo_status(Cairo())));

    cairo_surface_t* surface = cairo_get_target(Cairo());
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    // One copy is enough, as rows of four-byte pixels have no padding. The flush must come first,
    // so that pending drawing has reached memory.
    std::memcpy(image.pixels.data(), cairo_image_surface_get_data(surface), 4 * image.pixels.size());
    for (std::uint32_t& pixel : image.pixels)
        pixel = Unpremultiply(pixel);
    return image;
}

double Noise(double x, double y, int period, int octaves)
{
    double sum = 0;
    double weights = 0;
    for (int octave = 0; octave < octaves; ++octave)
    {
        const int scale = 1 << octave;
        // Each octave is twice as fine and counts half as much. Its period grows along with it, so
        // all repeat over the same distance. Three octaves weigh 1.75 together, and dividing by
        // that keeps the result from 0 to 1; at least one octave is needed.
        sum += NoiseOctave(x * scale, y * scale, period * scale) / scale;
        weights += 1.0 / scale;
    }
    return sum / weights;
}

} // namespace sample
