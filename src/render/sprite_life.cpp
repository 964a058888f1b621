#include "render/sprite_life.h"

#include "common/angles.h"
#include "render/render_device.h"

SpriteLife::SpriteLife(int frames, Fades fades, const Colour& start, const Colour& end)
    : m_frames(frames), m_fades(fades), m_start(start), m_end(end)
{
}

bool SpriteLife::Advance()
{
    if (m_age >= m_frames)
        return false;
    ++m_age;
    return true;
}

u32 SpriteLife::PackedColour() const
{
    const auto ramp = [progress = Progress()](float start, float end) { return start + (end - start) * progress; };
    return PackColour({ramp(m_start.r, m_end.r), ramp(m_start.g, m_end.g), ramp(m_start.b, m_end.b),
                       ramp(m_start.a, m_end.a) * FadeFactor()});
}

float SpriteLife::FadeFactor() const
{
    if (m_age < m_fades.in)
        return static_cast<float>(m_age) / static_cast<float>(m_fades.in);
    if (const int left = m_frames - m_age; left < m_fades.out)
        return static_cast<float>(left) / static_cast<float>(m_fades.out);
    return 1;
}

Mat4 FacingCamera(float yaw, float pitch)
{
    return RotationY(pitch) * RotationZ(WrapAngle(yaw + PI));
}

void BeginSprites()
{
    RenderState& state = g_pDevice->state;
    state.stage[0].Combine(StageOp::Modulate, StageOp::Modulate);
    state.alphaBlend = true;
    state.colourVertex = true;
    SetSpriteStates(false, false);
}

void SetSpriteStates(bool additive, bool depthTest)
{
    g_pDevice->state.SetBlend(Blend::SrcAlpha, additive ? Blend::One : Blend::InvSrcAlpha);
    g_pDevice->state.depthTest = depthTest;
}

void EndSprites()
{
    g_pDevice->state.colourVertex = false;
}

void PlaceQuad(SpriteQuad& quad, const QuadCorners& corners, const Mat4& matrix)
{
    for (size_t corner = 0; corner < quad.size(); ++corner)
        quad[corner].pos = TransformCoord(corners[corner], matrix);
}
