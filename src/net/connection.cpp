/*
 * Drives one socket from connect to close and moves bytes between it and the message handlers. A
 * socket event passes OnSocketEvent to the receive function of its link, which decodes what was
 * read and hands the messages on; answers collect in g_pSendQueue until a flush turns them into
 * one frame. The tail of a half-sent frame stays in g_pFrameBuffer, with g_unsent pointing at it,
 * and must leave before another frame is encoded. Each way of ending a connection comes down to
 * DropSocket, which clears the send state along with the handle.
 */
#include "net/connection.h"

#include "app/config.h"
#include "app/flow/flow.h"
#include "app/quit.h"
#include "common/byte_writer.h"
#include "common/error_log.h"
#include "common/format.h"
#include "common/message_text.h"
#include "common/random.h"
#include "net/debug_lines.h"
#include "net/frame.h"
#include "net/login.h"
#include "ui/panel_manager.h"

namespace
{
constexpr int TEXT_NO_SOCKET = 181;
constexpr int TEXT_CANNOT_WATCH_SOCKET = 182;
constexpr int TEXT_CONNECT_ERROR = 183;
constexpr int TEXT_MESSAGE_TOO_LONG = 184;
constexpr int TEXT_RECEIVE_ERROR = 185;
constexpr int TEXT_SEND_QUEUE_FULL = 203;
constexpr int TEXT_SEND_ERROR = 204;
constexpr int TEXT_NOTHING_SENT = 205;
constexpr int TEXT_SOCKETS_FAILED = 207;
constexpr int TEXT_DISCONNECTED = 747;

// Below 0xFFFF, so that a full queue still fits the 16-bit size in the frame header.
constexpr int SEND_QUEUE_CAPACITY = 16383;
constexpr u32 FLUSH_INTERVAL_MS = 200;
constexpr int PING_REPEAT_FRAMES = 60;
constexpr int IDLE_FRAMES_BEFORE_CLOSE = 3600;

// Chooses key and tag for sending only; the two receive functions name their key themselves.
bool g_bGameFraming = false;
FrameDecoder g_pRecvBuffer;
std::array<u8, SEND_QUEUE_CAPACITY> g_pSendQueue;
std::array<u8, FRAME_HEADER_SIZE + SEND_QUEUE_CAPACITY> g_pFrameBuffer;

// The end of the last frame, when the socket took only its beginning.
std::span<const u8> g_unsent;

Framing CurrentFraming()
{
    return g_bGameFraming ? Framing{g_Protocol.gameKey, 0x00} : Framing{g_Protocol.loginKey, 0xFF};
}

void DropSocket()
{
    CloseSocket(g_hSocket);
    g_hSocket = NO_SOCKET;
    g_iConnectionState = CONN_CLOSED;
    g_bLoggedIn = false;
    g_nSendQueueBytes = 0;
    // Otherwise the tail of the old frame would be the first thing the next connection sends.
    g_unsent = {};
}

// While logging in, the queue holds only answers of the handshake; a login that is given up must not send the password.
void CloseInGoodOrder()
{
    if (g_bLoggedIn)
        FlushSendQueue();
    DropSocket();
}

// Returns how many bytes the socket took. A failure is borne for as long as the server may merely be slow; after
// that, and whenever the socket takes nothing, the connection is dropped, and with it the queue and the unsent rest of
// the last frame: after a drop, nothing is queued, nothing is unsent and the count is 0.
size_t SendOrDropConnection(std::span<const u8> bytes)
{
    const Transfer sent = SendBytes(g_hSocket, bytes);
    // A socket that would block has not failed: the bytes stay where they are and are offered
    // again later.
    const bool failed = sent.error != SOCKET_OK && sent.error != SOCKET_WOULD_BLOCK;
    if ((failed && g_iIdleFrames > IDLE_FRAMES_BEFORE_CLOSE) || (sent.error == SOCKET_OK && sent.bytes == 0))
    {
        AddDebugLine(MessageText(failed ? TEXT_SEND_ERROR : TEXT_NOTHING_SENT));
        DropSocket();
    }
    return sent.bytes;
}

void SendRestOfFrame()
{
    if (g_unsent.empty())
        return;
    const size_t sent = SendOrDropConnection(g_unsent);
    // The count is taken before g_unsent is read again, because the call may have emptied it by
    // dropping the connection; the subspan is then 0 bytes into an empty span. With 1000 bytes
    // waiting and 600 taken, 400 remain.
    g_unsent = g_unsent.subspan(sent);
}

bool FailConnect(std::string_view reason)
{
    DropSocket();
    g_szMessageBoxText = reason;
    return false;
}

bool Connect(std::string_view host, u16 port, MessageType link)
{
    DropSocket();
    // Half a frame left by the previous connection would be read as the start of the first new
    // one, and every later frame boundary would be wrong.
    g_pRecvBuffer.Reset();
    g_bGameFraming = link == MessageType::GameSocket;
    g_bDisconnectNoticeShown = false;
    g_szErrorPanelText.Clear();

    g_hSocket = OpenSocket();
    if (g_hSocket == NO_SOCKET)
        return FailConnect(MessageText(TEXT_NO_SOCKET));
    // The watch is set up before the connect, so that the outcome of the connect can already
    // arrive as an event.
    if (!WatchSocket(g_hSocket, link))
        return FailConnect(MessageText(TEXT_CANNOT_WATCH_SOCKET));
    if (const SocketError error = ConnectSocket(g_hSocket, host, port))
        return FailConnect(Format(MessageText(TEXT_CONNECT_ERROR), GetWsaErrorText(error)));

    if (g_bGameFraming)
        DisableSendDelay(g_hSocket);
    // The Connected event does not change this state; only the first decoded payload does.
    g_iConnectionState = CONN_CONNECTING;
    return true;
}

// The first row when none has an address; connecting to it then fails.
int ChooseLoginServer()
{
    // Draws evenly among the rows that have an address. With addresses in rows 0, 2 and 3 only,
    // skip is 0, 1 or 2; a skip of 1 passes row 0 and returns row 2. Empty rows do not use up
    // skip, because the decrement is reached only for a filled row.
    const auto unused = std::ranges::count_if(g_aszLoginServerIp, [](const auto& address) { return address.Empty(); });
    int skip = RandomBelow(LOGIN_SERVER_COUNT - static_cast<int>(unused));
    for (int row = 0; row < LOGIN_SERVER_COUNT; ++row)
    {
        if (!g_aszLoginServerIp[row].Empty() && skip-- == 0)
            return row;
    }
    return 0;
}

void ShowDisconnectNotice(std::string_view reason)
{
    // Keeps OnGameConnectionEnded from replacing this reason with the usual text. The flag holds
    // until the next Connect.
    g_bDisconnectNoticeShown = true;
    g_szErrorPanelText = reason;
    OpenPanel(CnltErrorMessage);
}

void OnGameConnectionEnded()
{
    g_bWorldLoaded = false;
    if (g_iClientScreen == SCREEN_LOGOUT)
        return;
    SaveWorldSettings();
    if (!g_bDisconnectNoticeShown)
        ShowDisconnectNotice(MessageText(TEXT_DISCONNECTED));
}

// Each event is one read, so that a server that never pauses cannot keep the frames from running.
void ReceiveLoginServer()
{
    const Transfer read = ReceiveBytes(g_hSocket, g_pRecvBuffer.Room());
    if (read.error == SOCKET_WOULD_BLOCK)
        return;
    // Room is never empty, so zero bytes mean that the server has closed or the read has failed,
    // not that there was no space.
    if (read.bytes == 0)
        return CloseLoginConnection();

    const auto stream = g_pRecvBuffer.Decode(read.bytes, g_Protocol.loginKey);
    if (stream && !stream->empty())
    {
        // Set before the messages are handled, since a handler may close the connection and its
        // CONN_CLOSED has to stand.
        g_iConnectionState = CONN_ESTABLISHED;
        HandleLoginMessages(*stream);
    }
    else if (!g_pRecvBuffer.HoldsPartOfFrame())
    {
        // Reached when the read completed nothing but frames without payload. While part of a
        // frame is held, the link stays open for the rest.
        CloseLoginConnection();
    }
}

// Leaves the connection open whatever the error. The too-long error is shown outside debug mode as
// well, the others only within it.
void ReportReceiveError(SocketError error)
{
    if (error == SOCKET_MESSAGE_TOO_LONG)
        AddChatLine(Format(MessageText(TEXT_MESSAGE_TOO_LONG), GetWsaErrorText(error)), CHAT_COLOR_DEBUG);
    else if (error != SOCKET_WOULD_BLOCK)
        AddDebugLine(Format(MessageText(TEXT_RECEIVE_ERROR), GetWsaErrorText(error)));
}

void ReceiveGameServer()
{
    const Transfer read = ReceiveBytes(g_hSocket, g_pRecvBuffer.Room());
    if (read.error != SOCKET_OK)
        return ReportReceiveError(read.error);
    if (read.bytes == 0)
        return CloseGameConnection();

    if (const auto stream = g_pRecvBuffer.Decode(read.bytes, g_Protocol.gameKey); stream && !stream->empty())
    {
        g_iConnectionState = CONN_ESTABLISHED;
        HandleGameMessages(*stream);
    }
}

void OnLoginSocketClose()
{
    DropSocket();
}

void OnGameSocketClose()
{
    // No flush here, unlike CloseGameConnection: the socket has already ended, or never connected.
    DropSocket();
    OnGameConnectionEnded();
}

void OnSocketEvent(int socket, SocketEvent event, void (*receive)(), void (*onClose)())
{
    // Events can still arrive for a socket that has since been dropped or replaced. After a drop
    // g_hSocket is itself NO_SOCKET, so equality alone would let such an event through.
    if (socket != g_hSocket || socket == NO_SOCKET)
        return;
    switch (event)
    {
    case SocketEvent::Connected: break;
    case SocketEvent::Readable: receive(); break;
    // Only the started frame goes on here; the queue waits for its flush.
    case SocketEvent::Writable: SendRestOfFrame(); break;
    case SocketEvent::ConnectFailed:
    case SocketEvent::Closed: onClose(); break;
    }
}
} // namespace

bool InitWinsock()
{
    const SocketError error = StartSockets();
    if (error != SOCKET_OK)
        WriteErrorLog(Format(MessageText(TEXT_SOCKETS_FAILED), int{error}, GetWsaErrorText(error)));
    return error == SOCKET_OK;
}

bool GetLocalAddresses()
{
    const bool listed = ListLocalAddresses().has_value();
    if (!listed)
        WriteErrorLog("Gethostbyname Error");
    return listed;
}

void ShutdownWinsock()
{
    CloseInGoodOrder();
    StopSockets();
}

bool ConnectLoginServer()
{
    const int row = ChooseLoginServer();
    return Connect(g_aszLoginServerIp[row], g_aiLoginServerPort[row], MessageType::LoginSocket);
}

bool ConnectGameServer()
{
    return Connect(ChosenServer().address, ChosenServer().port, MessageType::GameSocket);
}

void OnLoginSocketEvent(int socket, SocketEvent event)
{
    OnSocketEvent(socket, event, ReceiveLoginServer, OnLoginSocketClose);
}

void OnGameSocketEvent(int socket, SocketEvent event)
{
    OnSocketEvent(socket, event, ReceiveGameServer, OnGameSocketClose);
}

void CloseLoginConnection()
{
    if (g_hSocket != NO_SOCKET)
        DropSocket();
}

void CloseGameConnection()
{
    // Makes a second close do nothing, so that the settings are not saved and the notice is not
    // opened twice for one connection.
    if (g_hSocket == NO_SOCKET)
        return;
    CloseInGoodOrder();
    OnGameConnectionEnded();
}

void CloseGameConnectionBecause(std::string_view reason)
{
    // Before the close, which would otherwise put up the usual text.
    ShowDisconnectNotice(reason);
    CloseGameConnection();
}

void QueueMessage(std::span<const u8> message)
{
    // A message is queued whole or not at all. With 16380 bytes waiting, 3 more fit and 4 do not.
    if (g_nSendQueueBytes + std::ssize(message) > SEND_QUEUE_CAPACITY)
        return AddDebugLine(MessageText(TEXT_SEND_QUEUE_FULL));
    std::ranges::copy(message, g_pSendQueue.begin() + g_nSendQueueBytes);
    g_nSendQueueBytes += static_cast<int>(message.size());
}

void QueueMessage(u32 type)
{
    std::array<u8, 4> message;
    QueueMessage(ByteWriter(message).U32(type).Written());
}

void QueueMessage(u32 type, int byte)
{
    std::array<u8, 5> message;
    QueueMessage(ByteWriter(message).U32(type).U8(byte).Written());
}

void FlushSendQueue()
{
    // Set even when nothing can be sent, which spaces the attempts on a blocked socket by the same
    // interval.
    g_dwLastSendTime = g_dwFrameTime;
    SendRestOfFrame();
    // While a tail waits, the queue keeps growing instead: a new frame would overwrite the tail in
    // g_pFrameBuffer.
    if (g_nSendQueueBytes == 0 || !g_unsent.empty())
        return;

    const auto salt = static_cast<u8>(RandomBelow(256));
    const auto frame =
        EncodeFrame(g_pFrameBuffer, std::span(g_pSendQueue).first(g_nSendQueueBytes), CurrentFraming(), salt);
    if (const size_t sent = SendOrDropConnection(frame); sent > 0)
    {
        // The whole queue is in the frame now, so it can be emptied even after a partial send. 100
        // queued bytes make a frame of 104; if 60 are taken, g_unsent holds 44. If none are taken
        // and the connection lives, the queue stays and is encoded afresh next time.
        g_unsent = frame.subspan(sent);
        g_nSendQueueBytes = 0;
    }
}

void FlushSendQueueWhenDue()
{
    // Had the clock gone back, the unsigned difference below would wrap to a huge value; the
    // interval starts anew instead.
    if (g_dwFrameTime < g_dwLastSendTime)
        g_dwLastSendTime = g_dwFrameTime;
    else if (g_dwFrameTime - g_dwLastSendTime > FLUSH_INTERVAL_MS)
        FlushSendQueue();
}

void SendPing()
{
    // No ping is marked pending on these screens, so a silence that begins during a load does not
    // close the connection there.
    if (g_iClientScreen == SCREEN_WORLD_LOAD || g_iClientScreen == SCREEN_WORLD_RELOAD)
        return;
    QueueMessage(GC_PING);
    g_bPingPending = true;
}

void ResetKeepAlive()
{
    g_iIdleFrames = 0;
    g_bPingPending = false;
}

void TickServerIdleWatchdog()
{
    // In a lasting silence the first ping goes out at frame 301, repeats at 360, 420 and so on to
    // 3600, and frame 3601 closes the connection. The close needs a pending ping.
    ++g_iIdleFrames;
    if (g_bPingPending && g_iIdleFrames > IDLE_FRAMES_BEFORE_CLOSE)
        CloseGameConnection();
    else if (g_iIdleFrames > IDLE_FRAMES_BEFORE_PING && (!g_bPingPending || g_iIdleFrames % PING_REPEAT_FRAMES == 0))
        SendPing();
}
