/*
 * Checks that Format fills in matching arguments, returns an unsuitable format unchanged, and cuts
 * its result without splitting a two-byte character.
 */
#include "common/format.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Format, FillsInNumbersAndPadsTextsByTheirBytes)
{
    // 2.25 is exact in binary, so its tie rounds to the even digit, 2.2.
    EXPECT_EQ(Format("%02d:%-3d|%ld%% %x %.1f", 7, -1, 80, 255, 2.25f).View(), "07:-1 |80% ff 2.2");
    // Widths count bytes: the two-byte character gets two spaces. A precision of 3 would split the
    // second character, so that one is left out whole.
    EXPECT_EQ(Format("%4s|%-4s|%.3s", "\xA4\xA4", "ab", "\xA4\xA4\xA4\xE5").View(), "  \xA4\xA4|ab  |\xA4\xA4");
    EXPECT_EQ(Format("%s", "100%d", "one too many").View(), "100%d");
}

TEST(Format, ConvertsANumberAtItsOwnWidth)
{
    EXPECT_EQ(Format("%x %X %u %o", -1, -1, -2, -1).View(), "ffffffff FFFFFFFF 4294967294 37777777777");
    EXPECT_EQ(Format("%x %u", i64{-1}, i64{-2}).View(), "ffffffffffffffff 18446744073709551614");
    EXPECT_EQ(Format("%hx %x %d %c", -1, u16{0xFFFF}, u32{0xFFFFFFFF}, 'A').View(), "ffff ffff 4294967295 A");
    EXPECT_EQ(Format("%d|%d|%d", std::numeric_limits<i32>::min(), std::numeric_limits<i64>::min(), 0).View(),
              "-2147483648|-9223372036854775808|0");
}

TEST(Format, ShowsAFormatThatDoesNotFitItsArgumentsAsItStands)
{
    for (const char* format : {"%s", "%d %d", "%d %s %s", "%n", "%f", "%*d", "%2$s", "%999999999d", "%d ends in %"})
        EXPECT_EQ(Format(format, 5, "text").View(), format);
}

TEST(Format, CutsTheResultBetweenCharacters)
{
    // There is room for four bytes and the terminator; 'a' and one character take three, and a
    // second would not fit.
    EXPECT_EQ(Format<5>("a%s", "\xA4\xA4\xA4\xE5").View(), "a\xA4\xA4");
    EXPECT_EQ(Format<5>("%50d", 1).View(), "    ");
    EXPECT_EQ(Format<5>("%d", -123456).View(), "-123");
    EXPECT_EQ(Format<5>("abcdefg%n").View(), "abcd");
}

TEST(Format, ParsesTheLeadingNumber)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"42", 42}, {" \t+7 coins", 7}, {"-13", -13}, {"", 0}, {"x1", 0}, {"+-1", 0}, {"2147483648", std::nullopt},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(ParseLeadingNumber(text), number) << text;
}

TEST(FixedText, KeepsWholeCharactersAndStopsAtAZeroByte)
{
    FixedText<6> text = "ab";
    text.Append("\xA4\xA4\xA4\xE5");
    EXPECT_EQ(text.View(), "ab\xA4\xA4");
    // One byte is still free here, too little for the pair but enough for the 'c' that follows.
    text.Append("\xA4\xE5");
    text.Append("cd");
    // The literal is split because the hex escape would take in the 'c' as a further digit.
    EXPECT_EQ(text.View(), "ab\xA4\xA4"
                           "c");
    EXPECT_EQ(FixedText<4>(text).View(), "ab");
    EXPECT_EQ(FixedText<6>(std::string_view("a\0b", 3)).View(), "a");
}
