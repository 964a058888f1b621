/*
 * Takes one client from login to the game world. Each Poll answers what has arrived, sends what
 * the visit has due, then looks for a newer connection. Both links share Answer: m_onGameLink
 * decides whether a login earns the server list or a bare acceptance, and whether character
 * messages are heard. ENTER_GAME creates the visit, which from then on gets whatever is not a
 * ping, a greeting or a login.
 */
#include "sample/server/server.h"

#include "sample/server/visit.h"

#include <sstream>

namespace sample
{
namespace
{

enum ServerMessage
{
    ASK_ACCOUNT = 6,
    UNKNOWN_ACCOUNT = 10,
    WRONG_PASSWORD = 11,
    ACCEPTED = 16,
    CHARACTER_LIST = 30,
    CREATION_RESULT = 35,
    DELETED = 38,
};

// A record of this many blank bytes is a slot without a character, both at the start and after a
// deletion.
constexpr size_t CHARACTER_RECORD_SIZE = 92;

constexpr Figure FIRST_CHARACTER{.name = "Aldric", .job = 3, .level = 12, .look = {.body = 3}};
constexpr Figure SECOND_CHARACTER{
    .name = "小月", .gender = 2, .job = 4, .level = 9, .look = {.head = 11, .variant = 2, .body = 10}};

} // namespace

Server::Server()
    : characters{CharacterRecord(FIRST_CHARACTER, ZoneNumber(0)), CharacterRecord(SECOND_CHARACTER, ZoneNumber(1)),
                 Bytes(CHARACTER_RECORD_SIZE)}
{
}

Server::~Server() = default;

std::string Server::AddressFile() const
{
    // Only the login port is named here; the client learns the game port from the server list.
    std::ostringstream file;
    file << "[LoginServer1]\r\nServerIP=127.0.0.1\r\nServerPort=" << m_loginListener.Port() << "\r\n"
         << "[Protocol]\r\nLoginKey=" << LOGIN_KEY << "\r\nGameKey=" << GAME_KEY
         << "\r\nLoginGreeting=" << LOGIN_GREETING << "\r\nGameGreeting=" << GAME_GREETING
         << "\r\nClientTag=" << CLIENT_TAG << "\r\nAccountTag=" << ACCOUNT_TAG << "\r\n";
    return file.str();
}

void Server::Poll(std::uint32_t nowMs)
{
    if (m_link)
    {
        for (const Bytes& message : m_link->Receive())
        {
            received.push_back(message);
            if (!silent)
                Answer(message);
        }
        // Comes after the answers, so that what a visit has just queued without delay leaves in
        // the same poll. During silence the visit keeps its queue.
        if (const Bytes due = m_visit && !silent ? m_visit->TakeDue(nowMs) : Bytes(); !due.empty())
            m_link->Send(Batch(due));
        if (!m_link->IsOpen() || (m_visit && m_visit->IsOver()))
            Disconnect();
    }
    Accept();
}

void Server::Disconnect()
{
    m_link.reset();
    m_visit.reset();
}

void Server::StopListening()
{
    m_loginListener.Stop();
    m_gameListener.Stop();
}

void Server::Accept()
{
    // A newcomer on either link replaces the current one and ends its visit. If both listeners
    // have somebody waiting, the game link is taken last and stays.
    for (const bool game : {false, true})
    {
        auto link = game ? m_gameListener.Accept(GAME_KEY) : m_loginListener.Accept(LOGIN_KEY);
        if (!link)
            continue;

        Disconnect();
        m_link = std::move(link);
        m_onGameLink = game;
        if (!silent)
            m_link->Send(Message(HELLO).Text(4, game ? GAME_GREETING : LOGIN_GREETING));
    }
}

void Server::Answer(const Bytes& message)
{
    const std::uint32_t type = message.U32At(0);
    if (type == PING)
        m_link->Send(Message(PONG));
    else if (type == HELLO && message.TextAt(4, CLIENT_TAG.size()) == CLIENT_TAG)
        m_link->Send(Message(ASK_ACCOUNT).Text(4, ACCOUNT_TAG));
    else if (type == LOGIN)
        AnswerLogin(message);
    else if (m_visit)
        m_visit->Answer(message);
    else if (m_onGameLink)
        AnswerCharacterScreen(message);
}

void Server::AnswerLogin(const Bytes& message)
{
    if (message.TextAt(4, 20) != ACCOUNT)
        m_link->Send(Message(UNKNOWN_ACCOUNT));
    else if (message.TextAt(24, 10) != PASSWORD)
        m_link->Send(Message(WRONG_PASSWORD));
    else
        m_link->Send(m_onGameLink ? Message(ACCEPTED) : ServerList());
}

Bytes Server::ServerList() const
{
    constexpr std::string_view NAMES[] = {"Amber Vale", "青雲山",      "Willow Reach", "Frost Hollow",
                                          "明月湖",     "Ember Coast", "Starfall",     "Old Harbour"};
    // The reduction comes before each use, so the first server shows 115 players and the eighth
    // 24. All lead to the one game port.
    Bytes list = Message(ACCEPTED).U8(4, std::size(NAMES));
    int players = 128;
    for (const std::string_view name : NAMES)
        list.Append(ServerRecord(name, m_gameListener.Port(), players -= 13));
    return list;
}

void Server::AnswerCharacterScreen(const Bytes& message)
{
    // The remainder keeps any slot byte within the array: 4 picks slot 1. Being a reference, it
    // lets creation and deletion change the stored record.
    Bytes& character = characters[message.U8At(4) % characters.size()];
    switch (message.U32At(0))
    {
    case LIST_CHARACTERS:
        m_link->Send(Join({Message(CHARACTER_LIST), characters[0], characters[1], characters[2]}));
        break;
    case CREATE_CHARACTER:
        // The client's 68 bytes cover offsets 0 to 67, so bytes 59 and 64 must be set after them.
        // Byte 64 is the zone that a visit reads.
        character = CharacterRecord({}, 0).Place(0, message.Slice(5, 68)).U8(59, 1).U8(64, ZoneNumber(0));
        m_link->Send(Message(CREATION_RESULT).U8(4, 0));
        break;
    case DELETE_CHARACTER:
        character = Bytes(CHARACTER_RECORD_SIZE);
        m_link->Send(Message(DELETED));
        break;
    // The visit works on its own copy of the record and keeps the value that lively has now.
    case ENTER_GAME: m_visit = std::make_unique<Visit>(character, lively); break;
    default: break;
    }
}

} // namespace sample
