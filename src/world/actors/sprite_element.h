// Sprite-set files: an index of cells, each naming the keyframe that shows one textured quad for some ticks.
#pragma once

#include "platform/vertices.h"

#include <optional>
#include <string_view>
#include <vector>

enum : u16
{
    SPRITE_FLAG_MAIN = 0x02,
    SPRITE_FLAG_CORNERS = 0x04,
    SPRITE_FLAG_SCALE = 0x08,
    SPRITE_FLAG_ROTATE = 0x10,
    SPRITE_FLAG_ALPHA = 0x20,
    SPRITE_FLAG_IMPACT = 0x40,
    SPRITE_FLAG_ADDITIVE = 0x80,
};

// Cells come in rows of this many frames.
constexpr int SEQUENCE_FRAMES = 20;

constexpr float UNITS_PER_SPRITE_PIXEL = 1.0f / 15;

// Positions are sprite pixels from the figure's origin, y down; steps are per tick; angles are degrees.
struct SpriteElement
{
    float m_fX = 0; // the pivot; on a player's body also where the head attaches
    float m_fY = 0;
    float m_fStepX = 0;
    float m_fStepY = 0;
    float m_fAnchorX = 0; // on a player's body: where the helmet attaches
    float m_fAnchorY = 0;
    UvRect m_afSource; // texture pixels
    std::array<Vec2, CORNER_COUNT> m_afCorner{};
    std::array<Vec2, CORNER_COUNT> m_afCornerStep{};
    float m_fScale = 0;
    float m_fScaleStep = 0;
    float m_fAlpha = 0; // 0..255
    float m_fAlphaStep = 0;
    float m_fAngle = 0;
    float m_fAngleStep = 0;
    u16 m_wFlags = 0;
    u16 m_wDuration = 0; // 0 ends the sequence

    bool Has(u16 flag) const { return (m_wFlags & flag) != 0; }
};

// A loaded set: its cells, and the elements that they name.
class SpriteIndex
{
public:
    // False, and the set is left unloaded, when the file is missing or shorter than its counts say.
    bool Load(std::string_view path, int cellCount);
    bool IsLoaded() const { return !m_cells.empty(); }

    // Null for an empty cell, for one outside the index, and while the set is not loaded.
    const SpriteElement* Element(int cell) const;

private:
    std::vector<i32> m_cells;
    std::vector<SpriteElement> m_elements;
};

// A slot of the texture manager with its size in pixels.
struct SpriteTexture
{
    int slot = -1;
    Vec2 size;

    bool IsLoaded() const { return slot >= 0; }
    bool HasSize() const { return size.x > 0 && size.y > 0; }
};

// The element's source rectangle, moved by some texture pixels, as texture coordinates. The texture must have a size.
UvRect SourceUv(const SpriteElement& element, const SpriteTexture& texture, Vec2 textureOffset = {});

struct SpriteEvalParams
{
    const SpriteElement* m_pElement = nullptr;
    const SpriteTexture* m_pTexture = nullptr;
    int m_iLayer = 0;     // later layers lie nearer the eye
    int m_iTicks = 0;     // elapsed in the element
    float m_fOffsetX = 0; // sprite pixels added to the corners
    float m_fOffsetY = 0;
    float m_fOffsetU = 0; // texture pixels added to the source rectangle
    float m_fOffsetV = 0;

    // False without an element or a texture, for a duration of 0 and for a texture without a size.
    bool Shows() const { return m_pElement && m_pElement->m_wDuration > 0 && m_pTexture && m_pTexture->HasSize(); }
};

// Writes the quad's positions (in the billboard's frame: x toward the eye, y across, z up) and texture coordinates,
// and returns its opacity, 0..1. Nothing, with the quad untouched, unless it shows.
std::optional<float> EvalSpriteElement(const SpriteEvalParams& params, SpriteQuad& quad);

// Moves the quad's corners by a matrix without perspective.
void TransformQuad(SpriteQuad& quad, const Mat4& matrix);

// Lays the quad's corners in a level square about the centre.
void PlaceFlatQuad(SpriteQuad& quad, const Vec3& centre, float halfWidth);
