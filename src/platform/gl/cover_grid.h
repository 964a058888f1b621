#pragma once

#include "platform/vertices.h"

// The pixels that a quad may touch, or more. One that reaches past the near or the far plane may touch any.
Rect ScreenQuadBounds(const SpriteQuad& quad);
Rect WorldQuadBounds(const SpriteQuad& quad, const Mat4& worldViewProjection);

// Remembers, in coarse cells, the number of the last draw that covers each part of the picture.
class CoverGrid
{
public:
    // The areas are bounds from the functions above. Where nothing is covered the answer is 0.
    u16 LastDrawOver(const Rect& area) const;
    void Cover(const Rect& area, u16 draw);

    void Clear() { m_cells = {}; }

private:
    static constexpr int CELL_SIZE = 8;

    std::array<std::array<u16, PICTURE_WIDTH / CELL_SIZE>, PICTURE_HEIGHT / CELL_SIZE> m_cells{};
};
