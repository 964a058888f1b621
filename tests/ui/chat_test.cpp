/*
 * Exercises the chat from its stored lines to its pixels: the log and its scrolling, the lists for
 * recall, commands, channels, notices, balloons and the typing line. The plain tests call the chat
 * functions directly, while the fixture's tests work a client in the world with typed lines,
 * messages and the mouse. Log, lists and notice box are global state, so what a test finds there
 * rests on the lines added since the last reset. A look at the picture needs a frame run first,
 * because it shows the last one drawn.
 */
#include "app/flow/flow.h"
#include "app/input/text_input.h"
#include "common/format.h"
#include "common/message_text.h"
#include "common/options.h"
#include "interface_test.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "sample/content/npc_texts.h"
#include "sample/server/visit.h"
#include "ui/chat.h"
#include "world/actors/actor.h"

namespace
{

using namespace sample;
using ChatInWorld = InterfaceTest;

// Both ends are included, and the text is the number itself, so a test can tell which line is in
// view.
void AddNumberedLines(int from, int to)
{
    for (int number = from; number <= to; ++number)
        AddChatLine(std::to_string(number), CHAT_COLOR_NORMAL);
}

std::string_view NewestShown()
{
    // Age 0 is the newest line, so the count of lines below the view is also the age of the lowest
    // line in it.
    return ChatLineByAge(CountChatLinesBelowView()).text;
}

TEST(ChatLog, CutsLongTextsButNeverACharacter)
{
    // Bytes 70 and 71 are the two halves of one character, so the first row keeps 71 bytes rather
    // than split it. The 80 letters after it make rows of 70 and 10.
    AddChatLine(std::string(69, 'a') + Big5("茶") + std::string(80, 'b'), CHAT_COLOR_WHISPER);
    // An empty text adds no row.
    AddChatLine("", CHAT_COLOR_NORMAL);
    ASSERT_EQ(g_nChatLines, 3);
    EXPECT_EQ(ChatLineByAge(2).text.View(), std::string(69, 'a') + Big5("茶"));
    EXPECT_EQ(ChatLineByAge(1).text.Length(), 70);
    EXPECT_EQ(ChatLineByAge(0).text.Length(), 10);
    EXPECT_EQ(ChatLineByAge(0).colour, 0x00FFFCu);
}

TEST(ChatLog, AScrolledViewStaysOnItsLinesUntilTheyAreDropped)
{
    AddNumberedLines(1, 200);
    for (int line = 0; line < 3; ++line)
        ScrollChatUp();
    // The log keeps 255 lines, here 193 to 447, so the five in view, 193 to 197, are just still
    // there.
    AddNumberedLines(201, 447);
    EXPECT_EQ(g_nChatLines, 255);
    EXPECT_EQ(NewestShown(), "197");

    // Now 196 is the oldest line left, which pushes the view on to 196 to 200.
    AddNumberedLines(448, 450);
    EXPECT_EQ(NewestShown(), "200");
    // 99 is cut to the limit of 15 rows. No older line is left to show, so the view grows towards
    // the newer ones: 196 to 210.
    SetChatVisibleRows(99);
    EXPECT_EQ(NewestShown(), "210");

    // Surplus steps stop at the newest line, and from there the view follows new lines again.
    for (int line = 0; line < 1000; ++line)
        ScrollChatDown();
    AddNumberedLines(451, 451);
    EXPECT_EQ(NewestShown(), "451");
}

TEST(ChatRecall, ListsHoldEachEntryOnceWithTheNewestFirst)
{
    // The second "Ann" neither adds an entry nor moves the first one forward. The name of 15 bytes
    // and the empty one are refused, which leaves two.
    for (const char* name : {"Ann", "Bob", "Ann", "FifteenBytesXYZ", ""})
        AddWhisperName(name);
    EXPECT_EQ(g_aszWhisperName[0], "Bob");
    EXPECT_EQ(g_aszWhisperName[2], "");

    // The history holds ten lines: "farewell" pushes out "1", and "fa", with which "farewell"
    // begins, adds no entry.
    for (const char* line : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "farewell", "fa"})
        AddChatHistory(line);
    // Index 9 is the oldest line, "2"; it goes to the front and the others move back by one. Index
    // -1 changes nothing.
    PromoteChatHistory(9);
    PromoteChatHistory(-1);
    EXPECT_EQ(g_aszChatHistory[0], "2");
    EXPECT_EQ(g_aszChatHistory[1], "farewell");
    EXPECT_EQ(g_aszChatHistory[9], "3");
}

TEST_F(ChatInWorld, CommandsStayLocalAndOtherLinesAreSent)
{
    const struct
    {
        const char* line;
        // A reference, so that the loop sees the option's new value after the command has switched
        // it.
        const bool& value;
        int nowOn;
        int nowOff;
    } SWITCHES[] = {
        {"/EFFECT", g_bEnableParticle, 118, 117}, {"/Fog", g_bEnableFog, 120, 119},
        {"/skip", g_bFrameSkip, 122, 121},        {"/sound", g_bEnableSound, 124, 123},
        {"/music", g_bEnableMusic, 806, 805},
    };
    for (const auto& [line, value, nowOn, nowOff] : SWITCHES)
    {
        const bool before = value;
        Enter(line);
        EXPECT_NE(value, before) << line;
        EXPECT_EQ(ChatLineByAge(0).text, MessageText(value ? nowOn : nowOff)) << line;
    }
    Enter("/h");
    Enter("/where");
    // A percent sign left in the answer would be a placeholder that was not filled in.
    EXPECT_EQ(ChatLineByAge(0).text.View().find('%'), std::string_view::npos);

    // With text behind it, the word is no command but the name of someone to whisper to. The "%s"
    // has to travel as plain text.
    Enter("/Skip 你好%s");
    const std::vector<Bytes> sent = Sent();
    // A single request also shows that none of the commands above was sent.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].TextAt(12, sent[0].U16At(10)), Big5("/Skip 你好%s"));
    EXPECT_EQ(g_aszWhisperName[0], "Skip");

    Receive(HasStatus(OWN_ID, ACTOR_STATUS_MUTED, 0));
    Enter("hello");
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(ChatLineByAge(0).text, MessageText(125));
}

TEST_F(ChatInWorld, EachChannelGoesToItsPlace)
{
    Receive(PlayerAppears({.id = 7, .name = "Ann"}));
    ResetChatLog();
    // Channel 6 fills the balloon only. Neither it nor the next three, from an absent actor, with
    // 252 bytes and on an unknown channel, may add a line to the log.
    ShowChatMessage(6, 7, "", "psst");
    EXPECT_EQ(FindActor(7)->m_iSpeechFrames, 120);
    ShowChatMessage(0, 8, "", "nobody");
    ShowChatMessage(0, 7, "", std::string(252, 'x'));
    ShowChatMessage(9, 7, "", "no such channel");
    EXPECT_EQ(g_nChatLines, 0);

    ShowChatMessage(0, 7, "", "hi");
    EXPECT_EQ(FindActor(7)->m_szSpeech, "Ann:hi");
    EXPECT_EQ(FindActor(7)->m_iSpeechFrames, 195);
    EXPECT_EQ(ChatLineByAge(0).text, "Ann:hi");

    ShowChatMessage(1, 0, "Bob", "Bob: hush");
    EXPECT_EQ(g_aszWhisperName[0], "Bob");
    ShowChatMessage(8, 0, "", "eight");
    EXPECT_EQ(ChatLineByAge(0).colour, 0x00FFA2u);

    // 20 letters of 6 pixels make a box 120 wide around x 400, and its one row is 12 high.
    ShowChatMessage(4, 0, "", std::string(20, 'n'));
    EXPECT_EQ((std::array{g_fNoticeLeft, g_fNoticeRight, g_fNoticeTop, g_fNoticeBottom}),
              (std::array{340.f, 460.f, 69.f, 81.f}));
}

// The box wraps the notice at 60 bytes and the log cuts it at 70: both show it in the same colour and style.
TEST_F(ChatInWorld, ANoticeKeepsItsShapeInTheBoxAndInTheLog)
{
    constexpr u32 NOTICE_PIXEL = 0x00F6FF;
    const auto lit = [](const Rect& area)
    {
        const std::vector<u32> picture = Picture();
        int count = 0;
        for (int y = area.top; y <= area.bottom; ++y)
            for (int x = area.left; x <= area.right; ++x)
                count += picture[y * PICTURE_WIDTH + x] == NOTICE_PIXEL;
        return count;
    };
    // Only the exact colour is counted, and a fade would alter it.
    g_iFadeLevel = 0;
    ResetChatLog();
    ShowChatMessage(4, 0, "", std::string(65, 'n'));
    RunFrames();
    SavePicture("notice");

    const int left = Truncate(g_fNoticeLeft), right = Truncate(g_fNoticeRight), top = Truncate(g_fNoticeTop);
    EXPECT_EQ(lit({right + 3, top, PICTURE_WIDTH - 1, top + 26}), 0) << "past the box";
    // Of the 65 letters, 5 wrap into the second row; in the log the same 5 still stand at the end
    // of the first, at columns 60 to 64.
    EXPECT_GT(lit({left, top + 13, left + 5 * 6 + 2, top + 26}), 0) << "its second row";
    EXPECT_GT(lit({39 + 60 * 6 + 2, 554, 39 + 65 * 6 + 2, 567}), 0) << "the end of the log's newest row";
    EXPECT_EQ(lit({0, 530, 448, 553}), 0) << "the log's rows above";
}

// The zone that is entered shows no box of a notice that was cut short, and a press where it was reaches the world.
TEST_F(ChatInWorld, ANoticeCutShortByAMapChangeLeavesNoEmptyBoxBehind)
{
    constexpr Point WHERE_IT_WAS{400, 75};
    // The box is dark over the meadow's grass, its sparks and its ring.
    const auto dark = []
    {
        const std::vector<u32> picture = Picture();
        int count = 0;
        // The edges are read at the time of the call and widened by 5 pixels. A pixel counts when
        // red, green and blue are all below 0x50.
        for (int y = Truncate(g_fNoticeTop) - 5; y <= Truncate(g_fNoticeBottom) + 5; ++y)
            for (int x = Truncate(g_fNoticeLeft) - 5; x <= Truncate(g_fNoticeRight) + 5; ++x)
                count += std::ranges::all_of(std::array{16, 8, 0}, [&](int shift)
                                             { return (picture[y * PICTURE_WIDTH + x] >> shift & 0xFF) < 0x50; });
        return count;
    };
    Receive(Chat(4, 0, "The gate closes at dusk."));
    RunFrames();
    Receive(ChangeMap(ZoneNumber(1)));
    ASSERT_GT(RunUntilScreen(SCREEN_IN_WORLD), 0);
    // A picture still fading in could be dark without any box.
    RunUntil([] { return g_iFadeLevel == 0; });
    RunFrames();
    SavePicture("notice-after-map-change");
    EXPECT_EQ(dark(), 0);
    MoveMouse(WHERE_IT_WAS);
    EXPECT_EQ(g_iHoverPanel, CnltNone);

    MoveMouse(OPEN_GROUND);
    // Shows that the count does find a box: 25 letters give an area of 161 by 23 pixels, 3703 in
    // all.
    Receive(Chat(4, 0, "The temple opens at dawn."));
    RunFrames();
    EXPECT_GT(dark(), 1000) << "a notice of this zone";
}

// A line of a balloon holds as many bytes as its width: the box is no taller than the text drawn in it.
TEST_F(ChatInWorld, ABalloonHasARowForEachLineOfItsText)
{
    Receive(PlayerAppears({.id = 7, .name = "Ann"}));
    for (const auto& [bytes, rows] : {std::pair{59, 1}, {60, 1}, {61, 2}, {119, 2}, {121, 3}})
    {
        ShowChatMessage(4, 0, "", std::string(bytes, 'n'));
        EXPECT_EQ(g_fNoticeBottom - g_fNoticeTop, 12.f * rows) << bytes;
    }
    // The limits 26 and 56 fit lines of 30 bytes, the first of which gives four to "Ann:".
    for (const auto& [bytes, rows] : {std::pair{26, 1}, {27, 2}, {56, 2}, {57, 3}})
    {
        ShowChatMessage(6, 7, "", std::string(bytes, 's'));
        EXPECT_EQ(FindActor(7)->m_nSpeechLines, rows) << bytes;
    }
}

TEST_F(ChatInWorld, TheLogIsSavedLineByLineAndAFailureIsTold)
{
    const LocalTime now = CurrentLocalTime();
    const auto path = [&](int number)
    { return Format(".\\ChatLog\\Chat%4d%02d%02d_%d.txt", now.year, now.month, now.day, number); };

    ResetChatLog();
    AddNumberedLines(1, 2);
    // A file of this name keeps the folder from being made, so the save fails.
    SaveFile("ChatLog", "a file in the folder's way");
    Enter("/savechat");
    EXPECT_EQ(ChatLineByAge(0).text, Format(MessageText(97), path(1)).View());

    RenameFile("ChatLog", "Moved");
    // The failed save used up no number: the next goes to file 1, and the one after it to file 2
    // instead of over the first.
    for (int number = 1; number <= 2; ++number)
    {
        ResetChatLog();
        AddNumberedLines(number, number + 1);
        Enter("/savechat");
        const std::vector<u8> file = LoadFile(path(number), 1000).value();
        EXPECT_TRUE(std::string(file.begin(), file.end()).ends_with(Format("\n\n%d\n%d\n", number, number + 1).View()));
    }
}

TEST_F(ChatInWorld, TheAreaGrowsAndScrollsByArrowsWheelAndThumb)
{
    ResetChatLog();
    AddNumberedLines(1, 100);
    // Adds seven rows to the five, which makes 12.
    for (int click = 0; click < 7; ++click)
        Click({468, 578});
    // One line up by the arrow and one for each notch of the wheel lead from 100 to 97.
    Click({468, 407});
    Wheel(2);
    EXPECT_EQ(NewestShown(), "97");
    Click({468, 565});
    EXPECT_EQ(NewestShown(), "98");

    Hold({468, 555});
    // Far enough up to reach the oldest lines, so the 12 rows show 1 to 12.
    MoveMouse({468, 400});
    EXPECT_EQ(NewestShown(), "12");
    // The thumb's way grows by 13 pixels with each added row.
    EXPECT_EQ(g_iChatThumb, 43 + 7 * 13);
    Release({468, 400});
    EXPECT_FALSE(g_bChatThumbDrag);
}

// A panel at its usual place that reaches over the chat raised to 15 rows shows there as it does over the world, and
// takes its hover and its presses there.
TEST_F(ChatInWorld, APanelOverTheRaisedChatShowsWholeAndTakesItsPresses)
{
    AddNumberedLines(1, 100);
    Receive(NpcAsks(GUIDE_GREETS, {SAY_YES, 0, SAY_NO, SAY_NO + 1, SAY_GOODBYE}));
    const Point lastChoice = In(CnltEventSelect, {60, 304});
    RunFrames();
    // Taken before the chat is raised, as the colour to compare with.
    const u32 overTheWorld = PixelAt(lastChoice);

    // The panel's glass lets a little of the chat's through, but no more.
    SetChatVisibleRows(MAX_CHAT_ROWS);
    RunFrames();
    for (const int shift : {0, 8, 16})
        EXPECT_NEAR(PixelAt(lastChoice) >> shift & 0xFF, overTheWorld >> shift & 0xFF, 8) << shift;
    MoveMouse(lastChoice);
    EXPECT_EQ(g_iHoverPanel, CnltEventSelect);
    EXPECT_EQ(g_aPanelState[CnltEventSelect].m_iHover, 5);
    Click(lastChoice);
    EXPECT_FALSE(IsPanelOpen(CnltEventSelect));

    // Beside it the chat keeps its own presses.
    Click({468, 592 - 4});
    EXPECT_EQ(g_nChatVisibleRows, MAX_CHAT_ROWS - 1);
}

TEST_F(ChatInWorld, ALongLineShowsItsEndFromAWholeCharacterOn)
{
    const auto shown = [&](const std::string& line)
    {
        SetTextInput(TEXT_INPUT_CHAT, Big5(line));
        RunFrames();
        const std::vector<u32> picture = Picture();
        std::vector<bool> lit;
        // One index runs through 14 rows of 330 pixels.
        for (int pixel = 0; pixel < 14 * 330; ++pixel)
            lit.push_back(picture[(577 + pixel / 330) * PICTURE_WIDTH + 82 + pixel % 330] == 0xFAFAFA);
        return lit;
    };
    // The line has room for 51 bytes. Before the 50 letters that leaves one: half a character,
    // which is left out, so 茶 and 水 look alike, or the whole "b", which shows.
    const std::string end(50, 'x');
    EXPECT_TRUE(shown("a茶" + end) == shown("b水" + end));
    EXPECT_FALSE(shown("a茶" + end) == shown("ab" + end));
}

} // namespace
