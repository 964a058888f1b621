// The one connection, first to a login server and then to a game server, with its send queue and its keep-alive.
#pragma once

#include "net/protocol.h"
#include "platform/socket.h"

#include <span>
#include <string_view>

enum ConnectionState
{
    CONN_NONE,
    CONN_CONNECTING,
    CONN_ESTABLISHED, // the server has sent something
    CONN_CLOSED,
};

inline int g_hSocket = NO_SOCKET;
inline ConnectionState g_iConnectionState = CONN_NONE;

// The game server has accepted the account on this connection.
inline bool g_bLoggedIn = false;

// Bytes that wait for the next flush.
inline int g_nSendQueueBytes = 0;

// g_dwFrameTime of the last flush.
inline u32 g_dwLastSendTime = 0;

// Frames since the server was last heard, and whether a ping is unanswered.
inline int g_iIdleFrames = 0;
inline bool g_bPingPending = false;

// A ping goes out once more frames than this have been idle.
constexpr int IDLE_FRAMES_BEFORE_PING = 300;

// Both log their failure.
bool InitWinsock();
bool GetLocalAddresses();

// Sends what is queued and closes the connection.
void ShutdownWinsock();

// True when the connection is under way; else g_szMessageBoxText says why not. Nothing of the previous connection
// carries over.
bool ConnectLoginServer();
bool ConnectGameServer();

void OnLoginSocketEvent(int socket, SocketEvent event);
void OnGameSocketEvent(int socket, SocketEvent event);

// Both do nothing without a socket. The game connection sends what is queued first, unless it is still logging in;
// except in a logout, its end saves the world's settings and opens the error panel.
void CloseLoginConnection();
void CloseGameConnection();

// With that reason in the error panel, in place of the usual text.
void CloseGameConnectionBecause(std::string_view reason);

// The message is copied, or dropped when the queue is full.
void QueueMessage(std::span<const u8> message);

// A message that is only its type, or its type and one byte.
void QueueMessage(u32 type);
void QueueMessage(u32 type, int byte);

// Sends the queue as one frame. What the socket does not take now follows later, in order. A socket that takes
// nothing, or that fails once the server has been silent for a minute, drops the connection (CONN_CLOSED) with all
// that is queued or unsent.
void FlushSendQueue();

// Before each frame, with g_dwFrameTime set: flushes the queue when the last flush is more than 200 ms old.
void FlushSendQueueWhenDue();

void SendPing();

// The server was heard: clears g_iIdleFrames and g_bPingPending.
void ResetKeepAlive();

// Counts one idle frame; pings a silent server and gives it up after a minute.
void TickServerIdleWatchdog();

std::string_view GetWsaErrorText(int error);
