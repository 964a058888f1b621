/*
 * Writes small files and checks how message texts are numbered and unescaped from them, and how
 * the error log uses two of those texts as its formats.
 */
#include "common/message_text.h"

#include "common/error_log.h"
#include "platform/registry.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

using namespace std::string_view_literals;

namespace
{

bool Load(const std::string& file)
{
    WriteText("Message.txt", file);
    return LoadMessageTexts("Message.txt");
}

std::string Repeated(std::string_view text, int times)
{
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

} // namespace

TEST(MessageText, NumbersTheLinesThatHaveALineEnd)
{
    const TempFolder folder;
    ASSERT_TRUE(Load("one\r\n\r\nA\\nB\\n\r\nbare\nfeed\r\nunfinished"));
    EXPECT_EQ(MessageText(1), "one");
    EXPECT_EQ(MessageText(3), "A\r\nB\r\n");
    EXPECT_EQ(MessageText(4), "bare\nfeed");
    for (const int line : {2, 5, 0, -1, INT_MIN, INT_MAX})
        EXPECT_EQ(MessageText(line), "") << line;

    EXPECT_FALSE(Load(""));
    EXPECT_FALSE(LoadMessageTexts("Missing.txt"));
}

TEST(MessageText, TakesNoTrailByteForTheStartOfABreak)
{
    const TempFolder folder;
    // 0x5C is a backslash but also the second byte of these characters, so the 'n' after the first
    // makes no break; the lone lead byte must not swallow the line end.
    ASSERT_TRUE(Load("\xA5\x5Cn \xB3\x5C\\n\r\nlead at the end\xA5\r\n\\nnext\r\n"));
    EXPECT_EQ(MessageText(1), "\xA5\x5Cn \xB3\x5C\r\n");
    EXPECT_EQ(MessageText(2), "lead at the end\xA5");
    EXPECT_EQ(MessageText(3), "\r\nnext");
}

TEST(MessageText, IgnoresWhatLiesBeyondItsLimits)
{
    const TempFolder folder;
    ASSERT_TRUE(Load(Repeated("x\r\n", 2000)));
    EXPECT_EQ(MessageText(1023), "x");
    EXPECT_EQ(MessageText(1024), "");

    ASSERT_TRUE(Load(std::string(32763, 'x') + "\r\ny\r\nz\r\n"));
    EXPECT_EQ(MessageText(2), "y");
    EXPECT_EQ(MessageText(3), "");
}

TEST(ErrorLog, HoldsOnlyTheLatestRunWithEachLineCutToItsLimit)
{
    const TempFolder folder;
    // The empty lines put the two formats at numbers 24 and 25.
    ASSERT_TRUE(Load(Repeated("\r\n", 23) + "Start %02d:%02d:%02d\r\n%02d:%02d:%02d %s\r\n"));
    ResetErrorLog(".\\Error.Log");
    WriteErrorLog("from the first run");
    ResetErrorLog(".\\Error.Log");
    WriteErrorLog(std::string(1000, 'x'));
    WriteErrorLog("100%s");

    std::string log = ReadText("Error.Log");
    std::ranges::replace_if(
        log, [](char c) { return c >= '0' && c <= '9'; }, '#');
    // The time and its space take 9 characters, which leaves 246 of 255.
    EXPECT_EQ(log, "Start ##:##:##\r\n##:##:## " + std::string(246, 'x') + "\r\n##:##:## ###%s\r\n");
}

TEST(ErrorLog, SaysWhereASettingsFileThatCannotBeReadWasPutBeforeTheLogBegan)
{
    const TempFolder folder;
    ASSERT_TRUE(Load(Repeated("\r\n", 23) + "Start\r\n%d:%d:%d %s\r\n"));
    // The sv literal keeps the closing zero byte, at which a plain C string would end.
    WriteText(folder.SettingsFile(), "[Game]\nA=1\n\0"sv);
    // This read meets the bad file before a log exists, so the notice has to wait for
    // ResetErrorLog.
    EXPECT_EQ(RegistryKey({"Game"}).ReadRegistryDword("A"), std::nullopt);

    ResetErrorLog("Error.Log");
    const std::string log = ReadText("Error.Log");
    EXPECT_NE(log.find("is kept as " + folder.SettingsFile().native() + ".bad\r\n"), log.npos) << log;
}
