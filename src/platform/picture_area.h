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

private:
    // Rounds down, so that what lies left of or above the picture stays outside it.
    static constexpr int Scale(int pixel, int from, int to)
    {
        const i64 centre = (2 * i64{pixel} + 1) * to;
        const i64 divisor = 2 * i64{from};
        return static_cast<int>(centre / divisor - (centre % divisor < 0 ? 1 : 0));
    }
};
