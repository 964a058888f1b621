/*
 * Keeps a textured rectangle as ready screen vertices and draws it through the shared device
 * state. The setters write positions, texture coordinates and colour straight into the quad, and
 * the draws send it as it stands. The size and the left edge are also stored apart from the quad,
 * so that it can be placed again. A size from SetSource therefore shows only after the next
 * placement.
 */
#include "render/sprite2d.h"

#include "render/render_device.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr u32 ALPHA_MASK = 0xFF000000;

// Keeps a pixel off the border between two texels.
constexpr float TEXEL_BIAS = 0.01f;

float TextureCoordinate(float texel, float textureSize)
{
    return textureSize > 0 ? (texel + TEXEL_BIAS) / textureSize : 0;
}

void DrawOnto(const ScreenQuad& quad, Blend destination)
{
    RenderState& state = g_pDevice->state;
    state.stage[0].Combine(StageOp::Modulate, StageOp::Modulate);
    state.SetBlend(Blend::SrcAlpha, destination);
    state.colourVertex = true;
    g_pDevice->DrawQuad(quad);
}

} // namespace

// Edges 10 and 20 give pixels 10 to 19; 10.5 and 20.5 give 11 to 20. Both ends of the result are
// inclusive.
Rect CoveredPixels(float left, float top, float right, float bottom)
{
    const auto first = [](float edge) { return static_cast<int>(std::ceil(edge)); };
    return {first(left), first(top), first(right) - 1, first(bottom) - 1};
}

Sprite2D::Sprite2D()
{
    // The stored size stays 0 here, so SetPos needs a size from SetSource or SetRect first.
    PlaceQuad(m_aVertex, 0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);
    SetQuadUv(m_aVertex, {});
}

bool Sprite2D::SetSource(float textureWidth, float textureHeight, float width, float height, float x, float y)
{
    if (x < 0 || y < 0 || x + width > textureWidth || y + height > textureHeight)
        return false;
    m_fWidth = width;
    m_fHeight = height;
    SetQuadUv(m_aVertex, {TextureCoordinate(x, textureWidth), TextureCoordinate(y, textureHeight),
                          TextureCoordinate(x + width, textureWidth), TextureCoordinate(y + height, textureHeight)});
    return true;
}

void Sprite2D::SetPos(float x, float y)
{
    m_fX = x;
    PlaceQuad(m_aVertex, x, y, m_fWidth, m_fHeight);
}

void Sprite2D::SetRect(float x, float y, float width, float height)
{
    m_fWidth = width;
    m_fHeight = height;
    // Comes last, because SetPos builds the quad from the stored size.
    SetPos(x, y);
}

void Sprite2D::SetCorners(float x0, float y0, float x1, float y1)
{
    SetRect(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0));
}

Rect Sprite2D::Covered() const
{
    const Vec2& topLeft = m_aVertex[TOP_LEFT].pos;
    const Vec2& bottomRight = m_aVertex[BOTTOM_RIGHT].pos;
    return CoveredPixels(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

void Sprite2D::SetAlpha(u32 alpha)
{
    // The quad has one colour throughout, so vertex 0 supplies the gray level to keep.
    SetQuadColour(m_aVertex, (m_aVertex[0].colour & ~ALPHA_MASK) | std::min(alpha, 255u) << 24);
}

void Sprite2D::SetGray(u32 level)
{
    // The product copies the level into red, green and blue: 128 gives 0x808080.
    SetQuadColour(m_aVertex, (m_aVertex[0].colour & ALPHA_MASK) | std::min(level, 255u) * 0x010101);
}

void Sprite2D::Draw() const
{
    DrawOnto(m_aVertex, Blend::InvSrcAlpha);
}

void Sprite2D::DrawAdditive() const
{
    DrawOnto(m_aVertex, Blend::One);
    // Later draws that set no blend of their own would otherwise go on adding.
    g_pDevice->state.destBlend = Blend::InvSrcAlpha;
}

void Sprite2D::DrawBlended() const
{
    g_pDevice->state.alphaBlend = true;
    Draw();
}

void Sprite2D::DrawAt(float x, float y)
{
    PlaceQuad(m_aVertex, x, y, m_fWidth, m_fHeight);
    DrawBlended();
}

void Sprite2D::DrawAt(Point pos)
{
    DrawAt(pos.x, pos.y);
}

void Sprite2D::DrawPercent(float percent)
{
    // With left edge 100, width 200 and 25 percent, the right edge moves to 150 and afterwards
    // back to 300. The quad must stand where SetPos put it, since m_fX is the base.
    SetRightEdge(m_fX + percent * 0.01f * m_fWidth);
    DrawBlended();
    SetRightEdge(m_fX + m_fWidth);
}

void Sprite2D::SetRightEdge(float x)
{
    m_aVertex[TOP_RIGHT].pos.x = m_aVertex[BOTTOM_RIGHT].pos.x = x;
}

void Sprite2D::DrawRotated(float radians, float centreX, float centreY)
{
    const Vec2 centre{centreX, centreY};
    const Vec2 across = Vec2{std::cos(radians), std::sin(radians)} * (m_fWidth / 2);
    const Vec2 down = Vec2{-std::sin(radians), std::cos(radians)} * (m_fHeight / 2);
    // At angle 0, a 40 by 20 sprite centred on (100, 100) gets its top left vertex at (120, 110).
    m_aVertex[TOP_RIGHT].pos = centre - across + down;
    m_aVertex[TOP_LEFT].pos = centre + across + down;
    m_aVertex[BOTTOM_RIGHT].pos = centre - across - down;
    m_aVertex[BOTTOM_LEFT].pos = centre + across - down;
    DrawBlended();
}

UvRect Sprite2D::Uv() const
{
    const Vec2 first = m_aVertex[TOP_LEFT].uv;
    const Vec2 last = m_aVertex[BOTTOM_RIGHT].uv;
    return {first.x, first.y, last.x, last.y};
}
