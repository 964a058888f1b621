/*
 * Runs the age, colour and fade of short-lived sprites and sets the render states they share.
 * RampTo fixes the colour step once, Advance counts the frames, and PackedColour works out the
 * tint from the age alone. BeginSprites comes before a run of draws, SetSpriteStates between them
 * as needed, and EndSprites after it.
 */
#include "render/sprite_life.h"

#include "common/angles.h"
#include "render/render_device.h"

#include <functional>

void SpriteLife::RampTo(const Colour& end)
{
    // Without a life there is nothing to divide by, and the step keeps its initial value.
    if (m_iLife <= 0)
        return;
    const Colour& start = m_afStartColour;
    const auto life = static_cast<float>(m_iLife);
    m_afColourStep = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                      (end.a - start.a) / life};
}

bool SpriteLife::Advance()
{
    // The frames shown have ages 1 to m_iLife, so the last one reaches the end colour.
    if (m_iAge >= m_iLife)
        return false;
    ++m_iAge;
    return true;
}

u32 SpriteLife::PackedColour() const
{
    const Colour& start = m_afStartColour;
    const Colour& step = m_afColourStep;
    const auto age = static_cast<float>(m_iAge);
    return PackColour({start.r + step.r * age, start.g + step.g * age, start.b + step.b * age,
                       (start.a + step.a * age) * FadeFactor()});
}

// With a fade-in of 4, age 1 gives 0.25; on the last frame any fade-out gives 0. Where the two
// overlap, the fade-in wins. Lengths of 0 never reach a division.
float SpriteLife::FadeFactor() const
{
    if (m_iAge < m_iFadeIn)
        return static_cast<float>(m_iAge) / static_cast<float>(m_iFadeIn);
    if (const int left = m_iLife - m_iAge; left < m_iFadeOut)
        return static_cast<float>(left) / static_cast<float>(m_iFadeOut);
    return 1;
}

bool PointsInto(const Vec3* point, const void* begin, const void* end)
{
    // std::less orders pointers into unrelated objects too, which the built-in comparison does not
    // promise.
    const std::less<const void*> before;
    return !before(point, begin) && before(point, end);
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
