// The floating numbers of combat.
#pragma once

#include "render/camera.h"
#include "render/sprite_life.h"

#include <memory>
#include <span>

constexpr int MAX_DAMAGE_NUMBERS = 100;
constexpr int MAX_DAMAGE_DIGITS = 6;
constexpr int DAMAGE_GLYPH_COUNT = 11; // the ten digits and a blank

enum DamageGlyphType
{
    DAMAGE_GLYPH_DIGITS,
    DAMAGE_GLYPH_SPECIAL,
};

// How long a key goes on adding its step to the size. Moving on to the next key takes a frame. A key of any other
// mode holds the number on it.
enum ScaleKeyMode : int
{
    SCALE_KEY_STOP,
    SCALE_KEY_WHILE_EQUAL,
    SCALE_KEY_UNTIL_ABOVE,
    SCALE_KEY_UNTIL_BELOW,
};

struct ScaleKey
{
    ScaleKeyMode m_iMode = SCALE_KEY_STOP;
    float m_fTarget = 0;
    float m_fStep = 0;
};

using ScaleKeys = std::array<ScaleKey, 8>;

struct DamageNumberDesc
{
    bool m_bUseMatrix = false;
    bool m_bBillboard = false;
    bool m_bAdditive = false;
    bool m_bDepthTest = false;
    bool m_bAttached = false;
    bool m_bScaleKeys = false;

    DamageGlyphType m_iGlyphType = DAMAGE_GLYPH_DIGITS;
    int m_iValue = 0;                 // held to 0..999999
    const Vec3* m_pvAttach = nullptr; // the point that an attached number follows; it must outlive the number
    Vec3 m_vPos;                      // when attached, the offset from that point
    Vec3 m_vVelocity;
    Vec3 m_vAccel;

    int m_iLifeMin = 0;
    int m_iLifeMax = 0;
    int m_iScaleMin = 0; // the width of a digit, tenths of a unit
    int m_iScaleMax = 0;

    int m_iFadeIn = 0;
    int m_iFadeOut = 0;
    Colour m_afStartColour;
    std::optional<Colour> m_afEndColour; // the start colour unless given

    ScaleKeys m_aScaleKey{};
    Mat4 m_matTransform;
};

struct DamageNumber
{
    bool m_bInUse = false;
    DamageNumberDesc m_desc; // its position and velocity move on from the recipe's
    SpriteLife m_life;
    float m_fScale = 0;
    int m_iKey = 0;
    int m_nGlyphs = 0;
    std::array<SpriteQuad, MAX_DAMAGE_DIGITS> m_aVertex{};
};

struct DamageNumberSortEntry
{
    const DamageNumber* number = nullptr;
    int age = 0;
    float depth = 0;
};

class DamageNumbers
{
public:
    // Rectangles of the glyph texture, in pixels.
    void SetDigitUV(int glyph, float textureWidth, float textureHeight, float width, float height, float left,
                    float top);
    void SetSpecialUV(float textureWidth, float textureHeight, float width, float height, float left, float top);

    // Does nothing when there is no room.
    void Spawn(const DamageNumberDesc& desc);

    void SetFrustum(const FrustumPlanes& planes) { m_frustum = planes; }

    // One frame of every number's life. Returns how many are visible.
    int Update(float yaw, float pitch, const Vec3& direction);

    // The caller binds the glyph texture.
    void Draw() const;

    void Clear();

    // Numbers that follow a point within the record [begin, end) stay where they are from now on, moving by their
    // own velocity. Called before the record is freed, so that they never follow what takes its place.
    void Detach(const void* begin, const void* end);

    std::span<const DamageNumber> Numbers() const { return m_numbers; }

private:
    void SetDigits(DamageNumber& number, int value) const;

    std::array<DamageNumber, MAX_DAMAGE_NUMBERS> m_numbers{};
    std::array<DamageNumberSortEntry, MAX_DAMAGE_NUMBERS> m_aSortEntry{};
    int m_nVisible = 0;
    std::array<UvRect, DAMAGE_GLYPH_COUNT> m_glyphs{};
    UvRect m_afSpecialUV;
    FrustumPlanes m_frustum{};
};

inline std::unique_ptr<DamageNumbers> g_pDamageNumbers;
