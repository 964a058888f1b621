/*
 * Plays the screens before the game world, from login through server list and connection wait to
 * choosing and making a character. Tests reach a screen with the GoTo helpers or BeginCreation and
 * feed it clicks, keys and server messages. They then check the client's globals, the bytes sent
 * or the pixels drawn. Clicks go to fixed points of the picture, so a changed layout needs changed
 * constants here.
 */
#include "app/config.h"
#include "app/front_end/character_create.h"
#include "app/front_end/server_list.h"
#include "common/format.h"
#include "common/message_text.h"
#include "net/login.h"
#include "render/particle_system.h"
#include "support/login_test.h"

namespace
{

using sample::Bytes;
using sample::Message;

constexpr Point LOG_IN{410, 508};
constexpr Point BOX_OK{430, 514};
constexpr Point EMPTY_SLOT{500, 250};
constexpr Point NEXT_RACE{367, 212};
constexpr Point FEMALE{358, 326};
constexpr Point CREATE{500, 408};

class FrontEnd : public LoginTest
{
protected:
    // That part of the next frame, without the sparkles and the cursor.
    std::vector<u32> Area(const Rect& area)
    {
        MoveMouse({790, 590});
        g_pParticleSystem->Clear();
        RunFrames();
        const std::vector<u32> picture = Picture();
        std::vector<u32> pixels;
        // Both edges belong to the area: {494, 400, 504, 498} gives 99 rows of 11 pixels.
        for (int y = area.top; y <= area.bottom; ++y)
            pixels.insert(pixels.end(), &picture[y * PICTURE_WIDTH + area.left],
                          &picture[y * PICTURE_WIDTH + area.right + 1]);
        return pixels;
    }

    void Look(std::string_view name)
    {
        RunFrames();
        SavePicture(name);
    }

    void ClickWidget(int widget) { Click({CREATE_WIDGETS[widget].left, CREATE_WIDGETS[widget].top}); }
    // Rows count from 1, since 0 stands for no job chosen. The bottom right corner has to count as
    // part of the row.
    void ClickJobRow(int row) { Click({JOB_ROWS[row - 1].label.right, JOB_ROWS[row - 1].label.bottom}); }

    void BeginCreation()
    {
        GoToCharacterSelect();
        DoubleClick(EMPTY_SLOT);
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_EQ(g_iClientScreen, SCREEN_CHAR_CREATE);
    }
};

TEST_F(FrontEnd, TheLoginDialogRefusesEmptyFieldsAndAHastyRetry)
{
    const auto fillIn = [&](std::string_view account, std::string_view password)
    {
        GoToLogin();
        Type(account);
        Click({400, 460});
        Type(password);
        Click(LOG_IN);
    };
    fillIn("", "secret");
    EXPECT_TRUE(Shows(SCREEN_LOGIN_MESSAGE, 126));
    Look("login_message");
    Click(BOX_BUTTON);
    fillIn("someone", "");
    EXPECT_TRUE(Shows(SCREEN_LOGIN_MESSAGE, 127));
    Click(BOX_BUTTON);

    fillIn(sample::ACCOUNT, "wrong");
    RunFrames();
    Look("login_wait");
    RunUntilScreen(SCREEN_LOGIN_MESSAGE);
    EXPECT_TRUE(Shows(SCREEN_LOGIN_MESSAGE, 143));
    Click(BOX_BUTTON);
    // The password is right this time, so message 128 answers the haste of the new try, not the
    // fields.
    fillIn(sample::ACCOUNT, sample::PASSWORD);
    EXPECT_TRUE(Shows(SCREEN_LOGIN_MESSAGE, 128));
}

TEST_F(FrontEnd, ThePasswordShowsOnlyItsLengthAndAKeptAccountComesBack)
{
    constexpr Rect FIELD{380, 452, 495, 468};
    GoToLogin();
    Click({332, 428});
    Type(sample::ACCOUNT);
    Press(Key::Tab);
    Type("abcd");
    const auto four = Area(FIELD);
    SavePicture("login");
    SetTextInput(TEXT_INPUT_PASSWORD, "WXYZ");
    EXPECT_EQ(Area(FIELD), four);
    Type("5");
    EXPECT_NE(Area(FIELD), four);

    // The press decides, though the button is released over Exit.
    Drag(LOG_IN, {470, 508});
    ASSERT_GE(RunUntilScreen(SCREEN_LOGIN_MESSAGE), 0);
    Press(Key::Enter);
    RunFrames();
    EXPECT_EQ(GetTextInput(TEXT_INPUT_ACCOUNT), sample::ACCOUNT);
    EXPECT_EQ(g_iActiveTextInput, TEXT_INPUT_PASSWORD);
    EXPECT_EQ(GetTextInput(TEXT_INPUT_PASSWORD), "");
    EXPECT_TRUE(g_szPassword.Empty());
}

TEST_F(FrontEnd, TheWebButtonNamesInTheLogTheAddressThatItCouldNotOpen)
{
    GoToLogin();
    Click({330, 508});
    EXPECT_EQ(folder.LoggedLines(), std::vector<std::string>{"Cannot open the web site https://orvane.example/"});
}

TEST_F(FrontEnd, APressDoesNotActOnABoxThatComesUpUnderIt)
{
    GoToCharacterSelect();
    // The button goes down on the character screen and comes up at the same point once the box is
    // there. A box that acted on the release alone would close.
    Post({.type = MessageType::LeftDown, .pos = {510, 424}});
    server.Disconnect();
    Pump();
    RunFrames();
    Post({.type = MessageType::LeftUp, .pos = {510, 424}});
    EXPECT_TRUE(Shows(SCREEN_LOGIN_MESSAGE, 747));
}

TEST_F(FrontEnd, TheServerListScrollsByArrowsWheelAndThumb)
{
    constexpr Point UP{499, 403};
    constexpr Point DOWN{499, 495};
    const auto view = [] { return std::pair{g_iServerListFirstRow, g_iServerListThumbOffset}; };
    GoToServerList();
    ASSERT_EQ(g_nServerRecords, 8);
    Look("server_list");

    Click(DOWN);
    // Eight servers over six rows leave 0 to 2 as the first row, and the thumb has 62 pixels to
    // travel, 31 for each row.
    EXPECT_EQ(view(), std::pair(1, 31));
    // Rows are 16 pixels high from 404 down, so this is the third one shown; with the list
    // scrolled by one, it is server 1 + 2 = 3.
    Click({350, 404 + 2 * 16});
    EXPECT_EQ(g_iServerNumber, 3);
    Wheel(-5);
    EXPECT_EQ(view(), std::pair(2, 62));
    // Twenty pixels up from 62 leave the thumb where it was dropped, at 42, not at a multiple of
    // 31.
    Drag({499, 480}, {499, 460});
    EXPECT_EQ(view(), std::pair(1, 42));
    MoveMouse({499, 300});
    EXPECT_EQ(view(), std::pair(1, 42)) << "the release ended the drag";
    Drag({499, 460}, {499, 100});
    EXPECT_EQ(view(), std::pair(0, 0));

    constexpr Rect SCROLL_BAR{494, 400, 504, 498};
    const auto withBar = Area(SCROLL_BAR);
    // Six servers just fill the rows, so nothing scrolls. Both pictures have the view at (0, 0),
    // so they cannot differ by the place of the thumb.
    g_nServerRecords = 6;
    Click(DOWN);
    Click(UP);
    Wheel(-1);
    EXPECT_EQ(view(), std::pair(0, 0));
    EXPECT_NE(Area(SCROLL_BAR), withBar);

    g_iServerNumber = 19;
    Click(BOX_OK);
    EXPECT_TRUE(Shows(SCREEN_LOGIN_MESSAGE, 131)) << "a row below the listed servers";
}

// The arrow keys choose only among the listed servers, and the list follows the choice, so that Enter never connects
// to a server that no row shows.
TEST_F(FrontEnd, TheServerListArrowKeysKeepTheChoiceInView)
{
    const auto view = [] { return std::tuple{g_iServerNumber, g_iServerListFirstRow, g_iServerListThumbOffset}; };
    GoToServerList();
    ASSERT_EQ(g_nServerRecords, 8);
    Press(Key::Up);
    // Up from server 0 goes round to 7, and the list scrolls until rows 2 to 7 show.
    EXPECT_EQ(view(), std::tuple(7, 2, 62));
    Press(Key::Down);
    EXPECT_EQ(view(), std::tuple(0, 0, 0));
    for (int i = 0; i < 6; ++i)
        Press(Key::Down);
    EXPECT_EQ(view(), std::tuple(6, 1, 31));

    // A count beyond the servers that the list holds.
    g_nServerRecords = MAX_SERVER_RECORDS + 10;
    g_iServerNumber = 0;
    Press(Key::Up);
    EXPECT_EQ(view(), std::tuple(MAX_SERVER_RECORDS - 1, MAX_SERVER_RECORDS - SERVER_LIST_ROWS, 62));
}

// Below the first rows, the remembered server is where the list opens, so that OK never joins one out of view.
TEST_F(FrontEnd, TheServerListOpensAtTheRememberedServer)
{
    folder.SetOption("ServerNumber", 7);
    GoToServerList();
    EXPECT_EQ(std::tuple(g_iServerNumber, g_iServerListFirstRow, g_iServerListThumbOffset), std::tuple(7, 2, 62));
    Look("server_list_remembered");

    // The choice of 6 outlives leaving the list, which then opens with rows 1 to 6.
    Press(Key::Up);
    Click({476, 514});
    GoToServerList();
    EXPECT_EQ(std::tuple(g_iServerNumber, g_iServerListFirstRow, g_iServerListThumbOffset), std::tuple(6, 1, 31));
}

// The table of servers still holds those of an earlier, longer list below the listed ones.
TEST_F(FrontEnd, AClickOnAnEmptyRowOfTheServerListChoosesNoServer)
{
    GoToServerList();
    Click({350, 404 + 16});
    g_nServerRecords = 3;
    // Row 4 is beyond the listed servers, 0 to 2, so server 1 stays chosen.
    Click({350, 404 + 4 * 16});
    Click(BOX_OK);
    ASSERT_EQ(g_iClientScreen, SCREEN_SERVER_CONNECT);
    EXPECT_EQ(g_szMessageBoxText.View(), Format(MessageText(130), g_aServerRecord[1].name).View());
}

// Only an acceptance, or a refusal that has closed the connection, is acted on by the wait itself.
TEST_F(FrontEnd, TheGameServerWaitCanBeCancelledAfterAReplyThatItDoesNotActOn)
{
    // None of these three ends the wait, so the button still works ten frames later. The 280 bytes
    // are a type of 4 bytes and three character records of 92.
    for (const Bytes& reply : {Message(38), Message(35).U8(4, 5), Message(30, 280)})
    {
        SCOPED_TRACE(reply.U32At(0));
        ConnectToSilentGameServer();
        RunFrames();
        Say(reply);
        RunFrames(10);
        ASSERT_EQ(g_iClientScreen, SCREEN_SERVER_CONNECT);

        Click(BOX_BUTTON);
        EXPECT_EQ(g_iClientScreen, SCREEN_LOGIN_FADE_IN);
        RunFrames();
        EXPECT_FALSE(server.Client());
    }

    ConnectToSilentGameServer();
    RunFrames();
    Say(Message(16));
    Click(BOX_BUTTON);
    RunFrames();
    EXPECT_EQ(g_iClientScreen, SCREEN_CHAR_LIST_WAIT) << "the acceptance wins over the button";
}

TEST_F(FrontEnd, ACreatedCharacterIsSentAsChosenAndCanBeDeletedAgain)
{
    BeginCreation();
    Look("create_empty");
    Click(FEMALE);
    ClickJobRow(5);
    ClickWidget(WIDGET_PREVIOUS_HEAD);
    ClickWidget(WIDGET_COLOUR);
    // Widget 3 takes a point from the second stat and widget 6 puts it on the third. In between,
    // the point is unspent and Create is refused.
    ClickWidget(3);
    // In Big5 the two Chinese characters take 4 bytes, so a limit of 13 bytes ends the name after
    // i and drops j and k.
    Type("阿蘭abcdefghijk");
    Click(CREATE);
    EXPECT_EQ(g_iClientScreen, SCREEN_CHAR_CREATE) << "a point is left to spend";
    ClickWidget(6);
    Look("create");
    Click(CREATE);
    Look("create_wait");

    // The stats stand at 60 to 63 of the record, with the middle two the other way round from the
    // client's array: {5, 4, 6, 5} is sent as 5, 6, 4, 5.
    const Bytes record =
        Bytes(92).Text(0, sample::Big5("阿蘭abcdefghi")).Place(56, {2, 0, 4, 0, 5, 6, 4, 5, 0, 12, 1, 10});
    const auto sent = Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0], Message(sample::CREATE_CHARACTER).U8(4, 2).Append(record));
    GoToCharacterSelect();
    EXPECT_EQ(ChosenCharacter().stats, (std::array<u8, 4>{5, 4, 6, 5}));
    Look("character_select");

    Click({560, 400});
    Look("delete_confirm");
    Click(BOX_OK);
    Look("delete_wait");
    GoToCharacterSelect();
    EXPECT_FALSE(ChosenCharacter().IsUsed());
    Click({560, 400});
    EXPECT_EQ(g_iClientScreen, SCREEN_CHAR_SELECT) << "an empty slot has no delete button";
}

// A list that comes late, in answer to a request repeated while the server was slow, leaves alone the character
// that the player is making in its slot.
TEST_F(FrontEnd, ALateCharacterListLeavesTheCharacterBeingMadeAsItWas)
{
    BeginCreation();
    Click(FEMALE);
    ClickJobRow(5);
    ClickWidget(3);
    ClickWidget(6);
    Type("Newt");
    // Taken over whole, this blank list would clear the gender and stats chosen above.
    Say(Message(30, 280));
    EXPECT_EQ(ChosenCharacter().gender, 2);
    EXPECT_EQ(ChosenCharacter().stats, (std::array<u8, 4>{5, 4, 6, 5}));

    Click(CREATE);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // The record starts at byte 5 of the message, so its offsets 56 and 60 are bytes 61 and 65
    // here.
    EXPECT_EQ(sent[0].U8At(5 + 56), 2);
    EXPECT_EQ((std::array{sent[0].U8At(65), sent[0].U8At(66), sent[0].U8At(67), sent[0].U8At(68)}),
              (std::array{5, 6, 4, 5}));
}

TEST_F(FrontEnd, AHeldStatArrowRepeatsWithinTheLimits)
{
    const auto hold = [&](int widget, int frames)
    {
        const Point at{CREATE_WIDGETS[widget].left, CREATE_WIDGETS[widget].top};
        Post({.type = MessageType::LeftDown, .pos = at});
        RunFrames(frames);
        Post({.type = MessageType::LeftUp, .pos = at});
    };
    BeginCreation();
    // Each stat starts at 5 with no point to spend, so this raise does nothing.
    ClickWidget(2);
    // The press takes one point and the hold a second, 5 to 3; the 8 frames after the release show
    // that the repeat has stopped.
    hold(1, 19);
    RunFrames(8);
    EXPECT_EQ(ChosenCharacter().stats, (std::array<u8, 4>{3, 5, 5, 5}));

    // The limits are 1 and 9. Lowering from 5 to 1 adds 4 to the 2 free points, and raising from 5
    // to 9 spends 4, so 2 stay.
    hold(3, 50);
    hold(8, 50);
    EXPECT_EQ(ChosenCharacter().stats, (std::array<u8, 4>{3, 1, 5, 9}));
    EXPECT_EQ(g_iCreatePoints, 2);
}

TEST_F(FrontEnd, RaceAndGenderDecideWhichJobsMayBeChosen)
{
    constexpr Rect PORTRAIT{100, 200, 180, 400};
    BeginCreation();
    const auto bare = Area(PORTRAIT);
    ClickJobRow(2);
    Click(FEMALE);
    EXPECT_EQ(CreateChoiceOfRow(g_iCreateJobRow).body, 9);
    EXPECT_NE(Area(PORTRAIT), bare);

    Click(NEXT_RACE);
    ClickJobRow(2);
    EXPECT_EQ(g_iCreateJobRow, 0);
    Look("create_no_jobs");

    Click(NEXT_RACE);
    Click({302, 326});
    ClickJobRow(2);
    ClickWidget(WIDGET_NEXT_HEAD);
    EXPECT_EQ(CreateChoiceOfRow(g_iCreateJobRow).body, 18);
    EXPECT_EQ(g_iCreateHead, 40);
    // The job chosen for the other gender is dropped.
    Click(FEMALE);
    EXPECT_EQ(g_iCreateJobRow, 0);
}

TEST_F(FrontEnd, ANameMustBeLongEnoughAndNoGameMasters)
{
    // Two letters are too few, three are enough. GM in capitals or small letters is refused at the
    // start of a name but not further on, as Sgm shows.
    for (const char* name : {"Al", "GM1", "gMaster"})
        EXPECT_FALSE(IsAllowedNewCharName(name)) << name;
    EXPECT_TRUE(IsAllowedNewCharName("Sgm"));

    BeginCreation();
    ClickJobRow(1);
    Press(Key::Enter);
    EXPECT_EQ(g_iClientScreen, SCREEN_CHAR_CREATE) << "there is no name yet";
    Type("gmail");
    Press(Key::Enter);
    EXPECT_TRUE(Shows(SCREEN_CHAR_MESSAGE, 136));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(FrontEnd, ACharacterOutsideEveryTableDrawsNoFigure)
{
    constexpr Rect SECOND_FIGURE{360, 205, 440, 295};
    GoToCharacterSelect();
    const auto figure = Area(SECOND_FIGURE);
    Say(Message(30, 280));
    const auto nobody = Area(SECOND_FIGURE);
    EXPECT_NE(figure, nobody);

    // Bytes of 0xFF put the fields outside their tables, and the figure has to look like an empty
    // slot. The name has no zero byte to end it and is cut at 16.
    Say(Message(30).Append(Bytes(3 * 92, 0xFF)));
    EXPECT_EQ(Area(SECOND_FIGURE), nobody);
    EXPECT_EQ(ChosenCharacter().name.Length(), 16);
}

} // namespace
