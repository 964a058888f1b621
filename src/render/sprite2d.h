#pragma once

#include "platform/vertices.h"

// A rectangle of a texture as a screen quad. The caller binds the texture. Drawing sets stage 0 to modulate and the
// blend factors to source alpha, and restores nothing.
class Sprite2D
{
public:
    Sprite2D();

    // Also makes the rectangle's size the sprite's, without moving the quad. False, with nothing changed, for a
    // rectangle that leaves the texture.
    bool SetSource(float textureWidth, float textureHeight, float width, float height, float x, float y);

    void SetPos(float x, float y);
    void SetRect(float x, float y, float width, float height);
    void SetCorners(float x0, float y0, float x1, float y1);

    // Values above 255 count as 255.
    void SetAlpha(u32 alpha);
    void SetGray(u32 level);

    // Draws the quad where it was last put. The only draw that does not switch blending on.
    void Draw() const;

    // As Draw, adding its light to what is there.
    void DrawAdditive() const;

    // The quad stays there, but the position that SetPos stored is kept.
    void DrawAt(float x, float y);
    void DrawAt(Point pos);

    // Squeezed to that share of its width.
    void DrawPercent(float percent);

    // At angle 0 the image is upside down.
    void DrawRotated(float radians, float centreX, float centreY);

    // The pixels that the quad covers where it was last put.
    Rect Covered() const;

    float Width() const { return m_fWidth; }
    float Height() const { return m_fHeight; }
    UvRect Uv() const;

private:
    void SetRightEdge(float x);
    void DrawBlended() const;

    float m_fWidth = 0;
    float m_fHeight = 0;
    float m_fX = 0;
    ScreenQuad m_aVertex;
};

// Pixel centres lie at whole coordinates; a quad takes the pixels from its left and top edges up to, and without, its
// right and bottom edges.
Rect CoveredPixels(float left, float top, float right, float bottom);

constexpr void PlaceQuad(ScreenQuad& quad, float x, float y, float width, float height)
{
    quad[TOP_RIGHT].pos = {x + width, y};
    quad[TOP_LEFT].pos = {x, y};
    quad[BOTTOM_RIGHT].pos = {x + width, y + height};
    quad[BOTTOM_LEFT].pos = {x, y + height};
}

// White with that alpha; values above 255 count as 255.
constexpr u32 WhiteWithAlpha(u32 alpha)
{
    return (alpha < 255 ? alpha : 255) << 24 | 0xFFFFFF;
}
