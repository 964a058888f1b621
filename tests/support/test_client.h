// The real client in this process, on the sample game and a clock of its own, with the stand-in server on loopback.
// A step that cannot get where it should throws.
#pragma once

#include "common/client_state.h"
#include "platform/messages.h"
#include "sample/server/server.h"
#include "support/game_folder.h"

#include <functional>

class TestClient
{
public:
    static constexpr u32 FRAME_MS = 16;

    // Until Start, the folder's files and options may be changed. Low-performance mode is off, and the server is not
    // lively: the world holds only the own character, sample::OWN_ID, with empty bags and no skills.
    GameFolder folder;
    sample::Server server;

    explicit TestClient(u32 clockStartMs = 10'000);
    ~TestClient();

    void Start(std::string_view commandLine = "/patchover");

    // Closes the window and runs until the client has ended.
    void Stop();
    bool IsRunning() const { return m_running; }

    // Each goes on from wherever the client stands on the road from start-up to the world, and hurries the fades.
    void GoToLogin();
    void GoToServerList();
    void GoToCharacterSelect();
    void GoToWorld();

    // Lets client and server handle what is waiting, without a frame and without time passing.
    void Pump();
    void RunFrames(int count = 1, u32 msEach = FRAME_MS);

    // The number of frames that it took, or -1 when the limit came first.
    int RunUntil(const std::function<bool()>& done, int maxFrames = 600, u32 msEach = FRAME_MS);
    int RunUntilScreen(ClientScreen screen, int maxFrames = 600);

    // Sends game messages as one batch, which the client has applied on return.
    void Receive(const sample::Bytes& messages);

    // Flushes the client's queue and returns what it has sent since the last call, or since one of the GoTo steps.
    // Pings and their answers are left out.
    std::vector<sample::Bytes> Sent();

    // Input is handled at once. No frame runs, so after a move onto the world, run one to let it be picked.
    void Post(const WindowMessage& message);
    void MoveMouse(Point to);
    void Click(Point at);
    void DoubleClick(Point at);
    void RightClick(Point at);
    void RightDoubleClick(Point at);
    void Drag(Point from, Point to);
    void Wheel(int notchesAway);
    void Press(Key key);
    void PressWithCtrl(Key key);
    void Type(std::string_view utf8);

private:
    void Mouse(MessageType type, Point at);
    void HurryTo(ClientScreen screen);

    bool m_started = false;
    bool m_running = false;
};

// The last frame, top row first, as 0xRRGGBB.
std::vector<u32> Picture();
u32 PixelAt(Point point);

// For a person to look at: writes the last frame to screenshots/NAME.png in the build folder.
void SavePicture(std::string_view name);
