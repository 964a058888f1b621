/*
 * Draws a picture-sized overlay whose alpha sets how much of the scene it hides. Reset makes the
 * overlay black and Capture fills it with the current target, so Draw treats both alike.
 */
#include "render/screen_fade.h"

#include "render/render_device.h"
#include "render/sprite2d.h"

#include <vector>

namespace
{

constexpr int OVERLAY_SIZE = 1024;
constexpr PixelFormat OVERLAY_FORMAT = PixelFormat::X8R8G8B8;
constexpr float UV_PER_PIXEL = 1.0f / (OVERLAY_SIZE - 1);

std::unique_ptr<Texture> BlackTexture(int size)
{
    std::unique_ptr<Texture> texture = g_pDevice->CreateTexture(size, size, OVERLAY_FORMAT);
    // The vector starts out as zeros, which are black texels.
    if (texture)
        texture->Upload(0, std::vector<u8>(static_cast<size_t>(size) * size * BytesPerPixel(OVERLAY_FORMAT)));
    return texture;
}

} // namespace

ScreenFade::ScreenFade()
{
    Reset();
}

void ScreenFade::Capture()
{
    // The single black texel is too small for a frame, so the first capture replaces it; later
    // captures reuse the large texture.
    if (!m_pOverlay || m_pOverlay->Width() != OVERLAY_SIZE)
        m_pOverlay = BlackTexture(OVERLAY_SIZE);
    if (m_pOverlay)
        g_pDevice->CopyTargetTo(*m_pOverlay);
}

void ScreenFade::Reset()
{
    m_pOverlay = BlackTexture(1);
}

void ScreenFade::Draw(u32 alpha) const
{
    RenderState& state = g_pDevice->state;
    // The overlay's format carries no alpha, so the fade takes it from the vertices.
    state.stage[0].Combine(StageOp::Modulate, StageOp::Input);
    state.SetBlend(Blend::SrcAlpha, Blend::InvSrcAlpha);
    state.alphaBlend = true;
    state.colourVertex = true;
    state.depthTest = false;

    ScreenQuad quad;
    PlaceQuad(quad, 0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);
    SetQuadUv(quad, {0, 0, PICTURE_WIDTH * UV_PER_PIXEL, PICTURE_HEIGHT * UV_PER_PIXEL});
    SetQuadColour(quad, WhiteWithAlpha(alpha));
    g_pDevice->SetTexture(0, m_pOverlay.get());
    g_pDevice->DrawQuad(quad);
}
