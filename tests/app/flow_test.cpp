/*
 * Drives the client through its screens, from the logo to the world and back, against a test
 * server that can be told to stay silent. A case brings the client to a screen, lets the server
 * say one chosen message or nothing, runs frames, and checks the screen, the text shown and what
 * the client sent. Long waits are shortened by setting the client's own frame counters. The
 * fixture's helpers leave the server silent, so a case that needs answers again must switch that
 * off.
 */
#include "app/config.h"
#include "app/flow/loading.h"
#include "common/own_values.h"
#include "common/skills.h"
#include "net/login.h"
#include "sample/server/visit.h"
#include "support/login_test.h"
#include "ui/panel_manager.h"
#include "world/actors/actor.h"
#include "world/zone/zone.h"

namespace
{

using sample::Bytes;
using sample::Join;
using sample::Message;

// Long enough for the send queue to leave before every frame.
constexpr u32 SLOW_FRAME_MS = 250;

class Flow : public LoginTest
{
protected:
    // Takes the messages sent since the last look, so a second call returns only newer ones. A
    // message begins with its type in four bytes.
    std::vector<u32> SentTypes()
    {
        std::vector<u32> types;
        for (const Bytes& message : Sent())
            types.push_back(message.U32At(0));
        return types;
    }

    void WaitForSilentCharacterList()
    {
        ConnectToSilentGameServer();
        RunFrames();
        SavePicture("server_connect");
        // Until this message comes, the client has a connection but does not yet ask for the
        // characters.
        Say(Message(16));
        RunFrames();
        ASSERT_EQ(g_iClientScreen, SCREEN_CHAR_LIST_WAIT);
    }

    void AskToCreate()
    {
        server.silent = false;
        // Enter may lead from a box straight back to the creation dialog, so the screen is looked
        // at again below before going the long way round.
        if (g_iClientScreen == SCREEN_CHAR_MESSAGE || g_iClientScreen == SCREEN_CREATE_MESSAGE)
            Press(Key::Enter);
        if (g_iClientScreen != SCREEN_CHAR_CREATE)
        {
            GoToCharacterSelect();
            DoubleClick({500, 250});
        }
        server.silent = true;
        Click({330, 241});
        Type("Newt");
        Press(Key::Enter);
        ASSERT_EQ(g_iClientScreen, SCREEN_CHAR_CREATE_WAIT);
        // Drops the request itself, so that callers see only what is sent after it.
        Sent();
    }

    void AskToDelete()
    {
        GoToCharacterSelect();
        server.silent = true;
        Click({560, 400});
        Click({430, 514});
        // Besides checking that one request goes out, this empties the list of sent messages.
        ASSERT_EQ(Sent(), std::vector<Bytes>{Message(sample::DELETE_CHARACTER, 5)});
    }

    void LoadWithSilentServer()
    {
        GoToCharacterSelect();
        server.silent = true;
        // Enter asks for the game with the chosen character. The messages sent stay in the list
        // for the caller.
        Press(Key::Enter);
        RunFrames();
    }

    void ChangeMapWithSilentServer()
    {
        server.silent = true;
        Receive(sample::ChangeMap(sample::ZoneNumber(1)));
        RunFrames();
        // An ASSERT in a helper leaves only the helper, so a caller that depends on the screen
        // must look for itself.
        ASSERT_EQ(g_iClientScreen, SCREEN_WORLD_RELOAD_WAIT);
    }
};

TEST_F(Flow, TheLogoEndsByItselfAndFadesIntoTheLoginDialog)
{
    Start();
    // RunUntilScreen gives the number of frames it took, so these lines fix the logo's length to
    // the frame.
    ASSERT_EQ(RunUntilScreen(SCREEN_LOGO), 1);
    EXPECT_EQ(RunUntilScreen(SCREEN_LOGO_END), 121);
    SavePicture("logo");
    const u32 logo = PixelAt({200, 200});

    RunUntilScreen(SCREEN_LOGIN_FADE_IN);
    RunFrames();
    // The first frame of the fade must still show the logo, or there would be a visible jump.
    EXPECT_EQ(PixelAt({200, 200}), logo);
    EXPECT_EQ(RunUntilScreen(SCREEN_LOGIN), 51);
    EXPECT_NE(PixelAt({200, 200}), logo);
}

TEST_F(Flow, EachAnswerOfTheLoginServerShowsItsText)
{
    // Four bytes of type, one of count and 72 for each row, so five servers make 365 bytes. The
    // count is given apart from the rows, so that the two can disagree.
    const auto serverList = [](int count, int rows) { return Message(16, 5 + 72 * rows).U8(4, count); };
    const std::pair<Bytes, int> ANSWERS[] = {
        {Message(10), 142}, {Message(11), 143},      {Message(15), 144},        {Message(17), 145},
        {Message(18), 146}, {Message(19), 147},      {Message(21), 148},        {Message(22), 149},
        {Message(23), 150}, {serverList(0, 0), 141}, {serverList(21, 21), 141}, {serverList(-1, 0), 141},
        {Message(2), 151},
    };
    // With the server silent, the answer said below is the only one the client gets.
    server.silent = true;
    for (const auto& [answer, text] : ANSWERS)
    {
        SubmitLogin();
        Say(answer);
        RunFrames();
        EXPECT_TRUE(Shows(SCREEN_LOGIN_MESSAGE, text)) << text;
        // The client must have hung up by itself, or the next login would meet the old connection.
        EXPECT_FALSE(server.Client());
    }

    SubmitLogin();
    // A server number kept from an earlier login lies beyond a list of five, so the choice goes
    // back to the first.
    g_iServerNumber = 7;
    Say(serverList(5, 5));
    RunFrames();
    EXPECT_EQ(g_iClientScreen, SCREEN_SERVER_LIST);
    EXPECT_EQ(g_iServerNumber, 0);
}

TEST_F(Flow, AServerThatCannotBeReachedEndsTheWait)
{
    GoToServerList();
    // The login server has already answered with its list. What fails now is the connection to the
    // game server.
    server.StopListening();
    Press(Key::Enter);
    RunFrames();
    EXPECT_TRUE(Shows(SCREEN_LOGIN_MESSAGE, 140));

    SubmitLogin();
    RunFrames();
    EXPECT_TRUE(Shows(SCREEN_LOGIN_MESSAGE, 151));

    // With no address at all there is nothing to wait for, so the box comes without a frame being
    // run.
    g_aszLoginServerIp = {};
    SubmitLogin();
    EXPECT_TRUE(Shows(SCREEN_LOGIN_MESSAGE, 140));
}

TEST_F(Flow, TheLoginWaitTimesOutAfter600Frames)
{
    server.silent = true;
    SubmitLogin();
    // The limit of 700 lies beyond the expected 600, so a wait that is too long shows up as a
    // wrong number.
    EXPECT_EQ(RunUntilScreen(SCREEN_LOGIN_MESSAGE, 700), 600);
    EXPECT_TRUE(Shows(SCREEN_LOGIN_MESSAGE, 152));
    EXPECT_FALSE(server.Client());
}

TEST_F(Flow, TheCharacterListIsAskedForEvery300FramesUntilTheTimeOut)
{
    WaitForSilentCharacterList();
    RunFrames();
    EXPECT_EQ(SentTypes(), std::vector<u32>{sample::LIST_CHARACTERS});

    // The next frame makes 1499 and must send nothing. The one after makes 1500, a multiple of
    // 300, and asks again.
    g_iStateFrames = 1498;
    RunFrames();
    SavePicture("character_list_wait");
    EXPECT_TRUE(Sent().empty());
    RunFrames();
    EXPECT_EQ(SentTypes(), std::vector<u32>{sample::LIST_CHARACTERS});

    // Ten frames short of the limit of 1800.
    g_iStateFrames = 1790;
    EXPECT_EQ(RunUntilScreen(SCREEN_LOGIN_MESSAGE), 10);
    EXPECT_TRUE(Shows(SCREEN_LOGIN_MESSAGE, 152));
    EXPECT_FALSE(server.Client());
}

TEST_F(Flow, EachCreationResultLeadsOnAndNoneTimesOut)
{
    const struct
    {
        // Results 5 and -1 stand for values without a meaning of their own, which must give the
        // general text 148 and not be taken for success.
        int result;
        ClientScreen screen;
        int text;
    } RESULTS[] = {{0, SCREEN_CHAR_LIST_WAIT, 153}, {1, SCREEN_CHAR_MESSAGE, 159}, {2, SCREEN_CREATE_MESSAGE, 160},
                   {3, SCREEN_CREATE_MESSAGE, 161}, {5, SCREEN_CHAR_MESSAGE, 148}, {-1, SCREEN_CHAR_MESSAGE, 148}};
    for (const auto& [result, screen, text] : RESULTS)
    {
        // Each round starts from the screen that the last result left, so this also tests the way
        // on from each of them.
        AskToCreate();
        Say(Message(35).U8(4, result));
        RunFrames();
        EXPECT_TRUE(Shows(screen, text)) << result;
    }

    AskToCreate();
    g_iStateFrames += 1790;
    EXPECT_EQ(RunUntilScreen(SCREEN_LOGIN_MESSAGE), 10);
    EXPECT_TRUE(Shows(SCREEN_LOGIN_MESSAGE, 152));
    EXPECT_FALSE(server.Client());
}

TEST_F(Flow, OnlyAConfirmedDeletionForgetsTheCharactersSettings)
{
    const auto hasSettings = [&] { return ReadText(folder.SettingsFile()).find("Aldric") != std::string::npos; };
    AskToDelete();
    // Puts the character's settings into the file, so that a deletion has something to forget.
    SaveCharacterSettings();
    // An unknown result is not a confirmation, so the settings must stay.
    Say(Message(35).U8(4, 7));
    RunFrames();
    EXPECT_TRUE(Shows(SCREEN_CHAR_MESSAGE, 148));
    EXPECT_TRUE(hasSettings());

    server.silent = false;
    Press(Key::Enter);
    AskToDelete();
    Say(Message(38));
    RunFrames();
    EXPECT_EQ(g_iClientScreen, SCREEN_CHAR_LIST_WAIT);
    EXPECT_FALSE(hasSettings());

    // A refusal hangs up: the old link must not go on speaking to the screens that follow.
    server.silent = false;
    AskToDelete();
    SaveCharacterSettings();
    Say(Message(39));
    RunFrames();
    EXPECT_TRUE(Shows(SCREEN_LOGIN_MESSAGE, 158));
    EXPECT_TRUE(hasSettings());
    // Lets the server notice that the client has hung up.
    Pump();
    EXPECT_FALSE(server.Client());

    server.silent = false;
    Press(Key::Enter);
    GoToWorld();
    // An error panel here would mean that the end of the old connection was taken for the end of
    // the new one.
    EXPECT_FALSE(IsPanelOpen(CnltErrorMessage));
}

// A list that comes late, in answer to a request repeated while the server was slow, is no answer to a deletion or a
// creation asked since: the wait goes on until the answer comes, and the character being made keeps its looks.
TEST_F(Flow, ALateCharacterListIsNoAnswerToADeletionOrACreation)
{
    const auto hasSettings = [&] { return ReadText(folder.SettingsFile()).find("Aldric") != std::string::npos; };
    const Bytes list = Join({Message(30), server.characters[0], server.characters[1], server.characters[2]});

    AskToDelete();
    SaveCharacterSettings();
    // If this list counted as an answer, the screen would change, and the confirmation below would
    // come to a screen that no longer waits for it.
    Say(list);
    RunFrames();
    EXPECT_EQ(g_iClientScreen, SCREEN_CHAR_DELETE_WAIT);
    Say(Message(38));
    RunFrames();
    EXPECT_EQ(g_iClientScreen, SCREEN_CHAR_LIST_WAIT);
    EXPECT_FALSE(hasSettings());

    AskToCreate();
    // A copy taken before the list arrives, whose characters could otherwise be written over the
    // one being made.
    const CharacterSlot made = ChosenCharacter();
    Say(list);
    RunFrames();
    EXPECT_EQ(g_iClientScreen, SCREEN_CHAR_CREATE_WAIT);
    Say(Message(35).U8(4, 2));
    RunFrames();
    ASSERT_TRUE(Shows(SCREEN_CREATE_MESSAGE, 160));
    Press(Key::Enter);
    EXPECT_EQ(g_iClientScreen, SCREEN_CHAR_CREATE);
    EXPECT_EQ(ChosenCharacter().name, made.name);
    EXPECT_EQ(ChosenCharacter().gender, made.gender);
}

// A server that answers every ping but never the deletion.
TEST_F(Flow, TheDeletionWaitTimesOutAfter1800Frames)
{
    AskToDelete();
    RunFrames(100);
    Say(Message(1));
    EXPECT_EQ(g_iClientScreen, SCREEN_CHAR_DELETE_WAIT);
    // With the 100 frames already run this makes 1790, so ten are left. Had the ping begun the
    // count anew, it would take about a hundred more.
    g_iStateFrames += 1690;
    EXPECT_EQ(RunUntilScreen(SCREEN_LOGIN_MESSAGE), 10);
    EXPECT_TRUE(Shows(SCREEN_LOGIN_MESSAGE, 152));
    EXPECT_FALSE(server.Client());
}

TEST_F(Flow, WorldDataIsAskedForPartByPartUntilTheTimeOut)
{
    const auto request = [](int part) { return std::vector<Bytes>{Message(sample::WORLD_DATA).U8(4, part)}; };
    LoadWithSilentServer();
    SavePicture("world_load");
    EXPECT_EQ(Sent(), std::vector<Bytes>{Message(sample::ENTER_GAME, 5)});
    // The counts are exact on purpose: a request one frame early or late would fall into the wrong
    // check.
    RunFrames(59);
    EXPECT_EQ(Sent(), request(1));
    RunFrames();
    EXPECT_EQ(Sent(), request(1));

    // This answers the first part only, so the client must go on to ask for the second and not
    // repeat the first.
    Receive(sample::EnterWorld(server.characters[0], g_iZone, sample::StartPoint(0)));
    RunFrames(21);
    EXPECT_TRUE(Sent().empty());
    RunFrames();
    EXPECT_EQ(Sent(), request(2));

    g_iWorldWaitFrames = 3590;
    // Unlike the waits before it, this one ends at the login dialog itself, with no box.
    EXPECT_EQ(RunUntilScreen(SCREEN_LOGIN_INIT), 11);
    EXPECT_FALSE(server.Client());
}

TEST_F(Flow, AConnectionLostWhileLoadingLeadsBackToTheLoginWithItsReason)
{
    LoadWithSilentServer();
    Say(Message(22));
    RunFrames();
    // The text is shown first in a box of the character screens and then carried over to the
    // login's own box, so the reason is not lost on the way.
    EXPECT_TRUE(Shows(SCREEN_CHAR_MESSAGE, 193));
    RunFrames();
    EXPECT_TRUE(Shows(SCREEN_LOGIN_MESSAGE, 193));

    // Nothing of it is left for the next stay in the world.
    server.silent = false;
    Press(Key::Enter);
    GoToWorld();
    EXPECT_FALSE(IsPanelOpen(CnltErrorMessage));
}

TEST_F(Flow, AZoneThatCannotBeLoadedEndsTheProgram)
{
    // Gives the character a zone that has no files, the same number that a map change uses further
    // down.
    server.characters[0].U8(64, 127);
    LoadWithSilentServer();
    RunFrames();
    EXPECT_FALSE(IsRunning());
}

TEST_F(Flow, TheWorldRunsOnBehindTheErrorPanel)
{
    GoToWorld();
    server.Disconnect();
    RunFrames(3);
    EXPECT_EQ(g_iClientScreen, SCREEN_IN_WORLD);
    ASSERT_TRUE(IsPanelOpen(CnltErrorMessage));

    // Closing the panel is what leads out of the world. Until then the lost connection changes
    // nothing else on the screen.
    ClosePanel(CnltErrorMessage);
    RunFrames();
    EXPECT_EQ(g_iClientScreen, SCREEN_LOGIN_INIT);
    // The password must not be waiting in its field when the dialog comes back.
    EXPECT_EQ(GetTextInput(TEXT_INPUT_PASSWORD), "");
}

TEST_F(Flow, AMapChangeKeepsTheOwnValuesAndAsksAgainUntilAnswered)
{
    GoToWorld();
    Receive(sample::Money(4321));
    ChangeMapWithSilentServer();
    SavePicture("map_change");
    RunFrames(60);
    // One request as the wait begins and one more within the 60 frames.
    EXPECT_EQ(SentTypes(), (std::vector<u32>{sample::REENTER_WORLD, sample::REENTER_WORLD}));

    Receive(sample::ReenterWorld(g_iZone, sample::StartPoint(1)));
    RunFrames();
    EXPECT_EQ(g_iClientScreen, SCREEN_IN_WORLD);
    EXPECT_EQ(SentTypes(), std::vector<u32>{sample::WORLD_ENTERED});
    EXPECT_EQ(g_iMoney, 4321);

    ChangeMapWithSilentServer();
    RunFrames();
    Receive(sample::ReenterWorld(g_iZone, sample::StartPoint(1)));
    // Spoils the position after the answer has come but before a frame looks at it. The answer
    // then does not count: the client stays in the wait, asks again, and enters only with the next
    // good answer.
    OwnActor()->m_vPos.x = 1000.5f;
    Sent();
    RunFrames(2);
    EXPECT_EQ(g_iClientScreen, SCREEN_WORLD_RELOAD_WAIT);
    EXPECT_EQ(SentTypes(), std::vector<u32>{sample::REENTER_WORLD});

    Receive(sample::ReenterWorld(g_iZone, sample::StartPoint(1)));
    RunFrames();
    EXPECT_EQ(g_iClientScreen, SCREEN_IN_WORLD);
    EXPECT_EQ(SentTypes(), std::vector<u32>{sample::WORLD_ENTERED});
    EXPECT_EQ(g_iMoney, 4321);
}

TEST_F(Flow, AMapChangeLeavesTheLinesBeingTypedAsTheyWere)
{
    GoToWorld();
    OpenPanel(CnltState);
    SelectTextInput(TEXT_INPUT_STATE_FIELD);
    Type(" of the Sea");
    // Copied now, so that it can be compared with what the field holds in the next map.
    const std::string title(GetTextInput(TEXT_INPUT_STATE_FIELD));
    SelectTextInput(TEXT_INPUT_CHAT);
    Type("see you there");
    ChangeMapWithSilentServer();
    Receive(sample::ReenterWorld(g_iZone, sample::StartPoint(1)));
    RunFrames();
    ASSERT_EQ(g_iClientScreen, SCREEN_IN_WORLD);
    // The text alone is not enough: the keys must also still go to the same line.
    EXPECT_EQ(g_iActiveTextInput, TEXT_INPUT_CHAT);
    EXPECT_EQ(GetTextInput(TEXT_INPUT_CHAT), "see you there");
    EXPECT_EQ(GetTextInput(TEXT_INPUT_STATE_FIELD), title);
}

// A title that the player is typing when the way leads into another map is still the line that the keys type into
// there: what follows goes into the title and Enter sets it, and nothing of it is said aloud in the chat.
TEST_F(Flow, ATitleBeingTypedAtAMapChangeKeepsTheKeys)
{
    GoToWorld();
    OpenPanel(CnltState);
    // Chosen with the mouse as a player would, not through SelectTextInput.
    Click(g_aPanelState[CnltState].Origin() + Point{50, 145});
    Type(" of");
    ChangeMapWithSilentServer();
    Receive(sample::ReenterWorld(g_iZone, sample::StartPoint(1)));
    RunFrames();
    ASSERT_EQ(g_iClientScreen, SCREEN_IN_WORLD);
    // Drops what entering the map has sent, so that only the title's message is counted.
    Sent();

    Type(" Sea");
    Press(Key::Enter);
    const std::vector<Bytes> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].U32At(4), u32{sample::SET_TITLE});
    EXPECT_EQ(GetTextInput(TEXT_INPUT_CHAT), "");
    // One part was typed before the change and one after it, and both must be in the line.
    EXPECT_TRUE(GetTextInput(TEXT_INPUT_STATE_FIELD).ends_with(" of Sea"));
}

// A thumb held when the way leads into another map, and let go while the map loads, is held no more there: the panel
// is moved by its frame again, and a press on it does not pull the list and the pointer along.
TEST_F(Flow, AThumbLetGoDuringAMapChangeIsHeldNoMore)
{
    GoToWorld();
    std::vector<sample::Figure> friends;
    // Twelve friends are more than the panel shows at once, which is what gives the list a thumb
    // to drag.
    for (int i = 0; i < 12; ++i)
        friends.push_back({.id = 100 + i, .name = "Ann"});
    Receive(Join({sample::FriendList(friends), Message(313)}));
    ASSERT_TRUE(IsPanelOpen(CnltPartyInfo));
    Click(g_aPanelState[CnltPartyInfo].Origin() + Point{20, 50}); // the friends' tab
    const Point thumb = g_aPanelState[CnltPartyInfo].Origin() + Point{194, 50};
    MoveMouse(thumb);
    // Only the press is posted. The release follows while the next map loads.
    Post({.type = MessageType::LeftDown, .pos = thumb});
    RunFrames(1);
    ASSERT_TRUE(g_aPanelState[CnltPartyInfo].m_bThumbDrag);
    ChangeMapWithSilentServer();
    Post({.type = MessageType::LeftUp, .pos = thumb});
    Receive(sample::ReenterWorld(g_iZone, sample::StartPoint(1)));
    RunFrames();
    ASSERT_EQ(g_iClientScreen, SCREEN_IN_WORLD);
    ASSERT_TRUE(IsPanelOpen(CnltPartyInfo));

    const Point origin = g_aPanelState[CnltPartyInfo].Origin();
    // From {100, 6} to {50, 56} the panel's frame is pulled 50 to the left and 50 down. Were the
    // thumb still held, the list would scroll as well.
    Drag(origin + Point{100, 6}, origin + Point{50, 56});
    EXPECT_EQ(g_aPanelState[CnltPartyInfo].Origin(), (origin + Point{-50, 50}));
    EXPECT_EQ(g_aPanelState[CnltPartyInfo].m_iFirstRow, 0) << "the list stays where it was";
}

// The entry and the messages of the own values take in what lies within its limit and nothing beyond it; whatever they
// took in, the way back after a map change takes as well.
TEST_F(Flow, OwnValuesAtTheirLimitsOutlastAMapChange)
{
    // Returns whether the world was reached, so that the caller can tell which message the failure
    // belongs to.
    const auto changeMap = [&]
    {
        ChangeMapWithSilentServer();
        Receive(sample::ReenterWorld(g_iZone, sample::StartPoint(1)));
        RunFrames();
        return g_iClientScreen == SCREEN_IN_WORLD;
    };
    server.characters[0].U32(84, MAX_EXPERIENCE).U32(88, MAX_MONEY);
    LoadWithSilentServer();
    // The entry message is set to the limits field by field, at the byte offsets given here.
    Bytes entry = sample::EnterWorld(server.characters[0], g_iZone, sample::StartPoint(0));
    entry.U32(28, MAX_EXPERIENCE).U16(32, MAX_OWN_GAUGE).U16(34, MAX_OWN_GAUGE).U16(42, MAX_OWN_GAUGE);
    entry.U8(44, MAX_OWN_STAT).U8(51, MAX_OWN_STAT).U16(52, MAX_OWN_ATTACK_SPEED).U16(54, 10'000).U16(62, 10'000);
    // The lists are sent along because the client enters the world only when it has all parts of
    // the data.
    Receive(Join({entry, sample::SkillList({}, 1), sample::Equipment({}), sample::Inventory({})}));
    RunFrames();
    ASSERT_EQ(g_iClientScreen, SCREEN_IN_WORLD);
    EXPECT_EQ(g_iMoney, MAX_MONEY);
    EXPECT_TRUE(changeMap());

    const auto stats = [](int value) { return Message(243, 12).U8(4, 7).U8(8, value); };
    const auto stateValues = [](int speed, int first) { return Message(245, 16).U16(4, speed).U16(6, first); };
    const auto gauges = [](int value)
    {
        return Join({sample::HasHp(sample::OWN_ID, value, value), sample::PairMessage(255, value, value),
                     sample::PairMessage(256, 1, value)});
    };
    // In each pair the first lies just on the limit and the second just past it.
    const std::pair<Bytes, Bytes> MESSAGES[] = {
        {stats(MAX_OWN_STAT), stats(MAX_OWN_STAT + 1)},
        {stateValues(MAX_OWN_ATTACK_SPEED, 10'000), stateValues(MAX_OWN_ATTACK_SPEED + 1, 10'000)},
        {stateValues(9, 10'000), stateValues(9, 10'001)},
        {gauges(MAX_OWN_GAUGE), gauges(MAX_OWN_GAUGE + 1)},
        {sample::ValueMessage(247, 30), sample::ValueMessage(247, 31)},
        {sample::ValueMessage(252, 30), sample::ValueMessage(252, 31)},
        {sample::ValueMessage(250, MAX_EXPERIENCE), sample::ValueMessage(250, MAX_EXPERIENCE + 1)},
        {sample::Money(MAX_MONEY), sample::Money(MAX_MONEY + 1)},
    };
    for (const auto& [within, beyond] : MESSAGES)
    {
        Receive(within);
        // Taken after the value on the limit has arrived, so the comparison below shows that the
        // one beyond it changed nothing.
        const auto before =
            std::tuple(g_iStat1Total, g_iStateValue1, OwnActor()->m_iAttackSpeed, OwnActor()->m_iHp,
                       OwnActor()->m_iStMax, g_nSkillCapacity, g_iOwnServerValue, OwnActor()->m_iExpNext, g_iMoney);
        Receive(beyond);
        EXPECT_EQ(std::tuple(g_iStat1Total, g_iStateValue1, OwnActor()->m_iAttackSpeed, OwnActor()->m_iHp,
                             OwnActor()->m_iStMax, g_nSkillCapacity, g_iOwnServerValue, OwnActor()->m_iExpNext,
                             g_iMoney),
                  before);
        // If a message let in more than the way back accepts, the client would refuse each answer
        // and be stuck in the wait.
        ASSERT_TRUE(changeMap()) << within.U32At(0);
    }
}

// The server may show the own character as it shows any player: that changes its looks and its HP, but the values
// that only the own messages carry stay, it never turns into a figure of another kind, and it never leaves the view.
TEST_F(Flow, AnAppearanceOfTheOwnIdKeepsTheOwnCharacter)
{
    GoToWorld();
    Actor& own = *OwnActor();
    // These are the values that an appearance does not carry, set to numbers that can be
    // recognised at the end.
    own.m_iMp = 12;
    own.m_iMpMax = 40;
    own.m_iExp = 300;
    own.m_iExpNext = 900;
    const int speed = own.m_iAttackSpeed;

    const auto ownAppears = [](int attackSpeed, int hp)
    {
        return sample::PlayerAppears({.id = sample::OWN_ID, .at = sample::StartPoint(0), .hp = hp, .maxHp = hp})
            .U16(38, attackSpeed);
    };
    Receive(sample::Leaves(sample::OWN_ID));
    RunFrames(60);
    // The same object must still be there, not a new one under the same id.
    ASSERT_EQ(FindActor(sample::OWN_ID), &own);
    // None of the next four may take effect: two are of another kind, one has too much HP and one
    // too high an attack speed.
    Receive(sample::MonsterAppears({.id = sample::OWN_ID, .hp = 7, .maxHp = 7}));
    Receive(sample::NpcAppears({.id = sample::OWN_ID}));
    Receive(ownAppears(speed, MAX_OWN_GAUGE + 1));
    Receive(ownAppears(MAX_OWN_ATTACK_SPEED + 1, 50));
    ChangeMapWithSilentServer();
    Receive(sample::ReenterWorld(g_iZone, sample::StartPoint(1)));
    RunFrames();
    ASSERT_EQ(g_iClientScreen, SCREEN_IN_WORLD);
    // Looked up anew, as the map change may have put the own character elsewhere.
    Actor& back = *OwnActor();
    const int zone = back.m_iZone;
    EXPECT_EQ(back.m_iKind, ACTOR_KIND_PLAYER);
    EXPECT_EQ(back.m_iAttackSpeed, speed);

    // Now both values are within their limits, so the looks, the HP and the byte for being dead
    // must be taken over.
    Receive(ownAppears(MAX_OWN_ATTACK_SPEED, 80).U8(6, 1));
    EXPECT_TRUE(back.m_bDead);
    EXPECT_EQ(back.m_iAttackSpeed, MAX_OWN_ATTACK_SPEED);
    EXPECT_EQ(std::tuple(back.m_iHp, back.m_iMp, back.m_iMpMax, back.m_iExp, back.m_iExpNext, back.m_iZone),
              std::tuple(80, 12, 40, 300, 900, zone));
}

TEST_F(Flow, ALogoutWithdrawsBeforeItHangsUpAndTheChosenSkillLevelsComeBack)
{
    GoToWorld();
    g_aiSkillLevel[4] = 3;
    // Each of the two panels stands for something another player is waiting on, so each must be
    // answered before the connection goes.
    OpenPanel(CnltTradeLeft);
    OpenPanel(CnltInvitePtBattle);
    g_iClientScreen = SCREEN_LOGOUT;
    RunFrames();
    const auto farewell = Sent();
    ASSERT_EQ(farewell.size(), 2);
    EXPECT_EQ(farewell[0].U32At(4), sample::TRADE_CANCEL);
    EXPECT_EQ(farewell[1].U32At(4), sample::BATTLE_ANSWER);
    // Zero declines the battle.
    EXPECT_EQ(farewell[1].U16At(10), 0);
    EXPECT_FALSE(IsPanelOpen(CnltErrorMessage));

    EXPECT_EQ(RunUntilScreen(SCREEN_SERVER_RECONNECT), 81);
    EXPECT_GE(RunUntil([] { return g_iClientScreen == SCREEN_CHAR_SELECT; }, 20, SLOW_FRAME_MS), 0);
    // Cleared so that the level 3 below can only come from the settings saved at the logout.
    g_aiSkillLevel = {};
    LoadWithSilentServer();
    EXPECT_EQ(g_aiSkillLevel[4], 3);
}

TEST_F(Flow, AMapChangeBeforeTheLogoutsFrameDoesNotUndoIt)
{
    GoToWorld();
    g_iClientScreen = SCREEN_LOGOUT;
    // Arrives after the logout was chosen but before a frame has dealt with it. It must not put a
    // loading screen in its place.
    Receive(sample::ChangeMap(sample::ZoneNumber(1)));
    EXPECT_GE(RunUntilScreen(SCREEN_SERVER_RECONNECT), 0);
    EXPECT_FALSE(g_bWorldEntered);
}

enum class WayOut
{
    ServerHangsUp,
    ServerHangsUpInAMapChange,
    MapChangeTimesOut,
    MapChangeToAMissingZone,
};

void PrintTo(WayOut way, std::ostream* out)
{
    // Indexed by the enumerator's value, so the order must be the same as in WayOut.
    constexpr const char* NAMES[] = {"HangUp", "HangUpInAMapChange", "TimeOut", "MissingZone"};
    *out << NAMES[static_cast<int>(way)];
}

class WaysOut : public Flow, public testing::WithParamInterface<WayOut>
{
};

TEST_P(WaysOut, SaveTheCharactersSettingsAndThePanelLayout)
{
    GoToWorld();
    g_aiSkillLevel[0] = 7;
    g_aPanelState[CnltItem].m_iX = 123;
    switch (GetParam())
    {
    // Hangs up just as the next case does, but with a map change already waiting.
    case WayOut::ServerHangsUpInAMapChange: ChangeMapWithSilentServer(); [[fallthrough]];
    case WayOut::ServerHangsUp: server.Disconnect(); break;
    case WayOut::MapChangeTimesOut:
        ChangeMapWithSilentServer();
        // The limit is already reached, so the next frames end the wait.
        g_iWorldWaitFrames = 3600;
        break;
    case WayOut::MapChangeToAMissingZone: Receive(sample::ChangeMap(127)); break;
    }
    RunFrames(2);

    // Read from the file and not from the globals, which would hold these values even if nothing
    // had been saved.
    const std::string settings = ReadText(folder.SettingsFile());
    EXPECT_NE(settings.find("SkillLevel1=7"), std::string::npos) << settings;
    EXPECT_NE(settings.find("CnltItemX=123"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(OfTheWorld, WaysOut,
                         testing::Values(WayOut::ServerHangsUp, WayOut::ServerHangsUpInAMapChange,
                                         WayOut::MapChangeTimesOut, WayOut::MapChangeToAMissingZone));

} // namespace

// The wait for a new character has a Cancel that works for as long as the server has not answered; an answer that has
// come wins over the button.
TEST_F(Flow, TheWaitForANewCharacterCanBeCancelledUntilItIsAnswered)
{
    constexpr Point CANCEL{478, 514};
    AskToCreate();
    // Some frames without an answer, so that the button is pressed in the midst of the wait.
    RunFrames(10);
    Click(CANCEL);
    EXPECT_EQ(g_iClientScreen, SCREEN_LOGIN_MESSAGE);
    RunFrames();
    EXPECT_FALSE(server.Client());

    Press(Key::Enter);
    AskToCreate();
    // The answer is on its way before the click, and no frame has been run between them.
    Say(Message(35).U8(4, 2));
    Click(CANCEL);
    RunFrames();
    EXPECT_TRUE(Shows(SCREEN_CREATE_MESSAGE, 160));

    AskToCreate();
    Say(Message(35).U8(4, 0));
    Click(CANCEL);
    RunFrames();
    EXPECT_EQ(g_iClientScreen, SCREEN_CHAR_LIST_WAIT) << "the character was made";
    // Cancelling would have hung up. As the character exists, the connection must stay for the new
    // list.
    EXPECT_TRUE(server.Client());
}
