/*
 * Estimates which pixels a quad may touch and records the last draw over each cell of a coarse
 * grid. The bounds err on the large side, so an overlap may be reported where there is none.
 * Rectangles include their right and bottom edges.
 */
#include "platform/gl/cover_grid.h"

#include <algorithm>

namespace
{

constexpr Rect WHOLE_PICTURE{0, 0, PICTURE_WIDTH - 1, PICTURE_HEIGHT - 1};

// Allows for truncation and for the rasteriser's own rounding.
constexpr int MARGIN = 1;

using Corners = std::array<Vec3, CORNER_COUNT>; // in pixels, with their depths

Rect BoundsOf(const Corners& corners)
{
    // A projected corner outside this depth range, or one that is not a number, gives no
    // dependable position, so the quad counts as covering everything.
    if (!std::ranges::all_of(corners, [](const Vec3& corner) { return corner.z >= 0 && corner.z <= 1; }))
        return WHOLE_PICTURE;

    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    // Clamping keeps the grid lookups in range. A quad from x = -20 to -10 still claims column 0.
    const auto column = [](float x, int margin) { return std::clamp(Truncate(x) + margin, 0, WHOLE_PICTURE.right); };
    const auto row = [](float y, int margin) { return std::clamp(Truncate(y) + margin, 0, WHOLE_PICTURE.bottom); };
    return {column(left, -MARGIN), row(top, -MARGIN), column(right, MARGIN), row(bottom, MARGIN)};
}

} // namespace

Rect ScreenQuadBounds(const SpriteQuad& quad)
{
    return BoundsOf({quad[0].pos, quad[1].pos, quad[2].pos, quad[3].pos});
}

Rect WorldQuadBounds(const SpriteQuad& quad, const Mat4& worldViewProjection)
{
    Corners corners;
    for (int i = 0; i < CORNER_COUNT; ++i)
        corners[i] = Project(quad[i].pos, worldViewProjection);
    return BoundsOf(corners);
}

u16 CoverGrid::LastDrawOver(const Rect& area) const
{
    u16 last = 0;
    for (int row = area.top / CELL_SIZE; row <= area.bottom / CELL_SIZE; ++row)
    {
        for (int column = area.left / CELL_SIZE; column <= area.right / CELL_SIZE; ++column)
            last = std::max(last, m_cells[row][column]);
    }
    return last;
}

// Overwrites without comparing, so a smaller draw number would hide a larger one from
// LastDrawOver.
void CoverGrid::Cover(const Rect& area, u16 draw)
{
    for (int row = area.top / CELL_SIZE; row <= area.bottom / CELL_SIZE; ++row)
    {
        for (int column = area.left / CELL_SIZE; column <= area.right / CELL_SIZE; ++column)
            m_cells[row][column] = draw;
    }
}
