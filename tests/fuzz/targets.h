// What is fuzzed. The fuzzer and the tests that replay its inputs share all of this.
#pragma once

#include "fuzz/script.h"
#include "net/login.h"

// A client on a game folder cut down so far that entering a world takes a few milliseconds. It serves input after
// input, and each begins from the same state as far as the client's own resets go.
class FuzzClient : public TestClient
{
public:
    FuzzClient();

    // Each makes a new connection, on which the server says only what the script says.
    void AwaitLoginServer();
    void AwaitGameServer();
    void EnterWorld();

    // Forgets the settings and whatever else the last input left behind.
    void Reset();

private:
    ServerRecord m_standIn;
};

struct FuzzTarget
{
    std::string_view name;

    // So many pieces of an input are files; the others are the script.
    size_t fileCount;

    // Loads the files and takes the client to where the script begins.
    void (*prepare)(FuzzClient& client, std::span<const sample::Bytes> files);
    std::vector<Pieces> (*seeds)();

    void Run(FuzzClient& client, std::span<const u8> input) const;
};

std::span<const FuzzTarget> FuzzTargets();

// From here on the client draws as ever, but no pixel is filled: that would take nearly all the time.
void SkipRasterising();
