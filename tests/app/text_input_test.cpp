/*
 * Feeds typed bytes and input method reports to the text lines and checks what they store and
 * show. Typed bytes pass through the window's message queue, while reports go straight to the
 * handler. The state is global, and several tests rely on its starting values, such as an empty
 * active line.
 */
#include "app/input/text_input.h"

#include "app/input/ime.h"

#include <gtest/gtest.h>

namespace
{

// Both bytes of the first could be lead bytes; the second ends in a backslash.
const std::string ZHONG = "\xA4\xA4";
const std::string GONG = "\xA5\x5C";

void TypeBytes(std::string_view bytes)
{
    // The whole text is queued before any of it is read, so both halves of a double-byte character
    // are waiting together.
    for (const char byte : bytes)
        PostWindowMessage({.type = MessageType::Char, .character = byte});
    while (const auto message = PollWindowMessage())
        OnCharInput(message->character);
}

void Report(MessageType type, ImeReport report = {})
{
    OnImeMessage({.type = type, .ime = std::move(report)});
}

} // namespace

TEST(TextInput, AddsAndRemovesDoubleByteCharactersWholeAtTheLimitToo)
{
    SelectTextInput(TEXT_INPUT_PASSWORD);
    SetTextInputLimit(TEXT_INPUT_PASSWORD, 8);
    // The control characters add and remove nothing. After "A" and three characters 7 of the 8
    // bytes are taken, so the next character is refused whole, "b" fills the last byte and "c" is
    // refused.
    TypeBytes("A" + ZHONG + "\b\t\r\x1B" + GONG + ZHONG + GONG + "bc");
    for (const std::string& left : {"A" + ZHONG + GONG + ZHONG + "b", "A" + ZHONG + GONG + ZHONG, "A" + ZHONG + GONG,
                                    "A" + ZHONG, std::string("A"), std::string(), std::string()})
    {
        EXPECT_EQ(GetTextInput(TEXT_INPUT_PASSWORD), left);
        BackspaceTextInput(TEXT_INPUT_PASSWORD);
    }

    // The queue runs empty after the lone lead byte, which is dropped. It must not pair up with
    // the "y" that comes later, though that is a valid second byte in Big5.
    TypeBytes("x\xA4");
    TypeBytes("y");
    EXPECT_EQ(GetTextInput(TEXT_INPUT_PASSWORD), "xy");
}

TEST(TextInput, TheViewFollowsTheTextAndOnlyTheActiveLineWithRoomHasACursor)
{
    // The account line has the cursor here without being selected, so it must be the active one
    // from the start.
    AppendTextInput(TEXT_INPUT_ACCOUNT, "kept");
    EXPECT_EQ(TextInputView(TEXT_INPUT_ACCOUNT).View(), "kept_");

    SelectTextInput(TEXT_INPUT_CHAT);
    EXPECT_EQ(TextInputView(TEXT_INPUT_ACCOUNT).View(), "kept");

    SetTextInputLimit(TEXT_INPUT_CHAT, 9999);
    TypeBytes(std::string(600, 'x'));
    // The view ends at 512 bytes even under a higher limit, and a full line has no room for the
    // cursor.
    EXPECT_EQ(TextInputView(TEXT_INPUT_CHAT).View(), std::string(512, 'x'));

    // With true, selecting the line also empties it.
    SelectTextInput(TEXT_INPUT_ACCOUNT, true);
    EXPECT_EQ(TextInputView(TEXT_INPUT_ACCOUNT).View(), "_");
}

TEST(Ime, AResultReachesTheActiveLineOnlyWhileInputIsEnabled)
{
    Report(MessageType::ImeResult, {.text = GONG});
    g_bTextInputEnabled = true;
    Report(MessageType::ImeResult, {.text = ZHONG});
    EXPECT_EQ(GetTextInput(g_iActiveTextInput), ZHONG);
}

// A line for a number takes digits, whether typed or chosen in the input method, and nothing else.
TEST(Ime, ALineForANumberTakesOnlyDigitsFromEitherWay)
{
    g_bTextInputEnabled = true;
    SelectTextInput(TEXT_INPUT_AMOUNT);
    SetTextInputDigitsOnly(TEXT_INPUT_AMOUNT, true);
    TypeBytes("1,0" + ZHONG + " 0");
    Report(MessageType::ImeResult, {.text = ZHONG});
    Report(MessageType::ImeResult, {.text = "50"});
    EXPECT_EQ(GetTextInput(TEXT_INPUT_AMOUNT), "10050");
}

TEST(Ime, AnOverlongCompositionIsCutBetweenCharacters)
{
    // These are 100 characters of two bytes. 31 of them are kept, and the attributes, one for each
    // byte, are cut to the same length.
    Report(MessageType::ImeComposition, {.text = std::string(200, '\xA4'), .attributes = std::vector<u8>(200, 1)});
    EXPECT_EQ(g_szImeComposition.Length(), 62);
    EXPECT_EQ(std::ranges::count(g_abyImeCompositionAttr, 1), 62);
}

TEST(Ime, NumbersTheVisiblePageOfCandidates)
{
    const std::vector<std::string> candidates{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "%s"};
    // Each case gives the page's start, its size and the expected text. A size of 0 shows five
    // candidates, numbers begin again on each page and go from 9 to 0 to 1, and a start outside
    // the list gives an empty page. "%s" must come out as plain text.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 0, "1 a  2 b  3 c  4 d  5 e"},
        {10, 9, "1 k  2 %s"},
        {0, 11, "1 a  2 b  3 c  4 d  5 e  6 f  7 g  8 h  9 i  0 j  1 k"},
        {12, 5, ""},
        {-1, 5, ""},
    };
    Report(MessageType::ImeOpenCandidates);
    for (const auto& [start, size, page] : cases)
    {
        Report(MessageType::ImeChangeCandidates, {.candidates = candidates, .pageStart = start, .pageSize = size});
        EXPECT_EQ(g_szImeCandidatePage.View(), page);
    }

    // The result leaves the candidates open; the change that follows it closes them.
    Report(MessageType::ImeResult);
    EXPECT_TRUE(g_bImeCandidatesOpen);
    Report(MessageType::ImeChangeCandidates, {.candidates = candidates});
    EXPECT_FALSE(g_bImeCandidatesOpen);
}
