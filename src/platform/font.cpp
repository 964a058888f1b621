/*
 * Finds a face through fontconfig and turns Big5 characters into one-bit glyphs with FreeType.
 * Font::Open loads the face and renders the visible ASCII characters ahead of time; GlyphOf then
 * reads single bytes from that table and renders a double-byte character anew on each call. A
 * hollow box stands in where rendering gives nothing.
 */
#include "platform/font.h"

#include "platform/big5.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <optional>
#include <string>

namespace
{

// This face has true 6 x 12 bitmaps for both Latin and Chinese; any other is a last resort.
constexpr char WANTED_FACE[] = "AR PL UMing TW,monospace:lang=zh-tw";

constexpr int ASCII_COUNT = 128;
// Render takes this as a missing glyph without asking the face, which may well have a picture for
// U+FFFD.
constexpr char32_t NO_CHARACTER = 0xFFFD;

// The release function is part of the type, so no deleter has to be passed or stored.
template <typename Object, auto release>
using Owner = std::unique_ptr<Object, std::integral_constant<decltype(release), release>>;

struct FaceFile
{
    std::string path;
    int index = 0;
};

FaceFile FindFaceFile()
{
    const Owner<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owner<FcPattern, FcPatternDestroy> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(WANTED_FACE)));
    if (!config || !wanted)
        return {};
    // Both substitutions have to precede FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Owner<FcPattern, FcPatternDestroy> match(FcFontMatch(config.get(), wanted.get(), &result));
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        return {};
    // The path belongs to the matched pattern, so it is copied before that pattern is destroyed on
    // return.
    FaceFile file{.path = reinterpret_cast<const char*>(path)};
    // One file may hold several faces. Without an index in the pattern the first, 0, is kept.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

// Every double-byte character takes two or three bytes in UTF-8.
char32_t CodePointOf(std::string_view doubleByte)
{
    const std::string utf8 = Big5ToUtf8(doubleByte);
    const auto bits = [&](size_t i, char32_t mask) { return static_cast<u8>(utf8[i]) & mask; };
    if (utf8.size() == 2 && bits(0, 0xE0) == 0xC0)
        return bits(0, 0x1F) << 6 | bits(1, 0x3F);
    // The bytes E4 B8 AD give 0x4000 | 0xE00 | 0x2D, which is U+4E2D.
    if (utf8.size() == 3 && bits(0, 0xF0) == 0xE0)
        return bits(0, 0x0F) << 12 | bits(1, 0x3F) << 6 | bits(2, 0x3F);
    return NO_CHARACTER;
}

// A hollow box.
Glyph Placeholder(int width, int height)
{
    // The last column stays empty to keep neighbouring boxes apart: at width 6 the sides are
    // columns 0 and 4 (0x11), and the top and bottom rows are 0x1F.
    const int right = width - 2;
    Glyph glyph{};
    std::fill_n(glyph.begin() + 1, height - 2, 1u | 1u << right);
    glyph[1] = glyph[height - 2] = (2u << right) - 1;
    return glyph;
}

} // namespace

struct Font::Face
{
    std::optional<Glyph> Render(char32_t codePoint, int width, int height) const;

    // Declared before the face so that it is destroyed after it; FT_Done_FreeType would otherwise
    // release the face first, and FT_Done_Face would then release it again.
    Owner<FT_LibraryRec_, FT_Done_FreeType> library;
    Owner<FT_FaceRec_, FT_Done_Face> face;
    std::array<Glyph, ASCII_COUNT> ascii{}; // control characters stay blank
};

// A glyph that overhangs its cell is moved into it, and cut where it is too large.
std::optional<Glyph> Font::Face::Render(char32_t codePoint, int width, int height) const
{
    const FT_UInt index = codePoint == NO_CHARACTER ? 0 : FT_Get_Char_Index(face.get(), codePoint);
    if (index == 0 || FT_Load_Glyph(face.get(), index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
        return std::nullopt;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // The loop below reads one bit per pixel, so grey or colour bitmaps are turned down.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
        return std::nullopt;

    const int columns = std::min(static_cast<int>(bitmap.width), width);
    const int rows = std::min(static_cast<int>(bitmap.rows), height);
    // For a height of 12 the baseline is row 10, so a bitmap reaching 9 pixels above it starts at
    // row 1.
    const int baseline = height * 5 / 6;
    const int left = std::clamp(face->glyph->bitmap_left, 0, width - columns);
    const int top = std::clamp(baseline - face->glyph->bitmap_top, 0, height - rows);
    Glyph glyph{};
    for (int y = 0; y < rows; ++y)
    {
        for (int x = 0; x < columns; ++x)
        {
            // FreeType puts the leftmost pixel in a byte's highest bit, Glyph in its lowest.
            // Column 10 is read from byte 1 with the mask 0x20.
            if (bitmap.buffer[y * bitmap.pitch + x / 8] & 0x80 >> x % 8)
                glyph[top + y] |= 1u << (left + x);
        }
    }
    return glyph;
}

std::unique_ptr<Font> Font::Open(int cellWidth, int cellHeight)
{
    // The search runs once and serves fonts of every size. If it found nothing, the empty path
    // makes FT_New_Face fail and Open return null.
    static const FaceFile file = FindFaceFile();
    auto face = std::make_unique<Face>();

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return nullptr;
    face->library.reset(library);

    FT_Face opened = nullptr;
    if (FT_New_Face(library, file.path.c_str(), file.index, &opened) != 0)
        return nullptr;
    face->face.reset(opened);
    // A Chinese character is two cells wide, so 6 x 12 cells ask for a 12 x 12 face.
    if (FT_Set_Pixel_Sizes(opened, 2 * cellWidth, cellHeight) != 0)
        return nullptr;

    for (char32_t code = '!'; code <= '~'; ++code)
        face->ascii[code] = face->Render(code, cellWidth, cellHeight).value_or(Placeholder(cellWidth, cellHeight));
    return std::unique_ptr<Font>(new Font(std::move(face), cellWidth, cellHeight));
}

Font::Font(std::unique_ptr<Face> face, int cellWidth, int cellHeight)
    : m_face(std::move(face)), m_cellWidth(cellWidth), m_cellHeight(cellHeight)
{
}

// Defined here because destroying m_face needs the complete Face.
Font::~Font() = default;

Glyph Font::GlyphOf(std::string_view character) const
{
    if (character.size() == 2)
    {
        const int width = 2 * m_cellWidth;
        return m_face->Render(CodePointOf(character), width, m_cellHeight).value_or(Placeholder(width, m_cellHeight));
    }
    // Unsigned, so that bytes from 128 up fail the range check instead of becoming negative. The
    // character must not be empty.
    const u8 code = character.front();
    return code < ASCII_COUNT ? m_face->ascii[code] : Placeholder(m_cellWidth, m_cellHeight);
}
