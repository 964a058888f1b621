/*
 * Runs combat's floating numbers in a fixed pool whose slots are reused. Spawn fills a free slot
 * with its size and glyph rectangles, so the rectangles have to be set before it. Update then
 * ages, moves and resizes each number in use, rebuilds its quads and lists those that touch the
 * frustum. Draw only walks that list, so a number shows from the first Update after its Spawn. The
 * list points into the pool, and slots are freed only by Update and Clear, which also rebuild or
 * empty the list.
 */
#include "render/damage_numbers.h"

#include "common/lookup.h"
#include "render/render_device.h"

#include <algorithm>
#include <charconv>

namespace
{
constexpr int MAX_SHOWN_VALUE = 999'999;
constexpr float SPECIAL_GLYPH_DIGIT_WIDTHS = 4;

enum class KeyStep
{
    HOLD,
    GROW,
    NEXT,
};

// SCALE_KEY_STOP ends the keys, and a mode that is none of the others holds the number on its key as well.
KeyStep StepOf(const ScaleKey& key, float scale)
{
    // The test comes before the step, so a size can overshoot its target. With
    // SCALE_KEY_UNTIL_ABOVE, target 2 and step 0.8, a size of 1 goes to 1.8, then 2.6, and the
    // third frame moves on.
    const auto nextWhen = [](bool done) { return done ? KeyStep::NEXT : KeyStep::GROW; };
    switch (key.m_iMode)
    {
    // An exact comparison: a step other than 0 is added once, and the next frame finds the size
    // changed and moves on.
    case SCALE_KEY_WHILE_EQUAL: return nextWhen(scale != key.m_fTarget);
    case SCALE_KEY_UNTIL_ABOVE: return nextWhen(scale >= key.m_fTarget);
    case SCALE_KEY_UNTIL_BELOW: return nextWhen(scale <= key.m_fTarget);
    default: return KeyStep::HOLD;
    }
}

void RunScaleKeys(DamageNumber& number)
{
    // Without a key at that index the number holds its size, so GROW is only reached with a key to
    // read the step from.
    const ScaleKey* key = EntryAt(number.m_desc.m_aScaleKey, number.m_iKey);
    switch (key ? StepOf(*key, number.m_fScale) : KeyStep::HOLD)
    {
    case KeyStep::NEXT: ++number.m_iKey; break;
    case KeyStep::GROW: number.m_fScale += key->m_fStep; break;
    case KeyStep::HOLD: break;
    }
}

// Returns the new position in the world.
Vec3 Move(DamageNumberDesc& desc)
{
    // Velocity changes before position does. From rest with an acceleration of 0.1 a frame, the
    // distance covered is 0.1, 0.3, then 0.6.
    desc.m_vVelocity += desc.m_vAccel;
    desc.m_vPos += desc.m_vVelocity;
    return desc.m_bAttached ? *desc.m_pvAttach + desc.m_vPos : desc.m_vPos;
}

void BuildGlyphs(DamageNumber& number, const Mat4& facing, const Vec3& pos)
{
    const DamageNumberDesc& desc = number.m_desc;
    const Mat4 turn = desc.m_bBillboard ? facing : Mat4{};
    // The quads are laid out around the origin, so the translation comes last; otherwise the turn
    // would swing the number about the world's origin instead of its own centre.
    const Mat4 world = (desc.m_bUseMatrix ? desc.m_matTransform * turn : turn) * Translation(pos);
    const float halfHeight = number.m_fScale / 2;
    const float width = number.m_fScale * (desc.m_iGlyphType == DAMAGE_GLYPH_SPECIAL ? SPECIAL_GLYPH_DIGIT_WIDTHS : 1);

    // Centres the row. Three digits at scale 2 are 6 wide, so they span -3 to -1, -1 to 1 and 1 to
    // 3.
    float left = -static_cast<float>(number.m_nGlyphs) * width / 2;
    for (SpriteQuad& quad : std::span(number.m_aVertex).first(number.m_nGlyphs))
    {
        PlaceQuad(quad, UprightRect(0, left, left + width, -halfHeight, halfHeight), world);
        SetQuadNormal(quad, SPRITE_NORMAL);
        SetQuadColour(quad, number.m_life.PackedColour());
        left += width;
    }
}

// Whether the first is drawn before the second: the newest numbers lie on top.
bool CompareDamageNumbers(const DamageNumberSortEntry& a, const DamageNumberSortEntry& b)
{
    // Numbers of equal age go by depth, the larger first.
    return a.age != b.age ? a.age > b.age : a.depth > b.depth;
}
} // namespace

void DamageNumbers::SetDigitUV(int glyph, float textureWidth, float textureHeight, float width, float height,
                               float left, float top)
{
    if (UvRect* uv = EntryAt(m_glyphs, glyph))
        *uv = PixelsToUv({textureWidth, textureHeight}, width, height, left, top);
}

void DamageNumbers::SetSpecialUV(float textureWidth, float textureHeight, float width, float height, float left,
                                 float top)
{
    m_afSpecialUV = PixelsToUv({textureWidth, textureHeight}, width, height, left, top);
}

void DamageNumbers::Spawn(const DamageNumberDesc& desc)
{
    // A full pool drops the new number; no older one gives way. A slot that is taken is assigned
    // whole, which sets the glyph count and key index back to 0 for the code that appends glyphs.
    const auto number = std::find_if(m_numbers.begin(), m_numbers.end(), [](const auto& n) { return !n.m_bInUse; });
    if (number == m_numbers.end())
        return;

    *number = {.m_bInUse = true, .m_desc = desc, .m_life = SpriteLife(desc)};
    // The range is in tenths: a roll of 15 gives a size of 1.5.
    number->m_fScale = static_cast<float>(RandomInRange(desc.m_iScaleMin, desc.m_iScaleMax)) * 0.1f;
    if (desc.m_iGlyphType == DAMAGE_GLYPH_SPECIAL)
        SetQuadUv(number->m_aVertex[number->m_nGlyphs++], m_afSpecialUV);
    else
        SetDigits(*number, std::clamp(desc.m_iValue, 0, MAX_SHOWN_VALUE));
}

// Writes one quad per decimal digit, highest first and without leading zeros: 42 takes glyphs 4
// and 2, and 0 takes one glyph. The value must lie in 0..999999, as Spawn's clamp ensures: a minus
// sign would index outside the glyphs, and a seventh digit has no room.
void DamageNumbers::SetDigits(DamageNumber& number, int value) const
{
    std::array<char, MAX_DAMAGE_DIGITS> text{};
    const char* end = std::to_chars(text.begin(), text.end(), value).ptr;
    for (const char digit : std::string_view(text.data(), end))
        SetQuadUv(number.m_aVertex[number.m_nGlyphs++], m_glyphs[digit - '0']);
}

int DamageNumbers::Update(float yaw, float pitch, const Vec3& direction)
{
    const Mat4 facing = FacingCamera(yaw, pitch);
    m_nVisible = 0;
    for (DamageNumber& number : m_numbers)
    {
        // Advance runs only for slots in use; when it returns false the slot is free for the next
        // Spawn.
        number.m_bInUse = number.m_bInUse && number.m_life.Advance();
        if (!number.m_bInUse)
            continue;
        // Position and size have to be brought up to date before BuildGlyphs, which bakes both
        // into the quads.
        const Vec3 pos = Move(number.m_desc);
        if (number.m_desc.m_bScaleKeys)
            RunScaleKeys(number);
        BuildGlyphs(number, facing, pos);
        if (m_frustum.Touches(pos, number.m_fScale))
            m_aSortEntry[m_nVisible++] = {&number, number.m_life.Age(), Dot(pos, direction)};
    }

    // Entries from m_nVisible on are left over from earlier frames and must stay out of the sort.
    std::ranges::sort(std::span(m_aSortEntry).first(m_nVisible), CompareDamageNumbers);
    return m_nVisible;
}

void DamageNumbers::Draw() const
{
    BeginSprites();
    for (const DamageNumberSortEntry& entry : std::span(m_aSortEntry).first(m_nVisible))
    {
        const DamageNumber& number = *entry.number;
        SetSpriteStates(number.m_desc.m_bAdditive, number.m_desc.m_bDepthTest);
        for (const SpriteQuad& quad : std::span(number.m_aVertex).first(number.m_nGlyphs))
            g_pDevice->DrawQuad(quad);
    }
    EndSprites();
}

void DamageNumbers::Clear()
{
    for (DamageNumber& number : m_numbers)
        number.m_bInUse = false;
    // Without this, Draw would go on showing the cleared numbers until the next Update.
    m_nVisible = 0;
}

void DamageNumbers::Detach(const void* begin, const void* end)
{
    for (DamageNumber& number : m_numbers)
    {
        DamageNumberDesc& desc = number.m_desc;
        if (!number.m_bInUse || !desc.m_bAttached || !PointsInto(desc.m_pvAttach, begin, end))
            continue;
        // The offset becomes a world position while the point can still be read: offset (0, 2, 0)
        // from point (10, 0, 5) gives (10, 2, 5).
        desc.m_vPos += *desc.m_pvAttach;
        desc.m_bAttached = false;
        desc.m_pvAttach = nullptr;
    }
}
