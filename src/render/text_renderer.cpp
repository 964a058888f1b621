/*
 * Turns strings into cached textures and draws them as quads. The public draws go through
 * FindOrRender, which looks for an entry with the same text, look and cut, and otherwise renders
 * one into the slot that PickSlot offers or into the overflow entry. Render composes the lines in
 * m_pBits and uploads them. DrawBand then puts all rows of the entry, or those of one line, on the
 * screen. Ages decide which entries may be replaced: AgeCache lowers them once per frame and each
 * draw raises them.
 */
#include "render/text_renderer.h"

#include "common/error_log.h"
#include "render/render_device.h"
#include "render/sprite2d.h"

#include <bit>

namespace
{

// An entry drawn once in every frame goes from 100 to 99 and back to 100. Left alone, it falls to
// 98 at the second AgeCache and may then be replaced; after 100 frames it is at 0.
constexpr int FRESH_AGE = 100;
constexpr int AGE_PER_DRAW = 2;

// Entries of at least this age were drawn in this frame or the last and are never replaced.
constexpr int PROTECTED_AGE = 99;

constexpr int LONGEST_LINE = 255;
// Texture sides are rounded up to powers of two, so this limit keeps them at 1024 or less.
constexpr int LARGEST_BOX = 1023;

// The box has a pixel on every side for the shadow or the outline.
constexpr int BOX_MARGINS = 2;
// The text sits in the middle of the margins. The outline is its four direct neighbours, the
// shadow one step down and right, so all offsets stay within 0 to 2.
constexpr Point TEXT_OFFSET{1, 1};
constexpr Point SHADOW_OFFSETS[] = {{2, 2}};
constexpr Point OUTLINE_OFFSETS[] = {{1, 0}, {1, 2}, {0, 1}, {2, 1}};

std::span<const Point> ShadowOffsets(TextStyle style)
{
    switch (style)
    {
    case TEXT_STYLE_SHADOW: return SHADOW_OFFSETS;
    case TEXT_STYLE_OUTLINE: return OUTLINE_OFFSETS;
    default: return {};
    }
}

// Swaps red and blue and makes the texel opaque: 0x143228 becomes 0xFF283214. Black becomes 0,
// which still overwrites, so black text cuts holes into its own outline.
u32 Texel(u32 textColour)
{
    const u32 rgb = (textColour & 0xFF) << 16 | (textColour & 0xFF00) | (textColour >> 16 & 0xFF);
    return rgb != 0 ? 0xFF000000 | rgb : 0;
}

struct Bitmap
{
    std::span<u32> pixels;
    int width = 0;

    // Nothing is clipped here: the bitmap must have room for the glyph at this position, which the
    // box computed in Render provides.
    void Stamp(const Glyph& glyph, int rows, Point pos, u32 texel) const
    {
        for (int y = 0; y < rows; ++y)
        {
            // Each turn clears the lowest set bit, and bit 0 is the leftmost column. A row of
            // binary 1010 sets columns 1 and 3.
            for (u32 mask = glyph[y]; mask != 0; mask &= mask - 1)
                pixels[(pos.y + y) * width + pos.x + std::countr_zero(mask)] = texel;
        }
    }

    // Writes the line once at each of the offsets.
    void Write(const Font& font, std::string_view line, int top, std::span<const Point> offsets, u32 colour) const
    {
        for (size_t i = 0; i < line.size() && !offsets.empty(); i += CharacterSizeAt(line, i))
        {
            const Glyph glyph = font.GlyphOf(line.substr(i, CharacterSizeAt(line, i)));
            // The column is the byte index, so a double-byte character takes the width of two
            // cells.
            const Point cell{static_cast<int>(i) * font.CellWidth(), top};
            for (const Point offset : offsets)
                Stamp(glyph, font.CellHeight(), cell + offset, Texel(colour));
        }
    }
};

// Keeps a texture that has the right size already.
bool FitTexture(std::unique_ptr<Texture>& texture, int boxWidth, int boxHeight)
{
    // A box of 130 by 18 gets a texture of 256 by 32.
    const int width = static_cast<int>(std::bit_ceil(static_cast<u32>(boxWidth)));
    const int height = static_cast<int>(std::bit_ceil(static_cast<u32>(boxHeight)));
    if (!texture || texture->Width() != width || texture->Height() != height)
        texture = g_pDevice->CreateTexture(width, height, PixelFormat::A8R8G8B8);
    if (!texture)
        WriteErrorLog("Text D3DXCreateTexture Failed !");
    return texture != nullptr;
}

void SetLineStates(RenderState& state)
{
    state.stage[0].UsePointFilter();
    state.SetBlend(Blend::SrcAlpha, Blend::InvSrcAlpha);
    state.depthTest = false;
}

} // namespace

void TextRenderer::AgeCache()
{
    for (TextCacheEntry& entry : m_pCache)
        entry.m_iAge = std::max(0, entry.m_iAge - 1);
}

TextRenderer::TextCacheEntry* TextRenderer::FindOrRender(const Look& look, const Cut& cut, std::string_view text)
{
    // Cut before the search, because the entries hold their text in this shortened form.
    text = LimitText(text);
    if (text.empty())
        return nullptr;
    if (TextCacheEntry* cached = FindCached(look, cut, text))
        return cached;

    TextCacheEntry* entry = PickSlot();
    // The overflow entry is tried only when no slot can be had. Once one can, the text is rendered
    // into the cache instead.
    if (!entry && m_overflow.m_szText == text && m_overflow.m_look == look && m_overflow.m_cut == cut)
        return &m_overflow;
    if (!entry)
        entry = &m_overflow;
    // Render reads the font, style and colours from the entry, so the look must be in place before
    // it runs.
    entry->m_look = look;
    entry->m_cut = cut;
    entry->m_iAge = FRESH_AGE;
    const bool rendered =
        Render(*entry, cut.m_bWrapped ? FillLines(cut.m_iLineBytes, cut.m_nMaxLines, text) : SplitLines(text));
    // An empty text marks the entry as free after a failure. FindCached cannot match it then, and
    // the next call with the same text tries to render again.
    entry->m_szText = rendered ? text : "";
    return rendered ? entry : nullptr;
}

int TextRenderer::DrawText(TextStyle style, int x, int y, int alpha, u32 colour, u32 shadow, std::string_view text)
{
    // Alpha is not part of the key but applied to the quad, so fading a text does not render it
    // again.
    return DrawEntry(FindOrRender({m_pFont, style, colour, shadow}, {}, text), {x, y}, alpha);
}

int TextRenderer::DrawWrappedText(TextStyle style, int x, int y, int alpha, u32 colour, u32 shadow, int lineBytes,
                                  int maxLines, std::string_view text)
{
    const Cut cut{.m_bWrapped = true, .m_iLineBytes = lineBytes, .m_nMaxLines = maxLines};
    return DrawEntry(FindOrRender({m_pFont, style, colour, shadow}, cut, text), {x, y}, alpha);
}

int TextRenderer::DrawTextLine(TextStyle style, int x, int y, int alpha, u32 colour, u32 shadow, int line,
                               std::string_view text)
{
    // Uses the same key as DrawText, so drawing a text line by line renders it only once.
    return DrawEntryLine(FindOrRender({m_pFont, style, colour, shadow}, {}, text), line, {x, y}, alpha);
}

TextRenderer::TextCacheEntry* TextRenderer::FindCached(const Look& look, const Cut& cut, std::string_view text)
{
    for (TextCacheEntry& entry : m_pCache)
    {
        if (entry.m_szText == text && entry.m_look == look && entry.m_cut == cut)
            return &entry;
    }
    return nullptr;
}

// Takes the first entry that is free or has aged to 0, else the one with the lowest age below
// PROTECTED_AGE. Null means that all are protected.
TextRenderer::TextCacheEntry* TextRenderer::PickSlot()
{
    TextCacheEntry* stalest = nullptr;
    for (TextCacheEntry& entry : m_pCache)
    {
        if (entry.m_szText.Empty() || entry.m_iAge == 0)
            return &entry;
        if (entry.m_iAge < (stalest ? stalest->m_iAge : PROTECTED_AGE))
            stalest = &entry;
    }
    return stalest;
}

bool TextRenderer::Render(TextCacheEntry& entry, const TextLines& lines)
{
    const Look& look = entry.m_look;
    const int longest = lines.LongestLength();
    entry.m_nLines = lines.Count();
    entry.m_iPixelWidth = longest * look.m_pFont->CellWidth() + BOX_MARGINS;
    entry.m_iPixelHeight = lines.Count() * look.m_pFont->CellHeight() + BOX_MARGINS;
    // A length of 0 comes from text made of line feeds alone or from a wrap width of 0. A full set
    // of 64 lines is refused as well.
    const bool drawable = longest > 0 && longest <= LONGEST_LINE && lines.Count() < MAX_TEXT_LINES &&
                          entry.m_iPixelWidth <= LARGEST_BOX && entry.m_iPixelHeight <= LARGEST_BOX;
    if (!drawable || !FitTexture(entry.m_pTexture, entry.m_iPixelWidth, entry.m_iPixelHeight))
        return false;

    // Clears the whole texture area to transparent, since both the buffer and a reused texture may
    // hold an earlier text.
    m_pBits.assign(static_cast<size_t>(entry.m_pTexture->Width()) * entry.m_pTexture->Height(), 0);
    const Bitmap bitmap{m_pBits, entry.m_pTexture->Width()};
    for (int i = 0; i < lines.Count(); ++i)
    {
        const int top = i * look.m_pFont->CellHeight();
        // The shadow goes first so that the letters of the line cover it.
        bitmap.Write(*look.m_pFont, lines[i], top, ShadowOffsets(look.m_iStyle), look.m_dwShadowColour);
        bitmap.Write(*look.m_pFont, lines[i], top, {&TEXT_OFFSET, 1}, look.m_dwColour);
    }
    Upload(entry);
    return true;
}

void TextRenderer::Upload(TextCacheEntry& entry) const
{
    entry.m_pTexture->Upload(0, {reinterpret_cast<const u8*>(m_pBits.data()), m_pBits.size() * sizeof(u32)});
}

int TextRenderer::DrawEntry(TextCacheEntry* entry, Point pos, int alpha)
{
    if (!entry)
        return NO_TEXT_ENTRY;
    RenderState& state = g_pDevice->state;
    state.stage[0].Combine(StageOp::Modulate, StageOp::Modulate);
    state.alphaBlend = true;
    state.colourVertex = true;
    return DrawBand(*entry, 0, entry->m_iPixelHeight, pos, alpha);
}

// Unlike DrawEntry, this leaves modulation, blending and vertex colour as they are, so the caller
// must have them set.
int TextRenderer::DrawEntryLine(TextCacheEntry* entry, int line, Point pos, int alpha)
{
    if (!entry || line < 0 || line >= entry->m_nLines)
        return NO_TEXT_ENTRY;
    const int cellHeight = entry->m_look.m_pFont->CellHeight();
    return DrawBand(*entry, line * cellHeight, cellHeight + BOX_MARGINS, pos, alpha);
}

int TextRenderer::DrawBand(TextCacheEntry& entry, int top, int height, Point pos, int alpha)
{
    SetLineStates(g_pDevice->state);
    // Counts as a use even if the position turns out to be off the picture, so the entry stays
    // cached.
    entry.m_iAge = std::min(entry.m_iAge + AGE_PER_DRAW, FRESH_AGE);

    const Rect allowed{0, 0, PICTURE_WIDTH - 1 - entry.m_iPixelWidth, PICTURE_HEIGHT - 1 - height};
    if (allowed.Contains(pos))
    {
        // Each pixel reads the very middle of its texel, however long the line.
        const auto u = [&](int x) { return (x + 0.5f) / entry.m_pTexture->Width(); };
        const auto v = [&](int y) { return (y + 0.5f) / entry.m_pTexture->Height(); };
        ScreenQuad quad;
        PlaceQuad(quad, pos.x, pos.y, entry.m_iPixelWidth, height);
        SetQuadUv(quad, {u(0), v(top), u(entry.m_iPixelWidth), v(top + height)});
        // A negative alpha would become a huge unsigned value and draw fully opaque.
        SetQuadColour(quad, WhiteWithAlpha(std::max(alpha, 0)));

        const Texture* saved = g_pDevice->GetTexture(0);
        g_pDevice->SetTexture(0, entry.m_pTexture.get());
        g_pDevice->DrawQuad(quad);
        g_pDevice->SetTexture(0, saved);
    }
    // The overflow entry lies outside the array, so it has no index to compute.
    return &entry == &m_overflow ? UNCACHED_TEXT_ENTRY : static_cast<int>(&entry - m_pCache.data());
}
