/*
 * Reads sprite-set files and turns one keyframe, at a given number of ticks, into the corners,
 * texture coordinates and opacity of a quad. SpriteIndex::Load() fills two arrays, and Element()
 * goes from a cell through the first to an element in the second. EvalSpriteElement() then moves,
 * turns and scales the corners in sprite pixels, and converts them to world units in the
 * billboard's frame. TransformQuad() places such a quad in the world. The pointers that Element()
 * returns lead into the set and end with its next Load().
 */
#include "world/actors/sprite_element.h"

#include "common/angles.h"
#include "common/byte_reader.h"
#include "common/lookup.h"
#include "platform/files.h"

#include <algorithm>

namespace
{

// A file holds a name of this length, which is skipped, the element count, the cells and then the
// elements.
constexpr size_t NAME_BYTES = 32;
constexpr u32 CELL_BYTES = 4;
// Must equal what ReadElement() consumes: 32 bytes up to the source rectangle with the 8 skipped
// ones, 16 for the rectangle, 64 for corners and their steps, 24 for six floats and 4 for flags
// and duration.
constexpr u32 ELEMENT_BYTES = 140;
constexpr size_t MAX_FILE_BYTES = 64 << 20;

// Figures stand this far in front of their position, so that the ground does not cut off their feet.
constexpr float FIRST_LAYER_DEPTH = 3;
// Keeps the layers of one figure apart in depth: layer 0 lies at 3, layer 4 at 3.2.
constexpr float DEPTH_PER_LAYER = 0.05f;

// An element's right and bottom corners name the last pixel that it covers, not its edge.
constexpr std::array<Vec2, CORNER_COUNT> TO_PIXEL_EDGE{{{1, 0}, {0, 0}, {1, 1}, {0, 1}}};

Vec2 ReadVec2(ByteReader& reader)
{
    // The braces matter: they guarantee that x is read before y, which the arguments of an
    // ordinary call would not.
    return {reader.F32(), reader.F32()};
}

SpriteElement ReadElement(ByteReader& reader)
{
    SpriteElement element;
    element.m_fX = reader.F32();
    element.m_fY = reader.F32();
    element.m_fStepX = reader.F32();
    element.m_fStepY = reader.F32();
    element.m_fAnchorX = reader.F32();
    element.m_fAnchorY = reader.F32();
    reader.Skip(8);
    element.m_afSource = {reader.F32(), reader.F32(), reader.F32(), reader.F32()};
    for (Vec2& corner : element.m_afCorner)
        corner = ReadVec2(reader);
    for (Vec2& step : element.m_afCornerStep)
        step = ReadVec2(reader);
    element.m_fScale = reader.F32();
    element.m_fScaleStep = reader.F32();
    element.m_fAlpha = reader.F32();
    element.m_fAlphaStep = reader.F32();
    element.m_fAngle = reader.F32();
    element.m_fAngleStep = reader.F32();
    element.m_wFlags = reader.U16();
    element.m_wDuration = reader.U16();
    return element;
}

// The corners move first by their own steps, then turn and scale about the pivot. The pivot's step
// moves the pivot alone and does not carry the corners along.
std::array<Vec2, CORNER_COUNT> CornersAt(const SpriteElement& element, float ticks)
{
    std::array<Vec2, CORNER_COUNT> corners;
    for (int i = 0; i < CORNER_COUNT; ++i)
    {
        // A picture from pixel 0 to pixel 15 covers 16 pixels, so its right corner moves from 15
        // to 16.
        corners[i] = element.m_afCorner[i] + TO_PIXEL_EDGE[i];
        if (element.Has(SPRITE_FLAG_CORNERS))
            corners[i] = corners[i] + element.m_afCornerStep[i] * ticks;
    }
    // Has() is true when either of the two flags is set, so this leaves only when both are absent.
    if (!element.Has(SPRITE_FLAG_ROTATE | SPRITE_FLAG_SCALE))
        return corners;

    const Vec2 pivot{element.m_fX + element.m_fStepX * ticks, element.m_fY + element.m_fStepY * ticks};
    const float degrees = element.Has(SPRITE_FLAG_ROTATE) ? element.m_fAngle + element.m_fAngleStep * ticks : 0;
    const float scale = element.Has(SPRITE_FLAG_SCALE) ? element.m_fScale + element.m_fScaleStep * ticks : 1;
    const float cosine = std::cos(degrees * RADIANS_PER_DEGREE);
    const float sine = std::sin(degrees * RADIANS_PER_DEGREE);
    for (Vec2& corner : corners)
    {
        // As y points down, a positive angle turns clockwise on the screen: an arm of (10, 0) at
        // 90 degrees becomes (0, 10).
        const Vec2 arm = corner - pivot;
        corner = pivot + Vec2{arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine} * scale;
    }
    return corners;
}

float OpacityAt(const SpriteElement& element, float ticks)
{
    if (!element.Has(SPRITE_FLAG_ALPHA))
        return 1;
    const float opacity = (element.m_fAlpha + element.m_fAlphaStep * ticks) / 255;
    // Written so that a value that is not a number also gives 0. An alpha of 255 with a step of -5
    // stands at 105 / 255, about 0.41, after 30 ticks.
    return opacity > 0 ? std::min(opacity, 1.0f) : 0;
}

} // namespace

bool SpriteIndex::Load(std::string_view path, int cellCount)
{
    *this = {};
    const auto file = LoadFile(path, MAX_FILE_BYTES);
    if (!file)
        return false;

    ByteReader reader(*file);
    reader.Skip(NAME_BYTES);
    const u32 elementCount = reader.U32();
    ByteReader cells = reader.Records(cellCount, CELL_BYTES);
    ByteReader elements = reader.Records(elementCount, ELEMENT_BYTES);
    // Checked before anything is resized, so a count that the file cannot hold never leads to an
    // allocation.
    if (!reader.Ok())
        return false;

    m_cells.resize(cellCount);
    for (i32& cell : m_cells)
        cell = cells.I32();
    m_elements.resize(elementCount);
    for (SpriteElement& element : m_elements)
        element = ReadElement(elements);
    return true;
}

const SpriteElement* SpriteIndex::Element(int cell) const
{
    // Two lookups, each of which can fail: the cell may lie outside the index, or the number in it
    // may name no element, as in an empty cell.
    const i32* index = EntryAt(m_cells, cell);
    return index ? EntryAt(m_elements, *index) : nullptr;
}

UvRect SourceUv(const SpriteElement& element, const SpriteTexture& texture, Vec2 textureOffset)
{
    const UvRect& source = element.m_afSource;
    return {(source.left + textureOffset.x) / texture.size.x, (source.top + textureOffset.y) / texture.size.y,
            (source.right + textureOffset.x) / texture.size.x, (source.bottom + textureOffset.y) / texture.size.y};
}

std::optional<float> EvalSpriteElement(const SpriteEvalParams& params, SpriteQuad& quad)
{
    if (!params.Shows())
        return std::nullopt;

    const SpriteElement& element = *params.m_pElement;
    const auto ticks = static_cast<float>(params.m_iTicks);
    const float depth = FIRST_LAYER_DEPTH + static_cast<float>(params.m_iLayer) * DEPTH_PER_LAYER;
    const auto corners = CornersAt(element, ticks);
    for (int i = 0; i < CORNER_COUNT; ++i)
    {
        // The offset is added after rotation and scaling, so it moves the finished picture and is
        // not turned with it.
        const Vec2 corner = (corners[i] + Vec2{params.m_fOffsetX, params.m_fOffsetY}) * UNITS_PER_SPRITE_PIXEL;
        // Sprite y points down and z points up, hence the sign: a corner at (30, -60) pixels ends
        // at y 2 and z 4. The colour is left to the caller, who gets the opacity back.
        quad[i].pos = {depth, corner.x, -corner.y};
    }
    SetQuadUv(quad, SourceUv(element, *params.m_pTexture, {params.m_fOffsetU, params.m_fOffsetV}));
    return OpacityAt(element, ticks);
}

void TransformQuad(SpriteQuad& quad, const Mat4& matrix)
{
    const Vec3 xAxis = matrix.Row(0);
    const Vec3 yAxis = matrix.Row(1);
    const Vec3 zAxis = matrix.Row(2);
    const Vec3 origin = matrix.Row(3);
    // Points are row vectors here: the first three rows are the images of the axes and the fourth
    // is the translation. In a product of matrices the left one therefore acts first.
    for (SpriteVertex& vertex : quad)
        vertex.pos = xAxis * vertex.pos.x + yAxis * vertex.pos.y + zAxis * vertex.pos.z + origin;
}

void PlaceFlatQuad(SpriteQuad& quad, const Vec3& centre, float halfWidth)
{
    quad[TOP_RIGHT].pos = centre + Vec3{halfWidth, halfWidth, 0};
    quad[TOP_LEFT].pos = centre + Vec3{-halfWidth, halfWidth, 0};
    quad[BOTTOM_RIGHT].pos = centre + Vec3{halfWidth, -halfWidth, 0};
    quad[BOTTOM_LEFT].pos = centre + Vec3{-halfWidth, -halfWidth, 0};
}
