#include "render/screen_fade.h"

#include "render/render_device.h"
#include "render/sprite2d.h"

#include <vector>

namespace
{

constexpr int OVERLAY_SIZE = 1024;
constexpr PixelFormat OVERLAY_FORMAT = PixelFormat::X8R8G8B8;
constexpr float UV_PER_PIXEL = 1.0f / (OVERLAY_SIZE - 1);

} // namespace

ScreenFade::ScreenFade() : m_pOverlay(g_pDevice->CreateTexture(OVERLAY_SIZE, OVERLAY_SIZE, OVERLAY_FORMAT))
{
    Reset();
}

void ScreenFade::Capture()
{
    if (m_pOverlay)
        g_pDevice->CopyTargetTo(*m_pOverlay);
}

void ScreenFade::Reset()
{
    if (m_pOverlay)
        m_pOverlay->Upload(0, std::vector<u8>(size_t{OVERLAY_SIZE} * OVERLAY_SIZE * BytesPerPixel(OVERLAY_FORMAT)));
}

void ScreenFade::Draw(u32 alpha) const
{
    RenderState& state = g_pDevice->state;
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
