// A picture drawn with Cairo. A shape call adds to the current path; Fill, Stroke or Inked paints and ends it.
#pragma once

#include "sample/art/palette.h"
#include "sample/writers/txb.h"

#include <cairo.h>

#include <initializer_list>
#include <memory>
#include <numbers>
#include <string_view>

namespace sample
{

constexpr double TURN = 2 * std::numbers::pi;

struct Xy
{
    double x = 0;
    double y = 0;

    constexpr Xy operator+(Xy other) const { return {x + other.x, y + other.y}; }
    constexpr Xy operator-(Xy other) const { return {x - other.x, y - other.y}; }
    constexpr Xy operator*(double factor) const { return {x * factor, y * factor}; }
};

struct Box
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Xy Centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Box Inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
};

struct ColourStop
{
    double at = 0; // 0..1
    Rgba colour;
};

enum class Align
{
    Left,
    Centre,
    Right,
};

struct Lettering
{
    double size = 10;
    Rgba colour = CREAM;
    Align align = Align::Centre;
    bool bold = true;
    bool serif = false;
    double maxWidth = 0; // a wider text is condensed to it; 0 for no limit
};

class Canvas
{
public:
    // Keeps the transform and the clip, and restores them when it goes.
    class [[nodiscard]] Scope
    {
    public:
        Scope(cairo_t* context, const Box& clip);
        Scope(cairo_t* context, Xy origin, double radians, Xy scale);
        ~Scope() { cairo_restore(m_context); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        cairo_t* m_context;
    };

    // Starts transparent.
    Canvas(int width, int height);

    cairo_t* Cairo() const { return m_context.get(); }

    // Until the scope ends, drawing is clipped to the box and measured from its corner.
    Scope Inside(const Box& box) { return {Cairo(), box}; }

    // Until the scope ends, drawing is moved, turned and scaled.
    Scope At(Xy origin, double radians = 0, Xy scale = {1, 1}) { return {Cairo(), origin, radians, scale}; }

    Canvas& Rectangle(const Box& box, double cornerRadius = 0);
    Canvas& Ellipse(Xy centre, double radiusX, double radiusY);
    Canvas& Circle(Xy centre, double radius) { return Ellipse(centre, radius, radius); }
    Canvas& Arc(Xy centre, double radius, double fromRadians, double toRadians);
    Canvas& Line(std::initializer_list<Xy> points);
    Canvas& Polygon(std::initializer_list<Xy> points);
    Canvas& Curve(Xy from, Xy control, Xy to);
    Canvas& Star(Xy centre, int points, double outerRadius, double innerRadius);

    // A closed curve that rounds off the polygon's corners.
    Canvas& Blob(std::initializer_list<Xy> points);

    void Fill(const Rgba& colour);
    void FillLinear(Xy from, Xy to, std::initializer_list<ColourStop> stops);
    void FillRadial(Xy centre, double radius, std::initializer_list<ColourStop> stops);
    void Stroke(const Rgba& colour, double width = 1);

    // Filled, with a dark outline.
    void Inked(const Rgba& colour, double outlineWidth = 1);

    // A soft disc that fades out toward its rim.
    void Glow(Xy centre, double radius, const Rgba& colour);

    // The point is at the middle of the capitals' height.
    void Text(Xy at, std::string_view utf8, const Lettering& lettering = {});

    Image Pixels() const;

private:
    void FillWith(cairo_pattern_t* gradient, std::initializer_list<ColourStop> stops);
    void SetColour(const Rgba& colour);

    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_context;
};

// Repeatable random numbers, so that every build draws the same pictures.
class Dice
{
public:
    explicit Dice(std::uint32_t seed) : m_state(seed) {}

    double Between(double low, double high)
    {
        m_state = m_state * 6364136223846793005u + 1442695040888963407u;
        return low + (high - low) * static_cast<double>(m_state >> 40) / (1 << 24);
    }

private:
    std::uint64_t m_state;
};

// Smooth noise in 0..1 with about one feature per unit. It repeats every period units, so that textures tile.
double Noise(double x, double y, int period = 256, int octaves = 1);

} // namespace sample
