// Non-blocking TCP over IPv4. What happens on the one watched socket arrives through the message queue.
#pragma once

#include "platform/messages.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Sockets are numbered from 1 and a number is never used twice, so a late message cannot be taken for a new socket's.
constexpr int NO_SOCKET = 0;

// The client's error codes. The layer also reports others of the same range, which only have a text.
enum SocketError : int
{
    SOCKET_OK = 0,
    SOCKET_INVALID_ARGUMENT = 10022,
    SOCKET_WOULD_BLOCK = 10035,
    SOCKET_NOT_A_SOCKET = 10038,
    SOCKET_MESSAGE_TOO_LONG = 10040,
    SOCKET_HOST_NOT_FOUND = 11001,
    SOCKET_HOST_TRY_AGAIN = 11002,
};

struct Transfer
{
    size_t bytes = 0;
    SocketError error = SOCKET_OK;
};

SocketError StartSockets();

// Also closes the socket.
void StopSockets();

// The IPv4 addresses of the machine's interfaces, dotted; nothing when the system does not tell.
std::optional<std::vector<std::string>> ListLocalAddresses();

// There is one socket at a time: this closes the one before. NO_SOCKET on failure.
int OpenSocket();

// From here on the socket's events arrive as messages of that type: Connected or ConnectFailed, then Readable for as
// long as bytes wait, Writable after a send that was not taken whole, and Closed once, after the last byte was read.
bool WatchSocket(int socket, MessageType type);

// Starts connecting to a dotted address or a host name. Only looking a name up waits.
SocketError ConnectSocket(int socket, std::string_view host, u16 port);

// Small sends leave at once instead of being gathered.
void DisableSendDelay(int socket);

// No bytes and no error: the peer has closed.
Transfer ReceiveBytes(int socket, std::span<u8> buffer);

// May take only the first part of the bytes.
Transfer SendBytes(int socket, std::span<const u8> bytes);

// What was sent still arrives; what was not read is dropped.
void CloseSocket(int socket);

// For the message queue: the watched socket's event at this moment, without waiting.
std::optional<WindowMessage> PollSocketMessage();
