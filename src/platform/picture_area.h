// The picture scaled to fit a window and centred in it, and the mapping between the two.
#pragma once

#include "platform/types.h"

#include <algorithm>

struct PictureArea
{
    int x = 0;
    int y = 0;
    int width = PICTURE_WIDTH;
    int height = PICTURE_HEIGHT;

    static constexpr PictureArea FittedInto(int outerWidth, int outerHeight)
    {
        const int w = std::max(1, std::min(outerWidth, outerHeight * PICTURE_WIDTH / PICTURE_HEIGHT));
        const int h = std::max(1, std::min(outerHeight, outerWidth * PICTURE_HEIGHT / PICTURE_WIDTH));
        return {.x = (outerWidth - w) / 2, .y = (outerHeight - h) / 2, .width = w, .height = h};
    }

    // Both directions go by pixel centres, so ToPicture undoes ToWindow unless the picture is shrunk.
    constexpr Point ToPicture(Point p) const
    {
        return {Scale(p.x - x, width, PICTURE_WIDTH), Scale(p.y - y, height, PICTURE_HEIGHT)};
    }

    constexpr Point ToWindow(Point p) const
    {
        return {x + Scale(p.x, PICTURE_WIDTH, width), y + Scale(p.y, PICTURE_HEIGHT, height)};
    }

    // The window pixels that ToPicture takes into the rectangle: where it shows. Empty (right below left, or bottom
    // below top) when the picture is shrunk so far that none of the window's pixels shows it.
    constexpr Rect ToWindow(const Rect& r) const
    {
        return {x + FirstShowing(r.left, PICTURE_WIDTH, width), y + FirstShowing(r.top, PICTURE_HEIGHT, height),
                x + FirstShowing(r.right + 1, PICTURE_WIDTH, width) - 1,
                y + FirstShowing(r.bottom + 1, PICTURE_HEIGHT, height) - 1};
    }

private:
    // The first pixel on the other side whose centre, taken back by Scale, lands on this pixel or beyond it.
    static constexpr int FirstShowing(int pixel, int from, int to)
    {
        const i64 numerator = 2 * i64{pixel} * to - from;
        const i64 divisor = 2 * i64{from};
        return static_cast<int>(numerator / divisor + (numerator % divisor > 0 ? 1 : 0));
    }

    // Rounds down, so that what lies left of or above the picture stays outside it.
    static constexpr int Scale(int pixel, int from, int to)
    {
        const i64 centre = (2 * i64{pixel} + 1) * to;
        const i64 divisor = 2 * i64{from};
        return static_cast<int>(centre / divisor - (centre % divisor < 0 ? 1 : 0));
    }
};
