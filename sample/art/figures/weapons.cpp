/*
 * Draws hand weapons and an arrow straight onto the given canvas, about a grip or centre at the
 * origin. DrawWeapon picks a case by kind, lays down a shaft, blade or bow first and puts the head
 * or ornament over it. Negative y is up, so lengths are subtracted.
 */
#include "sample/art/figures/weapons.h"

#include "sample/catalogue.h"

namespace sample::figures
{
namespace
{

// The shaft reaches length above the grip and 7 below it: 35 gives y -35 to 7.
void DrawShaft(Canvas& canvas, double length)
{
    canvas.Rectangle({-1.4, -length, 2.8, length + 7}, 1).Inked(EARTH);
}

void DrawBlade(Canvas& canvas, double length, double half, const Rgba& steel)
{
    // A shaft of 4 serves as the hilt; the blade starts at -5 and the guard, drawn last, covers
    // the joint.
    DrawShaft(canvas, 4);
    canvas.Polygon({{-half, -5}, {-half, 6 - length}, {0, -length}, {half, 6 - length}, {half, -5}}).Inked(steel);
    canvas.Line({{0, -7}, {0, 6 - length}}).Stroke(steel.Darker(0.3));
    canvas.Rectangle({-half - 3.5, -6, 2 * half + 7, 2.6}, 1).Inked(GOLD);
}

void DrawBow(Canvas& canvas, Xy grip, double half, const Rgba& colour)
{
    const Xy top = grip + Xy{-half * 0.45, -half};
    const Xy bottom = grip + Xy{-half * 0.45, half};
    canvas.Line({top, bottom}).Stroke(CREAM);
    canvas.Curve(top, grip + Xy{half * 0.5, 0}, bottom).Stroke(INK, 4.5);
    canvas.Curve(top, grip + Xy{half * 0.5, 0}, bottom).Stroke(colour, 2.5);
}

} // namespace

void DrawWeapon(Canvas& canvas, int kind)
{
    switch (kind)
    {
    case DAGGER: return DrawBlade(canvas, 22, 2, SILVER);
    case SWORD: return DrawBlade(canvas, 38, 2.5, SILVER);
    case GREATSWORD: return DrawBlade(canvas, 52, 4, SILVER);
    case AXE:
        DrawShaft(canvas, 35);
        return canvas.Polygon({{-4, -31}, {3, -31}, {11, -37}, {14, -28}, {11, -19}, {3, -25}, {-4, -25}})
            .Inked(SILVER);
    case HAMMER: DrawShaft(canvas, 34); return canvas.Rectangle({-9, -35, 19, 11}, 2).Inked(STONE);
    case WAND: DrawShaft(canvas, 32); return canvas.Star({0, -36}, 5, 8, 4).Inked(SUN);
    case BOW: return DrawBow(canvas, {}, 22, EARTH);
    case GEAR_SWORD: DrawBlade(canvas, 44, 3.5, SKY); return canvas.Star({0, -8}, 8, 7, 5).Inked(BRONZE);
    // Any value without its own case lands here: a smaller bow set 16 ahead of the grip, then the
    // stock over it.
    default: DrawBow(canvas, {16, -2}, 13, SILVER); return canvas.Rectangle({-9, -4, 29, 4}, 1.5).Inked(EARTH);
    }
}

void DrawArrow(Canvas& canvas)
{
    canvas.Rectangle({-15, -0.6, 27, 1.2}).Inked(SAND, 0.7);
    canvas.Polygon({{10, -3}, {17, 0}, {10, 3}}).Inked(SILVER, 0.7);
    canvas.Polygon({{-17, -3}, {-11, -3}, {-8, 0}, {-11, 3}, {-17, 3}, {-14, 0}}).Inked(RUBY, 0.7);
}

} // namespace sample::figures
