// Draws all text. A text is rendered into a texture once and then costs one quad for as long as it is cached.
#pragma once

#include "common/fixed_text.h"
#include "platform/device.h"
#include "render/fonts.h"
#include "render/text_colours.h"
#include "render/text_lines.h"

#include <vector>

enum TextStyle
{
    TEXT_STYLE_PLAIN = 0,
    TEXT_STYLE_SHADOW = 1,
    TEXT_STYLE_OUTLINE = 2,
};

constexpr int NO_TEXT_ENTRY = -1;

// Colours are 0x00BBGGRR, and pure black is transparent. A text that reaches past the picture's edge is not drawn.
// Drawing leaves point filtering on and the depth test off; stage 0 keeps its texture. Each call returns the cache
// entry that holds the text, UNCACHED_TEXT_ENTRY for one that was drawn without a place in the cache, or
// NO_TEXT_ENTRY for a text that is empty or too large.
class TextRenderer
{
public:
    static constexpr int CACHE_SIZE = 64;
    static constexpr int UNCACHED_TEXT_ENTRY = CACHE_SIZE;

    // The font must outlive its selection.
    explicit TextRenderer(const Font& font) : m_pFont(&font) {}
    void SelectFont(const Font& font) { m_pFont = &font; }

    // Once per frame, before anything is drawn.
    void AgeCache();

    // Breaks lines at line feeds.
    int DrawText(TextStyle style, int x, int y, int alpha, u32 colour, u32 shadow, std::string_view text);

    // Breaks lines every lineBytes bytes instead; what does not fit into maxLines is dropped.
    int DrawWrappedText(TextStyle style, int x, int y, int alpha, u32 colour, u32 shadow, int lineBytes, int maxLines,
                        std::string_view text);

    // Draws one line of the text; nothing for a line that it does not have.
    int DrawTextLine(TextStyle style, int x, int y, int alpha, u32 colour, u32 shadow, int line, std::string_view text);

private:
    struct Look
    {
        const Font* m_pFont = nullptr;
        TextStyle m_iStyle = TEXT_STYLE_PLAIN;
        u32 m_dwColour = 0;
        u32 m_dwShadowColour = 0;

        bool operator==(const Look&) const = default;
    };

    // How the text is cut into lines: at line feeds, or wrapped every so many bytes into at most so many lines. It
    // is part of an entry's key, for the same text in two shapes needs two entries.
    struct Cut
    {
        bool m_bWrapped = false;
        int m_iLineBytes = 0;
        int m_nMaxLines = 0;

        bool operator==(const Cut&) const = default;
    };

    struct TextCacheEntry
    {
        std::unique_ptr<Texture> m_pTexture;
        Look m_look;
        Cut m_cut;
        int m_iAge = 0;
        int m_nLines = 0;
        int m_iPixelWidth = 0;
        int m_iPixelHeight = 0;
        FixedText<MAX_TEXT_BYTES + 1> m_szText; // empty when the entry is free
    };

    TextCacheEntry* FindOrRender(const Look& look, const Cut& cut, std::string_view text);
    TextCacheEntry* FindCached(const Look& look, const Cut& cut, std::string_view text);
    TextCacheEntry* PickSlot();
    bool Render(TextCacheEntry& entry, const TextLines& lines);
    void Upload(TextCacheEntry& entry) const;
    int DrawEntry(TextCacheEntry* entry, Point pos, int alpha);
    int DrawEntryLine(TextCacheEntry* entry, int line, Point pos, int alpha);
    int DrawBand(TextCacheEntry& entry, int top, int height, Point pos, int alpha);

    const Font* m_pFont;
    std::array<TextCacheEntry, CACHE_SIZE> m_pCache;

    // Holds a text that found every entry of the cache in use by this frame or the last: it is still drawn, only
    // rendered again whenever another such text came in between.
    TextCacheEntry m_overflow;
    std::vector<u32> m_pBits; // of the text being rendered
};

inline std::unique_ptr<TextRenderer> g_pTextRenderer;
