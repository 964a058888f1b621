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

using QuadCorners = std::array<Vec3, CORNER_COUNT>;
using QuadUv = std::array<Vec2, CORNER_COUNT>;

// Distances are world units and times frames unless a field says otherwise. What a recipe leaves out is off.
// Each particle draws its own value from a Min and Max pair; see RandomInRange.
struct ParticleDesc
{
    bool m_bUseMatrix = false;
    bool m_bBillboard = false;
    bool m_bAdditive = false;
    bool m_bDepthTest = false;
    bool m_bRandomAngle = false;
    bool m_bCustomQuad = false;
    bool m_bCustomUV = false;
    bool m_bMoveCorners = false;
    bool m_bAttached = false;
    bool m_bHermite = false;
    bool m_bOrbit = false;

    int m_iTexture = PARTICLE_TEXTURE_EFFECT;
    int m_iFrame = FRAME_GLOW;
    int m_nCount = 1;
    const Vec3* m_pvAttach = nullptr; // the point that attached particles follow; it must outlive them
    Vec3 m_vPos;                      // when attached, the offset from that point
    Vec3 m_vVelocity;
    Vec3 m_vAccel;

    int m_iVelJitterMin = 0; // hundredths
    int m_iVelJitterMax = 0;
    int m_iPosJitterMin = 0; // tenths
    int m_iPosJitterMax = 0;

    int m_iLifeMin = 0;
    int m_iLifeMax = 0;
    int m_iSizeMin = 0; // half the side of the square, tenths
    int m_iSizeMax = 0;
    int m_iSizeGrow = 0; // hundredths per frame

    int m_iSpinRange = 0; // tenths of a degree per frame, either way
    int m_iFadeIn = 0;
    int m_iFadeOut = 0;
    Colour m_afStartColour;
    std::optional<Colour> m_afEndColour; // the start colour unless given

    QuadCorners m_avCorner{}; // of a custom quad, in place of the square
    QuadCorners m_avCornerStep{};
    QuadUv m_afCornerUV{}; // in place of the frame
    Mat4 m_matTransform;   // applied after the spin

    // An orbit carries a square around its position on an arm that turns about x, y and z.
    Vec3 m_vOrbitOffset;
    Vec3 m_vOrbitAngle; // radians
    Vec3 m_vOrbitSpin;  // radians per frame

    // The path over the whole life.
    Vec3 m_vHermiteStart;
    Vec3 m_vHermiteStartTangent;
    Vec3 m_vHermiteEnd;
    Vec3 m_vHermiteEndTangent;

    Vec3 m_vAttractPoint;
    int m_iAttractForce = 0; // hundredths per frame
};

// At least min and below max, or max when the two are equal.
int RandomInRange(int min, int max);

// Any direction, in steps of a tenth of a degree.
float RandomAngle();

// About x, then y, then z.
Mat4 RotationXYZ(const Vec3& radians);

// Lays a quad that stands in the y-z plane flat on the ground.
Mat4 FlatOnGround();
