/*
 * Exercises the socket layer against a local listener. SetUp opens one watched socket, Connect
 * joins it to the listener and keeps the accepted end as the peer, and NextEvent waits for that
 * socket's events in the window message queue. The tests then send, close, reset or refuse from
 * the far side.
 */
#include "platform/socket.h"

#include "sample/server/link.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{

using enum SocketEvent;

class Sockets : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(StartSockets(), SOCKET_OK);
        socket = OpenSocket();
        ASSERT_TRUE(WatchSocket(socket, MessageType::GameSocket));
    }

    void TearDown() override { StopSockets(); }

    void Connect()
    {
        ASSERT_EQ(ConnectSocket(socket, "localhost", static_cast<u16>(listener.Port())), SOCKET_OK);
        // Taking Connected off the queue here lets a test's next NextEvent report what follows the
        // connection.
        ASSERT_EQ(NextEvent(), Connected);
        peer = listener.Accept("key");
    }

    // Sleeps as the message loop does.
    static SocketEvent NextEvent()
    {
        for (;;)
        {
            WaitForWindowMessage();
            if (const auto message = PollWindowMessage(); message && message->type == MessageType::GameSocket)
                return message->socketEvent;
        }
    }

    sample::Listener listener;
    std::unique_ptr<sample::Link> peer;
    int socket = NO_SOCKET;
    std::array<u8, 16> buffer{};
};

TEST_F(Sockets, BytesWakeTheSleepingLoopAndAreReadBeforeTheCloseIsToldOnce)
{
    Connect();
    std::jthread late(
        [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            peer->SendRaw(sample::Bytes(20));
            peer.reset();
        });

    // The 20 bytes exceed the 16-byte buffer, so the 4 left over must raise a second Readable
    // before Closed.
    for (const size_t expected : {16, 4})
    {
        ASSERT_EQ(NextEvent(), Readable);
        EXPECT_EQ(ReceiveBytes(socket, buffer).bytes, expected);
    }
    EXPECT_EQ(NextEvent(), Closed);
    EXPECT_FALSE(PollSocketMessage());
}

TEST_F(Sockets, SendingToAPeerThatResetIsAnErrorAndNoSignal)
{
    Connect();
    peer->ResetOnClose();
    peer.reset();
    EXPECT_EQ(NextEvent(), Closed);
    EXPECT_NE(SendBytes(socket, buffer).error, SOCKET_OK);
}

TEST_F(Sockets, ARefusalIsReportedAndAnOldNumberReachesNoNewSocket)
{
    listener.Stop();
    // A refusal may come back from the call itself or later as an event, and either passes.
    if (ConnectSocket(socket, "127.0.0.1", static_cast<u16>(listener.Port())) == SOCKET_OK)
    {
        EXPECT_EQ(NextEvent(), ConnectFailed);
    }
    EXPECT_NE(OpenSocket(), socket);
    EXPECT_EQ(SendBytes(socket, buffer).error, SOCKET_NOT_A_SOCKET);
}

} // namespace
