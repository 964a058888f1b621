// A figure built from round solids in three dimensions, so that one description can be drawn from every side.
#pragma once

#include "sample/art/canvas.h"

#include <vector>

namespace sample::figures
{

// In pixels: to the figure's own right, up, and the way it faces.
struct Xyz
{
    double side = 0;
    double up = 0;
    double front = 0;

    constexpr bool operator==(const Xyz&) const = default;
    constexpr Xyz operator+(Xyz other) const { return {side + other.side, up + other.up, front + other.front}; }
    constexpr Xyz operator*(double factor) const { return {side * factor, up * factor, front * factor}; }
    constexpr Xyz OnSide(double sign) const { return {side * sign, up, front}; }
};

constexpr double BOTH_SIDES[] = {-1, 1};

// View 0 faces the viewer; each further view is an eighth of a turn toward the right of the screen.
Xy Project(Xyz spot, double view);

class Puppet
{
public:
    void Ball(Xyz centre, double radius, const Rgba& colour, double squash = 1);

    // Round at both ends.
    void Limb(Xyz from, double fromRadius, Xyz to, double toRadius, const Rgba& colour);

    // Between two level circles.
    void Cone(Xyz bottom, double bottomRadius, Xyz top, double topRadius, const Rgba& colour);

    // Without shading or an edge: a mark on a solid, or one lock among many.
    void Patch(Xyz centre, double radius, const Rgba& colour, double squash = 1);

    // Solids of a higher layer cover those of a lower one from every side.
    void Add(const Puppet& other, Xyz at, int layer = 0);

    // Whole pixels, from the puppet's origin.
    Box Bounds(double view) const;
    void Draw(Canvas& canvas, double view) const;

private:
    struct Solid
    {
        Xyz from;
        Xyz to;
        double fromRadius = 0;
        double toRadius = 0;
        Rgba colour;
        double squash = 1;
        bool shaded = true;
        int layer = 0;
    };

    static void Trace(Canvas& canvas, const Solid& solid, double view);
    static void Paint(Canvas& canvas, const Solid& solid, double view);

    std::vector<Solid> m_solids;
};

} // namespace sample::figures
