/*
 * Sends key presses and typed text to the login dialog, the lists and the game world, and checks
 * what they change: text fields, chosen rows, panels, the camera and the requests to the server. A
 * key press and the text that it types are separate messages, so the tests use Press for the one
 * and Type for the other.
 */
#include "app/input/keyboard.h"

#include "app/input/text_input.h"
#include "app/world_frame/world_draw.h"
#include "common/options.h"
#include "net/login.h"
#include "support/client_test.h"
#include "ui/chat.h"
#include "ui/panel_manager.h"
#include "ui/short_cuts.h"
#include "world/camera_modes.h"

namespace
{

using FrontEndKeys = ClientTest;

class WorldKeys : public WorldTest
{
protected:
    // The sub-type of each request, and the word after the own id.
    using Requests = std::vector<std::pair<int, int>>;

    // Sent also empties its list, so a result covers only what followed the last call. Tests call
    // Sent bare to throw earlier messages away.
    Requests SentRequests()
    {
        Requests requests;
        for (const sample::Bytes& message : Sent())
            requests.emplace_back(message.U32At(4), message.U16At(10));
        return requests;
    }

    // Three repeats are two key-down messages and a Press, which brings the third.
    void Hold(Key key, int repeats)
    {
        while (--repeats > 0)
            Post({.type = MessageType::KeyDown, .key = key});
        Press(key);
    }
};

} // namespace

TEST_F(FrontEndKeys, TypeIntoTheLoginDialogAndWalkTheListsRoundAndRound)
{
    Start();
    Type("on the logo");
    EXPECT_EQ(GetTextInput(g_iActiveTextInput), "");

    GoToLogin();
    Type("a中");
    Press(Key::Backspace);
    Press(Key::Tab);
    Type("b");
    Press(Key::Tab);
    // The second Tab has gone round to the account, so the cursor, _, stands there. Backspace took
    // off the whole Chinese character.
    EXPECT_EQ(TextInputView(TEXT_INPUT_ACCOUNT).View(), "a_");
    EXPECT_EQ(TextInputView(TEXT_INPUT_PASSWORD).View(), "b");
    InitTextInputs();

    GoToServerList();
    Press(Key::Up);
    EXPECT_EQ(g_iServerNumber, g_nServerRecords - 1);
    Press(Key::Down);
    EXPECT_EQ(g_iServerNumber, 0);

    GoToCharacterSelect();
    Press(Key::Left);
    EXPECT_EQ(g_iCharacterNumber, 2);
    Press(Key::Right);
    EXPECT_EQ(g_iCharacterNumber, 0);
}

TEST_F(WorldKeys, AHeldKeyActsOnceUnlessItIsOneThatRepeats)
{
    Receive(sample::Inventory({{}, {sample::RED_POTION, 5}}));
    // F9 uses the short cut at 8, which points at the potion in place 1, so each hold asks for
    // {108, 1} once. In debug mode the last F9 sends nothing.
    AssignShortCutSlot(8, SHORT_CUT_ITEM, 1);
    Hold(Key::F9, 3);
    Hold(Key::Insert, 3);
    Hold(Key::F9, 3);
    g_bDebugMode = true;
    Press(Key::F9);
    EXPECT_EQ(SentRequests(), (Requests{{108, 1}, {135, 0}, {108, 1}}));

    Hold(Key::F11, 3);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("Cap"), {}), 1);

    const float distance = g_fCameraDistance;
    // PageDown repeats: three steps of 2 down and one back up make 4.
    Hold(Key::PageDown, 3);
    Press(Key::PageUp);
    EXPECT_EQ(g_fCameraDistance, distance - 4);
    Hold(Key::Tab, 5);
    EXPECT_EQ(g_iNameTagMode, NAME_TAGS_ALL);
}

TEST_F(WorldKeys, DigitsTypeAloneAndSendEmotionsWithCtrl)
{
    Press(KeyOf('1'));
    Type("1");
    // Ctrl stays down from here on, so the typed 2 is dropped and the keys send emotions: 1 and 9
    // under their own numbers, 0 as 10, minus as 11 and plus as 12.
    Post({.type = MessageType::KeyDown, .key = Key::Control});
    Type("2");
    for (const Key key : {KeyOf('1'), KeyOf('9'), KeyOf('0'), Key::Minus, Key::Plus})
        Hold(key, 2);
    EXPECT_EQ(GetTextInput(TEXT_INPUT_CHAT), "1");
    EXPECT_EQ(SentRequests(), (Requests{{115, 1}, {115, 9}, {115, 10}, {115, 11}, {115, 12}}));
}

TEST_F(WorldKeys, CtrlWithALetterTogglesItsPanel)
{
    const std::pair<char, PanelId> bindings[] = {{'S', CnltState},    {'I', CnltItem},  {'E', CnltEQ},
                                                 {'F', CnltShortCut}, {'K', CnltSkill}, {'P', CnltPartyInfo},
                                                 {'G', CnltGuildInfo}};
    for (const auto& [letter, panel] : bindings)
    {
        ClosePanel(panel);
        // Had the bare letter opened the panel, the press with Ctrl would close it again and fail
        // the check.
        Press(KeyOf(letter));
        PressWithCtrl(KeyOf(letter));
        EXPECT_TRUE(IsPanelOpen(panel)) << letter;
        PressWithCtrl(KeyOf(letter));
        EXPECT_FALSE(IsPanelOpen(panel)) << letter;
    }

    OpenPanel(CnltComposite);
    PressWithCtrl(KeyOf('I'));
    EXPECT_FALSE(IsPanelOpen(CnltItem));

    // A title that is being typed is sent as its panel closes.
    Sent();
    OpenPanel(CnltState);
    SelectTextInput(TEXT_INPUT_STATE_FIELD);
    PressWithCtrl(KeyOf('S'));
    EXPECT_EQ(SentRequests(), (Requests{{109, 0}}));

    OpenPanel(CnltSkill);
    Press(Key::Escape);
    EXPECT_FALSE(IsPanelOpen(CnltSkill));

    // Each press moves one mode on, and 3 goes round to 0.
    for (const int mode : {3, 0, 1})
    {
        PressWithCtrl(KeyOf('M'));
        EXPECT_EQ(g_iRaidaMapMode, mode);
    }
}

// An invitation that Esc takes away is declined, so that the one who sent it is not left without an answer.
TEST_F(WorldKeys, EscDeclinesTheInvitationsThatItCloses)
{
    using namespace sample;
    const std::tuple<Invitation, PanelId, int> invitations[] = {{TO_PARTY, CnltInviteParty, PARTY_ANSWER},
                                                                {TO_BATTLE, CnltInvitePtBattle, BATTLE_ANSWER},
                                                                {TO_TRADE, CnltInviteTrade, TRADE_ANSWER},
                                                                {TO_GUILD, CnltInviteGuild, GUILD_ANSWER}};
    for (const auto& [invitation, panel, answer] : invitations)
    {
        SCOPED_TRACE(invitation);
        Receive(Invites(invitation, "Mira"));
        Sent();
        Press(Key::Escape);
        EXPECT_FALSE(IsPanelOpen(panel));
        EXPECT_EQ(SentRequests(), (Requests{{answer, 0}}));
    }
}

TEST_F(WorldKeys, TheArrowsRecallEarlierLinesAndEnterPromotesTheRecalledRow)
{
    PressWithCtrl(Key::Up);
    for (const char* line : {"/Ann hello", "/Bob hi", ""})
    {
        Type(line);
        Press(Key::Enter);
    }
    // The second number is the length of the line; the empty line sends nothing.
    EXPECT_EQ(SentRequests(), (Requests{{100, 10}, {100, 7}}));

    // Up alone recalls the names written to, latest first, and gives nothing past the last one.
    // With Ctrl it recalls whole lines.
    for (const char* recalled : {"/Bob ", "/Ann ", "", ""})
    {
        Press(Key::Up);
        EXPECT_EQ(GetTextInput(TEXT_INPUT_CHAT), recalled);
    }
    Press(Key::Down);
    Press(Key::Down);
    PressWithCtrl(Key::Up);
    PressWithCtrl(Key::Up);
    EXPECT_EQ(GetTextInput(TEXT_INPUT_CHAT), "/Ann hello");

    Press(Key::Enter);
    EXPECT_EQ(TextInputView(TEXT_INPUT_CHAT).View(), "_");
    EXPECT_EQ(g_aszWhisperName[0].View(), "Ann");
    EXPECT_EQ(g_aszChatHistory[0].View(), "/Ann hello");
}

// Enter brings the recalled row to the front, then the line sent; a row that moved meanwhile is found by its text.
TEST_F(WorldKeys, ARecalledRowTypedOverGoesBehindTheLineSent)
{
    for (const char* line : {"/Ann hello", "/Bob hi", "three"})
    {
        Type(line);
        Press(Key::Enter);
    }
    PressWithCtrl(Key::Up);
    PressWithCtrl(Key::Up);
    ASSERT_EQ(GetTextInput(TEXT_INPUT_CHAT), "/Bob hi");
    Type(" there");
    Press(Key::Enter);
    // The recalled /Bob hi first moves ahead of three, then the new line goes before both.
    EXPECT_EQ(g_aszChatHistory[0].View(), "/Bob hi there");
    EXPECT_EQ(g_aszChatHistory[1].View(), "/Bob hi");
    EXPECT_EQ(g_aszChatHistory[2].View(), "three");

    Press(Key::Up);
    Press(Key::Up);
    ASSERT_EQ(GetTextInput(TEXT_INPUT_CHAT), "/Ann ");
    // Dan's whisper puts him in front, so Ann's row moves from 1 to 2 while it is recalled. Enter
    // still lifts Ann, then puts Cat before her: Cat, Ann, Dan, Bob.
    Receive(sample::Chat(1, 0, "psst", "Dan"));
    for (int i = 0; i < 4; ++i)
        Press(Key::Backspace);
    Type("Cat hey");
    Press(Key::Enter);
    EXPECT_EQ(g_aszWhisperName[0].View(), "Cat");
    EXPECT_EQ(g_aszWhisperName[1].View(), "Ann");
    EXPECT_EQ(g_aszWhisperName[2].View(), "Dan");
    EXPECT_EQ(g_aszWhisperName[3].View(), "Bob");

    // An empty row that the walk came to was recalled as nothing, and stays behind the names.
    for (int i = 0; i < 5; ++i)
        Press(Key::Up);
    // Four names stand in the list, so the fifth Up comes to an empty row.
    ASSERT_EQ(GetTextInput(TEXT_INPUT_CHAT), "");
    Press(Key::Enter);
    EXPECT_EQ(g_aszWhisperName[0].View(), "Cat");
}
