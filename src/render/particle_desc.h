// The recipe of a burst of particles.
#pragma once

#include "platform/vertices.h"

#include <optional>

// The pictures of the effect texture.
enum ParticleFrame
{
    FRAME_GLOW = 0,
    FRAME_TWINKLE = 1,
    FRAME_FLAME = 4,
    FRAME_FLAKE = 5,
    FRAME_SMOKE = 8,
    FRAME_BLAST = 9,
    FRAME_RAY = 10,
    FRAME_CLOUD = 11,
    FRAME_FIREBALL = 15,
    FRAME_METEOR = 17,
    FRAME_SHOCKWAVE = 18,
    FRAME_SPIKE = 20,
    FRAME_BARBED_SPIKE = 21,
    FRAME_STREAK = 22,
    FRAME_SIGIL = 23,
    FRAME_SHARD = 24,
    FRAME_BOLT = 25,
    FRAME_HALO = 26,
    FRAME_DROPLET = 27,
    FRAME_PETAL = 28,
};

enum ParticleTexture
{
    PARTICLE_TEXTURE_EFFECT = 0,
    PARTICLE_TEXTURE_LIGHTNING = 13,
};

// Each particle draws its own value: at least min and below max, or max when the two are equal.
struct RandomRange
{
    int min = 0;
    int max = 0;

    int Draw() const;
};

// Frames of alpha ramp at the start and at the end of a life.
struct Fades
{
    int in = 0;
    int out = 0;
};

// Carries a square around its position on an arm that turns about x, y and z.
struct ParticleOrbit
{
    Vec3 offset;
    Vec3 angle; // radians
    Vec3 spin;  // radians per frame
};

struct HermiteCurve
{
    Vec3 start;
    Vec3 startTangent;
    Vec3 end;
    Vec3 endTangent;
};

using QuadCorners = std::array<Vec3, CORNER_COUNT>;
using QuadUv = std::array<Vec2, CORNER_COUNT>;

// Distances are world units and times frames unless a field says otherwise. What a recipe leaves out is off.
struct ParticleDesc
{
    bool m_bBillboard = false;
    bool m_bAdditive = false;
    bool m_bDepthTest = false;
    bool m_bRandomAngle = false;
    int m_iTexture = PARTICLE_TEXTURE_EFFECT;
    int m_iFrame = FRAME_GLOW;
    int m_nCount = 1;

    const Vec3* m_pvAttach = nullptr; // a point to follow; it must outlive the particles
    Vec3 m_vPos;                      // the offset from that point, if there is one
    Vec3 m_vVelocity;
    Vec3 m_vAccel;
    RandomRange m_iVelJitter; // hundredths
    RandomRange m_iPosJitter; // tenths

    RandomRange m_iLife;
    RandomRange m_iSize;  // half the side of the square, tenths
    int m_iSizeGrow = 0;  // hundredths per frame
    int m_iSpinRange = 0; // tenths of a degree per frame, either way
    Fades m_iFade;
    Colour m_afStartColour;
    std::optional<Colour> m_afEndColour; // the start colour unless given

    std::optional<QuadCorners> m_avCorner; // in place of the square
    QuadCorners m_avCornerStep{};
    std::optional<QuadUv> m_afCornerUV;   // in place of the frame
    std::optional<Mat4> m_matTransform;   // applied after the spin
    std::optional<ParticleOrbit> m_orbit; // squares only
    std::optional<HermiteCurve> m_curve;  // the path over the whole life

    Vec3 m_vAttractPoint;
    int m_iAttractForce = 0; // hundredths per frame
};

// Any direction, in steps of a tenth of a degree.
float RandomAngle();

// Lays a quad that stands in the y-z plane flat on the ground.
Mat4 FlatOnGround();
