/*
 * Checks text drawing pixel by pixel against a plain reference painter, and checks the text cache
 * through the entry numbers that drawing returns and the device's upload count. The fixture makes
 * fonts, a cleared target and a new renderer for each test, so entry numbers start again at 0.
 * Tests paint the expected picture from glyph bits and compare it with what the device holds. The
 * last test needs no device and checks only how text is cut into lines.
 */
#include "common/format.h"
#include "render/render_states.h"
#include "render/text_renderer.h"
#include "support/device_test.h"
#include "support/png.h"

#include <algorithm>

namespace
{

using Lines = std::vector<std::string_view>;

constexpr u32 BACKGROUND = 0x406080;

Lines AsList(const TextLines& lines)
{
    return {lines.begin(), lines.end()};
}

class Text : public DeviceTest
{
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        ASSERT_TRUE(CreateFonts());
        SetDefaultRenderStates();
        g_pDevice->Clear(BACKGROUND);
        renderer = std::make_unique<TextRenderer>(*g_hFontText);
    }

    // Returns the cache entry used, or NO_TEXT_ENTRY when the text is refused.
    int Draw(std::string_view text, Point pos = {}, u32 colour = 0xFFFFFF)
    {
        return renderer->DrawText(TEXT_STYLE_PLAIN, pos.x, pos.y, 255, colour, 0, text);
    }

    static bool Blank() { return std::ranges::count(Picture(), BACKGROUND) == PICTURE_WIDTH * PICTURE_HEIGHT; }

    std::unique_ptr<TextRenderer> renderer;
};

// The reference painter. A glyph has one 32-bit word per row with the leftmost pixel in the lowest
// bit, so bit 37 is row 1, column 5. As i counts bytes, a two-byte character moves the next one on
// by two cells. Nothing is clipped, so the text must fit the picture.
void Paint(std::vector<u32>& picture, const Font& font, std::string_view text, Point pos, u32 colour)
{
    for (size_t i = 0; i < text.size(); i += CharacterSizeAt(text, i))
    {
        const Glyph glyph = font.GlyphOf(text.substr(i, CharacterSizeAt(text, i)));
        for (int bit = 0; bit < 32 * font.CellHeight(); ++bit)
        {
            if (glyph[bit / 32] >> bit % 32 & 1)
                picture[(pos.y + bit / 32) * PICTURE_WIDTH + pos.x + i * font.CellWidth() + bit % 32] = colour;
        }
    }
}

TEST_F(Text, EveryGlyphPixelLandsOnOneScreenPixel)
{
    const std::string line = Utf8ToBig5("Quick jig, gypsy_[0123456789] @W%M| 歡迎來到這個世界，勇敢的旅人。end!");
    // 36 single bytes, 15 characters of two bytes and 4 more single bytes make 70, so the
    // conversion lost nothing.
    ASSERT_EQ(line.size(), 70u);
    // Indexed by the style's value, so the order must match plain, shadow, outline. The offsets
    // place the extra copies around the text, which itself sits at {1, 1}.
    const std::vector<Point> shadows[] = {{}, {{2, 2}}, {{1, 0}, {1, 2}, {0, 1}, {2, 1}}};

    std::vector<u32> expected = Picture();
    Point pos{7, 5};
    for (const Font* font : {g_hFontText.get(), g_hFontLarge.get()})
    {
        renderer->SelectFont(*font);
        for (const TextStyle style : {TEXT_STYLE_PLAIN, TEXT_STYLE_SHADOW, TEXT_STYLE_OUTLINE})
        {
            renderer->DrawText(style, pos.x, pos.y, 255, 0x50FAFF, 0x143228, line);
            // DrawText takes red in the lowest byte while the picture has it in the highest, so
            // 0x143228 is expected as 0x283214. The copies are painted first because the text
            // covers them.
            for (const Point offset : shadows[style])
                Paint(expected, *font, line, pos + offset, 0x283214);
            Paint(expected, *font, line, pos + Point{1, 1}, 0xFFFA50);
            pos.y += font->CellHeight() + 5;
        }
    }
    WritePng("text", Picture());
    EXPECT_TRUE(Picture() == expected);
}

TEST_F(Text, BytesThatAreNoCharacterGetAPlaceholderOfTheirWidth)
{
    // A4 opens a two-byte character, but 20 cannot be its second byte. The pair gets a placeholder
    // row of 11 set bits, and a lone A4 gets one of 5.
    const Glyph wide = g_hFontText->GlyphOf("\xA4\x20");
    EXPECT_EQ(wide[1], 0x7FFu);
    EXPECT_EQ(g_hFontText->GlyphOf("\xA4")[1], 0x1Fu);
    EXPECT_NE(g_hFontText->GlyphOf(Utf8ToBig5("中")), wide);
}

TEST_F(Text, ATextDrawnEveryFrameIsRenderedOnce)
{
    for (int frame = 0; frame < 300; ++frame)
    {
        renderer->AgeCache();
        ASSERT_EQ(Draw("steady", {frame, frame}), 0);
    }
    // A new position needs no new upload, but a new colour makes a new entry.
    EXPECT_EQ(g_pDevice->Statistics().textureUploads, 1);
    EXPECT_EQ(Draw("steady", {}, 0x00FF00), 1);
}

TEST_F(Text, TextsBeyondAFullCacheAreDrawnAndTheCacheKeepsWhatThisFrameAndTheLastDrew)
{
    constexpr int TEXTS = TextRenderer::CACHE_SIZE + 16;
    const auto placeOf = [](int i) { return Point{10 + i % 10 * 70, 10 + i / 10 * 30}; };
    std::vector<u32> expected = Picture();
    std::vector<int> entries;
    for (int i = 0; i < TEXTS; ++i)
    {
        // Ageing here makes the texts that filled the cache the last frame's, which must be kept,
        // so the remaining 16 find no room.
        if (i == TextRenderer::CACHE_SIZE)
            renderer->AgeCache();
        const std::string text(Format("text %d", i).View());
        entries.push_back(Draw(text, placeOf(i)));
        Paint(expected, *g_hFontText, text, placeOf(i) + Point{1, 1}, 0xFFFFFF);
    }
    // Drawing this text again in its own place must leave the picture unchanged.
    Draw("text 64", placeOf(64));
    WritePng("texts_beyond_the_cache", Picture());
    EXPECT_TRUE(Picture() == expected);
    for (int i = 0; i < TEXTS; ++i)
        EXPECT_EQ(entries[i], std::min(i, +TextRenderer::UNCACHED_TEXT_ENTRY));

    const int uploads = g_pDevice->Statistics().textureUploads;
    EXPECT_EQ(Draw("text 0"), 0);
    EXPECT_EQ(g_pDevice->Statistics().textureUploads, uploads);
    renderer->AgeCache();
    // Text 0 was drawn again in the frame just ended and keeps entry 0. Text 1 was not, so its
    // entry is the first to be reused.
    EXPECT_EQ(Draw("late"), 1);
}

TEST_F(Text, WhatIsTooLargeOrReachesPastTheEdgeIsNotDrawn)
{
    std::string lines;
    for (int i = 0; i < 63; ++i)
        lines += "x\n";
    // The 63 lines are accepted, yet they reach past the bottom edge, so they get an entry and
    // leave the target blank. One more line is refused outright.
    EXPECT_NE(Draw(lines), NO_TEXT_ENTRY);
    for (const std::string& refused : {lines + "x", std::string(171, 'x'), std::string("\n\n"), std::string()})
        EXPECT_EQ(Draw(refused), NO_TEXT_ENTRY);
    // Each position is one step too far or negative, and INT32_MAX would overflow if the text's
    // size were simply added to it.
    for (const Point pos : {Point{786, 0}, {0, 586}, {-1, 0}, {0, -1}, {INT32_MAX, INT32_MAX}})
        EXPECT_NE(Draw("ab", pos), NO_TEXT_ENTRY);
    EXPECT_TRUE(Blank());
    // The last position that fits: one pixel more, 786 or 586, drew nothing above.
    Draw("ab", {785, 585});
    EXPECT_FALSE(Blank());
}

TEST_F(Text, OneLineOfATextLooksLikeThatLineAlone)
{
    Draw("sea", {20, 30});
    const std::vector<u32> alone = Picture();
    g_pDevice->Clear(BACKGROUND);
    for (const int line : {-1, 1, 3})
        renderer->DrawTextLine(TEXT_STYLE_PLAIN, 20, 30, 255, 0xFFFFFF, 0, line, "one\n\nsea\nsun");
    EXPECT_TRUE(Picture() == alone);
}

TEST_F(Text, ATextDrawnSplitAndWrappedShowsBothShapesInEitherOrder)
{
    const std::string text = "Every traveller may rest at the inn tonight; the road is closed until dawn.";
    const auto wrapped = [&](Point pos)
    { return renderer->DrawWrappedText(TEXT_STYLE_PLAIN, pos.x, pos.y, 255, 0xFFFFFF, 0, 30, 5, text); };
    std::vector<u32> expected = Picture();
    Paint(expected, *g_hFontText, text, {11, 11}, 0xFFFFFF);
    // The 75 bytes are cut at 30 regardless of words, giving lines of 30, 30 and 15 bytes, 12
    // pixels apart.
    for (int line = 0; line < 3; ++line)
        Paint(expected, *g_hFontText, std::string_view(text).substr(30 * line, 30), {11, 51 + 12 * line}, 0xFFFFFF);

    // Both shapes come from the same text, so neither may be taken for the other, whichever is
    // cached first.
    for (const bool splitFirst : {true, false})
    {
        g_pDevice->Clear(BACKGROUND);
        if (splitFirst)
            Draw(text, {10, 10});
        wrapped({10, 50});
        if (!splitFirst)
            Draw(text, {10, 10});
        EXPECT_TRUE(Picture() == expected) << splitFirst;
    }
}

TEST(TextLines, NoCutSeparatesTheBytesOfACharacter)
{
    const std::string_view text = "12345678\xA4\xA4z\xA4";
    // WrapLines moves the pair whole to the next line, although 8 + 2 would just reach 10.
    // FillLines finishes the pair instead, so a limit of 9 gives a line of 10 bytes.
    EXPECT_EQ(AsList(WrapLines(10, 5, text)), (Lines{"12345678", "\xA4\xA4z\xA4"}));
    EXPECT_EQ(AsList(FillLines(9, 5, text)), (Lines{"12345678\xA4\xA4", "z\xA4"}));
    // A width of 0 still takes one byte per line, and the limit of 2 lines drops the "c".
    EXPECT_EQ(AsList(WrapLines(0, 2, "abc")), (Lines{"a", "b"}));
    EXPECT_EQ(WrapLines(0, 1000, text).Count(), MAX_TEXT_LINES);
    // The pair would fill bytes 1023 and 1024. It is left out whole, not halved.
    EXPECT_EQ(SplitLines(std::string(1022, 'x') + "\xA4\xA4").LongestLength(), 1022);
}

} // namespace
