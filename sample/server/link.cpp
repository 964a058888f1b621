/*
 * Carries messages in scrambled frames over nonblocking TCP sockets on loopback. Receive gathers
 * the bytes that have arrived, cuts off whole frames, unscrambles them and splits each payload
 * into messages by the size that their type implies. Sending frames a payload, queues it and
 * writes as much as the socket takes. The remainder waits for the next send or Receive, so a link
 * has to be polled for its output to drain. A Listener turns each accepted connection into a Link,
 * which then owns the socket.
 */
#include "sample/server/link.h"

#include "sample/server/protocol.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace sample
{
namespace
{

// Two bytes of inverted payload length, one of inverted salt, and one that depends on the key's
// length.
constexpr size_t FRAME_HEADER_SIZE = 4;

// Sizes count from the start of the message, with both leading type fields included. A chat text
// of 5 bytes makes 17, and a purchase of 3 rows makes 24.
size_t RequestSize(const Bytes& request)
{
    switch (request.U32At(4))
    {
    case CHAT: return 12 + request.U16At(10);
    case SHOP_BUY:
    case SHOP_SELL:
    case STALL_BUY: return 12 + 4 * request.U16At(10);
    case MOVE:
    case NPC_CHOICE:
    case DESCRIBE_ITEM:
    case USE_ITEM_ON:
    case STALL_DESCRIBE: return 16;
    case MOVE_ITEM:
    case USE_SKILL:
    case REMOVE_FRIEND: return 20;
    case SET_TITLE: return 28;
    case COMBINE_PREVIEW:
    case COMBINE: return 42;
    case STALL_OPEN: return 52;
    case TRADE_OFFER: return 60;
    case PARTY_OPTION_1:
    case PARTY_OPTION_2:
    case TRADE_CANCEL:
    case TRADE_CONFIRM:
    case BANK_CLOSE:
    case RESPAWN:
    case INSERT_KEY:
    case BANK_LIST:
    case FRIEND_REFRESH:
    case GUILD_REFRESH:
    case GUILD_NOTICE:
    case GUILD_LEAVE:
    case GUILD_DISBAND:
    case STALL_CLOSE: return 8;
    default: return 12;
    }
}

// Of the message that the stream begins with.
size_t MessageSize(const Bytes& stream)
{
    // Messages carry no common length field, so a wrong size here would misplace everything after
    // it in the same frame.
    switch (stream.U32At(0))
    {
    case HELLO: return 19;
    case LOGIN: return 34;
    case CREATE_CHARACTER: return 97;
    case ENTER_GAME:
    case DELETE_CHARACTER:
    case WORLD_DATA: return 5;
    case REQUEST: return RequestSize(stream);
    default: return 4;
    }
}

Bytes TakeFront(Bytes& bytes, size_t count)
{
    const Bytes front = bytes.Slice(0, count);
    // Erases what the slice really holds and not count, so a slice shorter than asked for cannot
    // make the erase run past the end.
    bytes.erase(bytes.begin(), bytes.begin() + std::ssize(front));
    return front;
}

// Undoes Frame byte by byte, modulo 256. With key byte 0x10 and salt 0x5A, 0x41 was sent as 0xBE +
// 0x10 + 0x5A = 0x28; subtracting both gives 0xBE again, and inverting gives 0x41. The key must
// not be empty.
Bytes Unscramble(const Bytes& frame, std::string_view key)
{
    const int salt = ~frame.U8At(2);
    Bytes payload = frame.Slice(FRAME_HEADER_SIZE, frame.size());
    for (size_t i = 0; i < payload.size(); ++i)
        payload.U8(i, ~(payload[i] - key[i % key.size()] - salt));
    return payload;
}

} // namespace

Bytes Frame(const Bytes& payload, std::string_view key, int salt)
{
    Bytes frame(FRAME_HEADER_SIZE + payload.size());
    // A payload of 5 bytes is announced as 0xFFFA, which Receive turns back into 5. The field has
    // 16 bits, so a payload may have at most 65,535 bytes.
    frame.U16(0, ~std::ssize(payload)).U8(2, ~salt).U8(3, key.size() == LOGIN_KEY.size() ? 0xFF : 0);
    for (size_t i = 0; i < payload.size(); ++i)
        frame.U8(FRAME_HEADER_SIZE + i, ~payload[i] + key[i % key.size()] + salt);
    return frame;
}

Link::~Link()
{
    close(m_socket);
}

std::vector<Bytes> Link::Receive()
{
    Flush();
    std::array<std::uint8_t, 4096> chunk;
    ssize_t count = 0;
    while ((count = recv(m_socket, chunk.data(), chunk.size(), 0)) > 0)
        m_incoming.insert(m_incoming.end(), chunk.begin(), chunk.begin() + count);
    // A count of 0 is an orderly close by the client. EAGAIN only means that nothing more is there
    // yet; other errors end the link. Once false, m_open stays false, but messages already
    // received are still returned below.
    m_open = m_open && count < 0 && (errno == EAGAIN || errno == EINTR);

    std::vector<Bytes> messages;
    for (;;)
    {
        // An incomplete frame stays in m_incoming until a later call finds the rest.
        const size_t frameSize = FRAME_HEADER_SIZE + (m_incoming.U16At(0) ^ 0xFFFF);
        if (m_incoming.size() < frameSize)
            return messages;
        for (Bytes stream = Unscramble(TakeFront(m_incoming, frameSize), m_key); !stream.empty();)
            messages.push_back(TakeFront(stream, MessageSize(stream)));
    }
}

void Link::Send(const Bytes& messages)
{
    SendRaw(Frame(messages, m_key));
}

void Link::SendRaw(const Bytes& bytes)
{
    // Joins the queue behind earlier output, so bytes keep their order even when the socket is
    // full.
    m_outgoing.Append(bytes);
    Flush();
}

void Link::Flush()
{
    if (m_outgoing.empty())
        return;
    // May take only part of the queue. MSG_NOSIGNAL turns a vanished client into an error result
    // instead of a SIGPIPE that would end the process.
    if (const ssize_t sent = send(m_socket, m_outgoing.data(), m_outgoing.size(), MSG_NOSIGNAL); sent > 0)
        TakeFront(m_outgoing, sent);
}

void Link::ResetOnClose()
{
    // Lingering for zero seconds makes the later close, in the destructor, discard unsent data and
    // reset the connection.
    const linger none{.l_onoff = 1, .l_linger = 0};
    setsockopt(m_socket, SOL_SOCKET, SO_LINGER, &none, sizeof none);
}

Listener::Listener() : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
{
    // The port is left at 0, so the system picks a free one; getsockname then reports which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(m_socket, generic, size) != 0 || listen(m_socket, SOMAXCONN) != 0 ||
        getsockname(m_socket, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    m_port = ntohs(address.sin_port);
}

Listener::~Listener()
{
    Stop();
}

// The link keeps only a view of the key, so the key's characters must outlive it.
std::unique_ptr<Link> Listener::Accept(std::string_view key)
{
    const int accepted = accept4(m_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (accepted < 0)
        return nullptr;

    const int on = 1;
    // Small frames go out at once instead of waiting to be merged with later ones.
    setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return std::make_unique<Link>(accepted, key);
}

void Listener::Stop()
{
    if (m_socket >= 0)
        close(m_socket);
    // Makes a second call harmless, such as the destructor's after an explicit Stop.
    m_socket = -1;
}

} // namespace sample
