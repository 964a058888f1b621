#include "app/config.h"
#include "common/own_values.h"
#include "net/login.h"
#include "support/login_test.h"

#include <utility>

namespace
{

using namespace std::string_view_literals;
using sample::Bytes;
using sample::BytesOf;
using sample::Join;
using sample::Message;

const Bytes LOGIN_HELLO = BytesOf("\5\0\0\0ORVANE-LOGIN-GATE"sv);
const Bytes GAME_HELLO = BytesOf("\5\0\0\0ORVANE-GAME-GATE"sv);
const Bytes ACCOUNT_REQUEST = BytesOf("\6\0\0\0WHOAREYOU?"sv);

using Connection = LoginTest;

// The parameter is how many bytes arrive at a time.
class Handshake : public LoginTest, public testing::WithParamInterface<size_t>
{
protected:
    // Frames the messages first and cuts the wire bytes afterwards, pumping after each piece, so
    // that with a parameter of 1 the client has to assemble a frame byte by byte.
    void Trickle(const Bytes& messages, std::string_view key)
    {
        const Bytes wire = sample::Frame(messages, key);
        for (size_t offset = 0; offset < wire.size(); offset += GetParam())
        {
            ASSERT_TRUE(server.Client());
            server.Client()->SendRaw(wire.Slice(offset, GetParam()));
            Pump();
        }
    }

    // The greeting is answered with the three version bytes, here 3, 0 and 7. The account request
    // is answered with a 20-byte name, which this login fills without a closing zero, and a
    // password padded with zeros to 10 bytes.
    void ExpectAnswers(const Bytes& hello, std::string_view key)
    {
        Trickle(hello, key);
        EXPECT_EQ(Sent(), std::vector<Bytes>{BytesOf("\5\0\0\0ORVANECLIENT\3\0\7"sv)});
        Trickle(ACCOUNT_REQUEST, key);
        EXPECT_EQ(Sent(), std::vector<Bytes>{BytesOf("\7\0\0\0twenty-letter-loginssecret\0\0\0\0"sv)});
    }
};

TEST_P(Handshake, IsAnsweredByteForByteOnBothLinks)
{
    server.silent = true;
    SubmitLogin("twenty-letter-logins", "secret");
    g_byClientVersion1 = 3;
    g_byClientVersion2 = 0;
    g_byClientVersion3 = 7;
    ExpectAnswers(LOGIN_HELLO, "Lumen");

    const int gamePort = 1; // nobody listens there
    // One server at offset 4, then its entry of 72 bytes: name at 5, address at 37, port at 69 and
    // number at 73. The name fills its 32 bytes, so it has no closing zero to stop at.
    Trickle(Message(16).U8(4, 1).Text(5, std::string(32, 'N')).Text(37, "127.0.0.1").U16(69, gamePort).U32(73, -5),
            "Lumen");
    RunFrames();
    ASSERT_EQ(g_iClientScreen, SCREEN_SERVER_LIST);
    EXPECT_FALSE(server.Client());
    EXPECT_EQ(ChosenServer().name.View(), std::string(32, 'N'));
    EXPECT_EQ(ChosenServer().port, gamePort);
    EXPECT_EQ(ChosenServer().number, -5);

    Click({480, 514});
    ConnectToSilentGameServer();
    g_szAccount = "twenty-letter-logins";
    g_szPassword = "secret";
    ExpectAnswers(GAME_HELLO, "Orvane");
    // On this link type 16 has no body and lets the client go on, which it does by sending type 33
    // (hex 21).
    Trickle(Message(16), "Orvane");
    RunFrames(2);
    EXPECT_EQ(Sent(), std::vector<Bytes>{BytesOf("\x21\0\0\0"sv)});
}

INSTANTIATE_TEST_SUITE_P(Reads, Handshake, testing::Values(1, 1000));

TEST_F(Connection, TheLoginLinkClosesOnAStrangerAndStepsOverWhatItCannotRead)
{
    // A type 3 is stepped over, so the greeting behind it still gets its one answer, whereas
    // nothing behind the type 2 is answered. Messages cut short leave the link open; the server
    // list ends one byte before its 72-byte entry would.
    const struct
    {
        const char* what;
        Bytes messages;
        bool closes;
        size_t answers;
    } CASES[] = {
        {"another greeting", BytesOf("\5\0\0\0ORVANE-LOGIN-GATF"sv), true, 0},
        {"another account tag", BytesOf("\6\0\0\0WHOAREYOU\0"sv), true, 0},
        {"a disconnect", Join({Message(2), LOGIN_HELLO}), true, 0},
        {"an empty frame", {}, true, 0},
        {"an unknown type first", Join({Message(3), LOGIN_HELLO}), false, 1},
        {"a greeting cut short", LOGIN_HELLO.Slice(0, 20), false, 0},
        {"a server list cut short", Message(16, 5 + 71).U8(4, 1), false, 0},
    };
    server.silent = true;
    for (const auto& [what, messages, closes, answers] : CASES)
    {
        SCOPED_TRACE(what);
        SubmitLogin();
        Say(messages);
        EXPECT_EQ(Sent().size(), answers);
        EXPECT_EQ(g_iReplyStatus, REPLY_NONE);
        EXPECT_EQ(!server.Client(), closes);
        RunFrames();
        Click(BOX_BUTTON);
    }
}

TEST_F(Connection, ACancelledLoginNeverSendsThePassword)
{
    server.silent = true;
    SubmitLogin();
    Click(BOX_BUTTON);
    EXPECT_FALSE(server.Client()) << "cancelled before the server spoke";

    SubmitLogin();
    Say(ACCOUNT_REQUEST);
    // The answer with the password must be waiting in the queue here, or the cancel would have
    // nothing to discard.
    ASSERT_GT(g_nSendQueueBytes, 0);
    Click(BOX_BUTTON);
    EXPECT_TRUE(Sent().empty());

    ConnectToSilentGameServer();
    Say(ACCOUNT_REQUEST);
    Click(BOX_BUTTON);
    EXPECT_FALSE(server.Client());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(Connection, ANewOneInheritsNothingFromTheOld)
{
    GoToCharacterSelect();
    const int oldSocket = g_hSocket;
    // Leaves an unfinished frame, a queued message and a raised notice flag behind, none of which
    // may reach the new connection.
    server.Client()->SendRaw({0xF0, 0xFF, 0x00});
    Pump();
    QueueMessage(GC_CHARACTER_LIST_REQUEST);
    g_bDisconnectNoticeShown = true;

    ASSERT_TRUE(ConnectGameServer());
    // A late event that names the old socket must not close the new one.
    Post({.type = MessageType::GameSocket, .socket = oldSocket, .socketEvent = SocketEvent::Closed});
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].U32At(0), sample::HELLO);
    EXPECT_FALSE(g_bDisconnectNoticeShown);
}

TEST_F(Connection, OnlyALoginServerWithAnAddressIsDrawn)
{
    GoToLogin();
    g_aszLoginServerIp = {"", "", "localhost"};
    g_aiLoginServerPort = {0, 0, g_aiLoginServerPort[0]};
    // Drawing blindly from three slots would find the one with an address twenty times running
    // with a chance of 1 in 3 to the 20th.
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        ASSERT_TRUE(ConnectLoginServer());
        Pump();
        ASSERT_EQ(g_iConnectionState, CONN_ESTABLISHED);
    }
}

TEST_F(Connection, AGameErrorKeepsItsOwnTextOverTheUsualOne)
{
    GoToLogin();
    // Each row is message type, panel text and reply status: type 15 puts text 186 in the panel
    // and shows message 141 + 3 = 144. The type 16 sent right behind must not turn the error into
    // a success.
    const std::array<int, 3> ERRORS[] = {{15, 186, 3}, {17, 189, 4}, {18, 187, 5}, {19, 194, 6}, {20, 190, 7},
                                         {21, 191, 7}, {22, 193, 8}, {23, 199, 9}, {24, 196, 7}, {25, 198, 7}};
    for (const auto [type, panelText, status] : ERRORS)
    {
        ConnectToSilentGameServer();
        Say(Join({Message(type), Message(16)}));
        EXPECT_FALSE(server.Client());
        EXPECT_EQ(g_szErrorPanelText.View(), MessageText(panelText));
        RunFrames();
        EXPECT_TRUE(Shows(SCREEN_LOGIN_MESSAGE, 141 + status)) << type;
    }
}

TEST_F(Connection, TheGameLinkDropsTheRestOfAReadThatItCannotFollow)
{
    GoToCharacterSelect();
    g_iReplyStatus = REPLY_NONE;
    // Unlike the login link, this one does not go on behind an unknown type: the 38 after the 77
    // is dropped too. The empty frame, which closes the login link, leaves this one open.
    for (const Bytes& messages :
         {Join({Message(77), Message(38)}), Message(30, 279), Message(35), Bytes{38, 0, 0}, Bytes()})
    {
        Say(messages);
        EXPECT_EQ(g_iReplyStatus, REPLY_NONE);
        EXPECT_EQ(g_iConnectionState, CONN_ESTABLISHED);
    }
    EXPECT_EQ(g_aCharacterSlot[0].name.View(), "Aldric");
}

TEST_F(Connection, NothingOfALongBurstIsLost)
{
    GoToWorld();
    constexpr int PINGS = 3000;
    Bytes wire;
    for (int i = 1; i <= PINGS; ++i)
        wire.Append(sample::Frame(sample::Batch(Join({sample::Money(i), Message(200), Bytes(40)})), "Orvane"));
    ASSERT_GT(wire.size(), 2 * 0xFFFF);

    server.Client()->SendRaw(wire);
    for (int round = 0; round < 100 && g_iMoney != PINGS; ++round)
        Pump();
    // The answers take 4 * 3000 = 12000 bytes, which fits under the queue's limit of 16383, so
    // none is refused.
    EXPECT_EQ(g_nSendQueueBytes, 4 * PINGS) << "one answer to each ping";
}

TEST_F(Connection, WhatAFullSocketDoesNotTakeFollowsInOrder)
{
    GoToCharacterSelect();
    server.silent = true;

    // Nobody reads meanwhile, so the socket fills up in the middle of a frame.
    u32 queued = 0;
    while (g_nSendQueueBytes == 0)
    {
        // The queue is empty at the start of each round, and 167 messages of 97 bytes make 16199,
        // so none is refused and the numbers at offset 4 have no gaps.
        for (int i = 0; i < 167; ++i)
            QueueMessage(Message(sample::CREATE_CHARACTER, 97).U32(4, queued++));
        FlushSendQueue();
    }

    u32 arrived = 0;
    for (int round = 0; round < 10'000 && arrived < queued; ++round)
    {
        for (const Bytes& message : Sent())
            ASSERT_EQ(message.U32At(4), arrived++);
    }
    EXPECT_EQ(arrived, queued);
}

TEST_F(Connection, TheQueueHoldsItsLimitAndLeavesAfter200Ms)
{
    GoToCharacterSelect();
    FlushSendQueue();
    // A ping takes 4 bytes: 16380 + 4 would be 16384, one over the limit, so it is refused whole.
    // Three bytes still fit exactly. The queue stays put at 200 ms and leaves with the next
    // millisecond.
    QueueMessage(Bytes(16380));
    QueueMessage(GC_PING);
    EXPECT_EQ(g_nSendQueueBytes, 16380);
    QueueMessage(Bytes(3));
    EXPECT_EQ(g_nSendQueueBytes, 16383);

    server.silent = true;
    RunFrames(1, 200);
    EXPECT_EQ(g_nSendQueueBytes, 16383);
    RunFrames(1, 1);
    EXPECT_EQ(g_nSendQueueBytes, 0);
}

TEST_F(Connection, ASilentServerIsPingedAndGivenUpAfterAMinute)
{
    GoToCharacterSelect();
    server.silent = true;
    ResetKeepAlive();

    std::vector<int> pingFrames;
    int frame = 0;
    while (g_hSocket != NO_SOCKET && ++frame < 4000)
    {
        TickServerIdleWatchdog();
        if (std::exchange(g_nSendQueueBytes, 0) > 0)
            pingFrames.push_back(frame);
    }
    // At 60 ticks a second the minute ends with tick 3600, and the next tick closes the socket.
    // The pings come at 301 and then at every multiple of 60 from 360 to 3600, which makes 1 + 55
    // = 56.
    EXPECT_EQ(frame, 3601);
    EXPECT_EQ(pingFrames.size(), 56);
    pingFrames.resize(3);
    EXPECT_EQ(pingFrames, (std::vector{301, 360, 420}));
    RunFrames();
    EXPECT_TRUE(Shows(SCREEN_LOGIN_MESSAGE, 747));
}

} // namespace
