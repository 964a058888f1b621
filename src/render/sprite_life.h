// What particles and damage numbers have in common: a life in frames, a colour that ramps over it, and a place.
#pragma once

#include "render/particle_desc.h"

class SpriteLife
{
public:
    SpriteLife() = default;

    // From the recipe of a particle or of a number.
    template <typename Desc>
    explicit SpriteLife(const Desc& desc)
        : m_iLife(RandomInRange(desc.m_iLifeMin, desc.m_iLifeMax)), m_iFadeIn(desc.m_iFadeIn),
          m_iFadeOut(desc.m_iFadeOut), m_afStartColour(desc.m_afStartColour)
    {
        RampTo(desc.m_afEndColour.value_or(desc.m_afStartColour));
    }

    // Ages by one frame; false once all its frames have been shown.
    bool Advance();

    int Age() const { return m_iAge; }

    // These two are defined once Advance has answered true.
    float Progress() const { return static_cast<float>(m_iAge) / static_cast<float>(m_iLife); }
    u32 PackedColour() const;

private:
    void RampTo(const Colour& end);
    float FadeFactor() const;

    int m_iLife = 0;
    int m_iAge = 0;
    int m_iFadeIn = 0;
    int m_iFadeOut = 0;
    Colour m_afStartColour;
    Colour m_afColourStep; // per frame
};

// Whether a followed point lies within the record that spans [begin, end).
bool PointsInto(const Vec3* point, const void* begin, const void* end);

// Turns a quad in the y-z plane toward a camera with these angles.
Mat4 FacingCamera(float yaw, float pitch);

// The render states of a run of tinted sprites. The blend and the depth test stay as the last sprite set them.
void BeginSprites();
void SetSpriteStates(bool additive, bool depthTest);
void EndSprites();

// The way a quad in the y-z plane faces.
constexpr Vec3 SPRITE_NORMAL{1, 0, 0};

// The corners of an upright rectangle at that x, with y to the right and z up.
constexpr QuadCorners UprightRect(float x, float left, float right, float bottom, float top)
{
    return {{{x, right, top}, {x, left, top}, {x, right, bottom}, {x, left, bottom}}};
}

// Moves a quad's vertices to the transformed corners.
void PlaceQuad(SpriteQuad& quad, const QuadCorners& corners, const Mat4& matrix);

// The texture coordinates of a rectangle of pixels.
constexpr UvRect PixelsToUv(Vec2 textureSize, float width, float height, float left, float top)
{
    return {left / textureSize.x, top / textureSize.y, (left + width) / textureSize.x, (top + height) / textureSize.y};
}
