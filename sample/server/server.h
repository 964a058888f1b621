// A stand-in for the login server and the game server: canned answers on loopback, for one client at a time. It has
// no game rules and stores nothing.
#pragma once

#include "sample/server/link.h"
#include "sample/server/messages.h"
#include "sample/server/protocol.h"

namespace sample
{

class Visit;

class Server
{
public:
    Server();
    ~Server();

    // Off, the world holds only the own character and requests go unanswered: a test then plays the server's part.
    bool lively = true;

    // Connections are accepted and read, but nothing is said.
    bool silent = false;

    // Every message from the client, oldest first, for whoever wants to look; Poll only appends.
    std::vector<Bytes> received;

    // The three character records.
    std::array<Bytes, 3> characters;

    // The text of an IPData.ini that leads a client here.
    std::string AddressFile() const;

    // Accepts, reads and answers whatever is due. Never waits.
    void Poll(std::uint32_t nowMs);

    // The connection to the client, on either link; null when there is none.
    Link* Client() { return m_link.get(); }

    // Null until a character has been chosen.
    const Visit* CurrentVisit() const { return m_visit.get(); }

    void Disconnect();
    void StopListening();

private:
    void Accept();
    void Answer(const Bytes& message);
    void AnswerLogin(const Bytes& message);
    void AnswerCharacterScreen(const Bytes& message);
    Bytes ServerList() const;

    Listener m_loginListener;
    Listener m_gameListener;
    std::unique_ptr<Link> m_link;
    bool m_onGameLink = false;
    std::unique_ptr<Visit> m_visit;
};

} // namespace sample
