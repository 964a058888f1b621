/*
 * Runs one nonblocking IPv4 TCP socket at a time and reports what happens on it as window
 * messages. A Waker thread sleeps in epoll and only wakes the message loop; PollSocketMessage then
 * asks the socket itself what is new and moves its stage on. Messages need StartSockets,
 * OpenSocket, WatchSocket and a ConnectSocket that succeeded, in that order, except that the last
 * two may be swapped. g_socket has no lock, so the calls belong on one thread.
 */
#include "platform/socket.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <thread>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace
{
struct ErrorCode
{
    int system;
    int client;
};

constexpr ErrorCode ERROR_CODES[] = {
    {EINTR, 10004},        {EBADF, 10009},        {EACCES, 10013},        {EPERM, 10013},     {EFAULT, 10014},
    {EINVAL, 10022},       {EMFILE, 10024},       {ENFILE, 10024},        {EAGAIN, 10035},    {EINPROGRESS, 10036},
    {EALREADY, 10037},     {ENOTSOCK, 10038},     {EDESTADDRREQ, 10039},  {EMSGSIZE, 10040},  {EPROTONOSUPPORT, 10043},
    {EAFNOSUPPORT, 10047}, {EADDRINUSE, 10048},   {EADDRNOTAVAIL, 10049}, {ENETDOWN, 10050},  {ENETUNREACH, 10051},
    {ENETRESET, 10052},    {ECONNABORTED, 10053}, {ECONNRESET, 10054},    {ENOBUFS, 10055},   {ENOMEM, 10055},
    {EISCONN, 10056},      {ENOTCONN, 10057},     {EPIPE, 10058},         {ETIMEDOUT, 10060}, {ECONNREFUSED, 10061},
    {EHOSTDOWN, 10064},    {EHOSTUNREACH, 10065},
};

// Reads errno, so nothing that may change it can come between the failed call and this one. An
// error without a row becomes SOCKET_INVALID_ARGUMENT.
SocketError LastError()
{
    const auto* code = std::ranges::find(ERROR_CODES, errno, &ErrorCode::system);
    return code == std::end(ERROR_CODES) ? SOCKET_INVALID_ARGUMENT : SocketError{code->client};
}

// Wakes the sleeping message loop whenever something happens on a watched descriptor. What happened is found out by
// the loop itself, so the thread shares no state with it.
class Waker
{
public:
    ~Waker() { Stop(); }

    bool Start()
    {
        m_events = epoll_create1(EPOLL_CLOEXEC);
        m_stop = eventfd(0, EFD_CLOEXEC);
        if (!Add(m_stop, EPOLLIN))
            return false;
        m_thread = std::thread([this] { Run(); });
        return true;
    }

    void Stop()
    {
        if (m_thread.joinable())
        {
            // The write makes m_stop readable and so ends the wait. The join comes before the
            // closing, or the thread could wait on a descriptor already closed or reused.
            eventfd_write(m_stop, 1);
            m_thread.join();
        }
        for (int* descriptor : {&m_events, &m_stop})
        {
            if (*descriptor >= 0)
                close(*descriptor);
            *descriptor = -1;
        }
    }

    // Closing the descriptor ends the watch.
    bool Watch(int descriptor) const { return Add(descriptor, EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET); }

private:
    // EPOLLET in Watch gives a wake only when something changes; without it a connected socket,
    // writable most of the time, would wake the loop without pause.
    bool Add(int descriptor, u32 events) const
    {
        epoll_event interest{.events = events, .data = {.fd = descriptor}};
        return epoll_ctl(m_events, EPOLL_CTL_ADD, descriptor, &interest) == 0;
    }

    void Run() const
    {
        for (;;)
        {
            epoll_event event{};
            if (epoll_wait(m_events, &event, 1, -1) < 0 && errno == EINTR)
                continue;
            // A failed wait leaves the zeroed event untouched, so an error other than EINTR ends
            // the thread.
            if (event.events == 0 || event.data.fd == m_stop)
                return;
            WakeMessageLoop();
        }
    }

    int m_events = -1;
    int m_stop = -1;
    std::thread m_thread;
};

enum class Stage
{
    Idle, // not yet connecting, or its end has been reported
    Connecting,
    Connected,
};

struct Socket
{
    // What callers hold instead of the descriptor: the system reuses descriptors, while numbers
    // count up, so a stale number does not reach a newer socket.
    int number = NO_SOCKET;
    int descriptor = -1;
    std::optional<MessageType> messageType = {};
    Stage stage = Stage::Idle;
    // Set when the last send took less than it was given; Writable is reported only after that,
    // and once.
    bool sendBlocked = false;
};

Waker g_waker;
Socket g_socket;
int g_lastNumber = NO_SOCKET;

bool IsOpen(int socket)
{
    return socket != NO_SOCKET && socket == g_socket.number;
}

// Blocks until the lookup is done and takes the first address found. The port is left for the
// caller to fill.
SocketError Resolve(std::string_view host, sockaddr_in& address)
{
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(std::string(host).c_str(), nullptr, &wanted, &found))
        return error == EAI_AGAIN ? SOCKET_HOST_TRY_AGAIN : SOCKET_HOST_NOT_FOUND;

    address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    return SOCKET_OK;
}

Transfer Outcome(ssize_t result)
{
    return result < 0 ? Transfer{.error = LastError()} : Transfer{.bytes = static_cast<size_t>(result)};
}

// Does not wait. poll also counts an error or hang-up, so a failed connect gets through and is
// told apart by SO_ERROR.
bool CanSend()
{
    pollfd request{.fd = g_socket.descriptor, .events = POLLOUT, .revents = 0};
    return poll(&request, 1, 0) > 0;
}

std::optional<SocketEvent> EventWhileConnecting()
{
    if (!CanSend())
        return std::nullopt;

    int error = 0;
    socklen_t size = sizeof error;
    const bool failed = getsockopt(g_socket.descriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0;

    // A peer that accepted, answered and hung up may have reset the connection by now; its answer can still be read.
    if (failed && error != ECONNRESET && error != EPIPE)
    {
        g_socket.stage = Stage::Idle;
        return SocketEvent::ConnectFailed;
    }
    g_socket.stage = Stage::Connected;
    return SocketEvent::Connected;
}

std::optional<SocketEvent> EventWhileConnected()
{
    // Peeking leaves the byte for ReceiveBytes, so Readable comes again at every poll until all is
    // read, and Closed or Writable only after that.
    u8 first = 0;
    const Transfer peeked = Outcome(recv(g_socket.descriptor, &first, 1, MSG_PEEK));
    if (peeked.bytes > 0)
        return SocketEvent::Readable;
    // Either the peer's end of stream, 0 bytes, or an error; Idle keeps it from being reported
    // twice.
    if (peeked.error != SOCKET_WOULD_BLOCK)
    {
        g_socket.stage = Stage::Idle;
        return SocketEvent::Closed;
    }
    if (g_socket.sendBlocked && CanSend())
    {
        g_socket.sendBlocked = false;
        return SocketEvent::Writable;
    }
    return std::nullopt;
}

// Closing over unread bytes resets the connection, and the peer may lose what was sent last. A peer that never stops
// sending is not waited for.
void DropUnreadBytes()
{
    // At most 256 * 16384 bytes, 4 MiB, are dropped. The socket does not block, so an empty buffer
    // ends the loop early.
    constexpr int MAX_READS = 256;
    std::array<u8, 16384> scrap;
    for (int reads = 0; reads < MAX_READS; ++reads)
    {
        if (recv(g_socket.descriptor, scrap.data(), scrap.size(), 0) <= 0)
            return;
    }
}
} // namespace

SocketError StartSockets()
{
    // Makes a second start possible: assigning over a running thread would end the program.
    StopSockets();
    return g_waker.Start() ? SOCKET_OK : LastError();
}

void StopSockets()
{
    CloseSocket(g_socket.number);
    g_waker.Stop();
}

std::optional<std::vector<std::string>> ListLocalAddresses()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return std::nullopt;

    std::vector<std::string> addresses;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
    {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        std::array<char, INET_ADDRSTRLEN> dotted{};
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr, dotted.data(),
                  dotted.size());
        addresses.emplace_back(dotted.data());
    }
    freeifaddrs(interfaces);
    return addresses;
}

int OpenSocket()
{
    CloseSocket(g_socket.number);
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (descriptor >= 0)
        g_socket = {.number = ++g_lastNumber, .descriptor = descriptor};
    // After a failure this is NO_SOCKET, since the old socket was closed first.
    return g_socket.number;
}

bool WatchSocket(int socket, MessageType type)
{
    // epoll refuses a descriptor it already watches, so a second call for one socket returns false
    // and keeps the first type.
    if (!IsOpen(socket) || !g_waker.Watch(g_socket.descriptor))
        return false;
    g_socket.messageType = type;
    return true;
}

SocketError ConnectSocket(int socket, std::string_view host, u16 port)
{
    if (!IsOpen(socket))
        return SOCKET_NOT_A_SOCKET;

    sockaddr_in address{};
    if (const SocketError error = Resolve(host, address))
        return error;
    address.sin_port = htons(port);
    // EINPROGRESS is the usual answer of a nonblocking connect. Even one that succeeds at once
    // passes through Connecting, so its outcome comes as a message as well.
    if (connect(g_socket.descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
        errno != EINPROGRESS)
        return LastError();

    g_socket.stage = Stage::Connecting;
    return SOCKET_OK;
}

void DisableSendDelay(int socket)
{
    const int on = 1;
    if (IsOpen(socket))
        setsockopt(g_socket.descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

Transfer ReceiveBytes(int socket, std::span<u8> buffer)
{
    if (!IsOpen(socket))
        return {.error = SOCKET_NOT_A_SOCKET};
    return Outcome(recv(g_socket.descriptor, buffer.data(), buffer.size(), 0));
}

Transfer SendBytes(int socket, std::span<const u8> bytes)
{
    if (!IsOpen(socket))
        return {.error = SOCKET_NOT_A_SOCKET};
    // Without MSG_NOSIGNAL a send on a broken connection raises SIGPIPE, which ends the program by
    // default.
    const Transfer sent = Outcome(send(g_socket.descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL));
    g_socket.sendBlocked = sent.error == SOCKET_WOULD_BLOCK || (sent.error == SOCKET_OK && sent.bytes < bytes.size());
    return sent;
}

void CloseSocket(int socket)
{
    if (!IsOpen(socket))
        return;
    // Ends the sending side first, so that the peer is told of the end while its last bytes are
    // still being read.
    shutdown(g_socket.descriptor, SHUT_WR);
    DropUnreadBytes();
    close(g_socket.descriptor);
    g_socket = {};
}

std::optional<WindowMessage> PollSocketMessage()
{
    if (!g_socket.messageType || g_socket.stage == Stage::Idle)
        return std::nullopt;

    // Gives one event a call, so call again until nothing comes: the waker does not repeat a wake
    // for what is left.
    const auto event = g_socket.stage == Stage::Connecting ? EventWhileConnecting() : EventWhileConnected();
    if (!event)
        return std::nullopt;
    return WindowMessage{.type = *g_socket.messageType, .socket = g_socket.number, .socketEvent = *event};
}
