// The server's end of a connection on loopback: frames, their scrambling, and the client's messages one by one.
#pragma once

#include "sample/writers/bytes.h"

#include <memory>

namespace sample
{

// A payload as it goes over the wire.
Bytes Frame(const Bytes& payload, std::string_view key, int salt = 0x5A);

class Link
{
public:
    Link(int socket, std::string_view key) : m_socket(socket), m_key(key) {}
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    // The messages that have arrived since the last call. Never waits.
    std::vector<Bytes> Receive();

    // As one frame.
    void Send(const Bytes& messages);
    void SendRaw(const Bytes& bytes);

    // False once the client has closed its end.
    bool IsOpen() const { return m_open; }

    // The client will see a reset, not an orderly close.
    void ResetOnClose();

private:
    void Flush();

    int m_socket;
    std::string_view m_key;
    bool m_open = true;
    Bytes m_incoming;
    Bytes m_outgoing;
};

// Listens on a free port.
class Listener
{
public:
    Listener();
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int Port() const { return m_port; }

    // Null when nobody is waiting.
    std::unique_ptr<Link> Accept(std::string_view key);

    // From here on connections are refused.
    void Stop();

private:
    int m_socket;
    int m_port = 0;
};

} // namespace sample
