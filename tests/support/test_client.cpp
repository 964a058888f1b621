/*
 * Drives the real client in the test's own thread against a scripted server, with a manual clock.
 * Input and frames alike become window messages that go through Post, and Pump then lets server
 * and client take turns. The GoTo methods build on each other, each first reaching the screen
 * before its own, and HurryTo shortens the waits between them. Everything stops quietly once
 * m_running is false, so later calls do nothing to a closed client.
 */
#include "support/test_client.h"

#include "app/flow/flow.h"
#include "app/flow/loading.h"
#include "app/input/text_input.h"
#include "app/startup.h"
#include "common/random.h"
#include "net/connection.h"
#include "platform/clock.h"
#include "render/render_device.h"
#include "support/png.h"

#include <utility>

namespace
{

// Long enough for the send queue to be flushed before every frame.
constexpr u32 HURRIED_FRAME_MS = 250;

// The next part of the world data is asked for in every 60th frame of the wait.
constexpr int LAST_FRAME_BEFORE_REQUEST = 59;

} // namespace

// The clock is set before any client code can read it. The address file has a relative path, so
// the temporary folder must already be the current directory.
TestClient::TestClient(u32 clockStartMs)
{
    UseManualClock(clockStartMs);
    server.lively = false;
    folder.SetOption("EnableLowPerformance", 0);
    WriteText("IPData.ini", server.AddressFile());
}

TestClient::~TestClient()
{
    Stop();
}

// m_started stays true after the client has closed, so GoToLogin does not start it a second time.
void TestClient::Start(std::string_view commandLine)
{
    m_started = true;
    m_running = StartClient(commandLine);
    if (!m_running)
        throw std::runtime_error("the client did not start:\n" + ReadText("Error.Log"));
    InitR250(1); // in place of the time of day, so that every run draws the same numbers
    Pump();
}

void TestClient::Stop()
{
    if (!m_running)
        return;
    Post({.type = MessageType::Close});
    // Closing may take some frames, so up to 10 are given.
    RunUntil([&] { return !m_running; }, 10);
}

void TestClient::HurryTo(ClientScreen screen)
{
    // Called before every frame, this does more than test: it removes the fade and, in the load
    // wait, sets the counter to 59 so that the next frame is the 60th and asks for data.
    const auto arrived = [&]
    {
        g_iFadeLevel = 0;
        if (g_iClientScreen == SCREEN_WORLD_LOAD_WAIT)
            g_iWorldWaitFrames = LAST_FRAME_BEFORE_REQUEST;
        return g_iClientScreen == screen;
    };
    // Gives up after 300 frames of 250 ms, which is 75 seconds on the client's clock.
    if (RunUntil(arrived, 300, HURRIED_FRAME_MS) < 0)
        throw std::runtime_error("on the way to screen " + std::to_string(screen) + " the client stopped at " +
                                 std::to_string(g_iClientScreen) + ": " + std::string(g_szMessageBoxText.View()) +
                                 "\n" + ReadText("Error.Log"));
    RunFrames();
    // Throws away the messages sent on the way, so a test sees only those that follow.
    Sent();
}

void TestClient::GoToLogin()
{
    if (!m_started)
        Start();
    if (g_iClientPhase == PHASE_BOOT)
    {
        HurryTo(SCREEN_LOGO);
        Press(Key::Enter);
    }
    HurryTo(SCREEN_LOGIN);
}

void TestClient::GoToServerList()
{
    GoToLogin();
    g_iLoginRetryFrames = LOGIN_RETRY_FRAMES;
    // If the focus is not on the account field, the account is left as it is and only the password
    // is typed.
    if (g_iActiveTextInput == TEXT_INPUT_ACCOUNT)
    {
        Type(sample::ACCOUNT);
        Press(Key::Tab);
    }
    Type(sample::PASSWORD);
    Press(Key::Enter);
    HurryTo(SCREEN_SERVER_LIST);
}

void TestClient::GoToCharacterSelect()
{
    // Relies on the screens being numbered in the order they are reached.
    if (g_iClientScreen < SCREEN_SERVER_LIST)
        GoToServerList();
    if (g_iClientScreen == SCREEN_SERVER_LIST)
        Press(Key::Enter);
    HurryTo(SCREEN_CHAR_SELECT);
}

void TestClient::GoToWorld()
{
    // Between these two screens the world is already loading or entered, so a second Enter must
    // not be sent.
    if (g_iClientScreen < SCREEN_WORLD_LOAD || g_iClientScreen > SCREEN_IN_WORLD)
    {
        GoToCharacterSelect();
        Press(Key::Enter);
    }
    HurryTo(SCREEN_IN_WORLD);
}

void TestClient::Pump()
{
    // Twice, so that the server also sees what the client does about its answers.
    for (int round = 0; round < 2; ++round)
    {
        server.Poll(NowMs());
        // Once PumpMessages has returned false it is not called again, though the server is still
        // polled.
        m_running = m_running && PumpMessages();
    }
}

void TestClient::RunFrames(int count, u32 msEach)
{
    for (int frame = 0; frame < count && m_running; ++frame)
    {
        // Time passes before the frame is posted, so the frame sees it as elapsed.
        SleepMs(msEach);
        Post({.type = MessageType::Frame});
    }
}

// Returns how many frames were run, or -1 when maxFrames were not enough. The condition is checked
// before the first frame and after the last, so it may return 0, and a limit of 10 allows 11
// checks.
int TestClient::RunUntil(const std::function<bool()>& done, int maxFrames, u32 msEach)
{
    for (int frames = 0;; ++frames)
    {
        if (done())
            return frames;
        if (frames == maxFrames)
            return -1;
        RunFrames(1, msEach);
    }
}

int TestClient::RunUntilScreen(ClientScreen screen, int maxFrames)
{
    return RunUntil([=] { return g_iClientScreen == screen; }, maxFrames);
}

// Messages are wrapped into one batch and handled before this returns.
void TestClient::Receive(const sample::Bytes& messages)
{
    if (!server.Client())
        throw std::runtime_error("the client is not connected");
    server.Client()->Send(sample::Batch(messages));
    Pump();
}

// Flushes what the client still holds back, lets the server read it and drops message numbers up
// to PONG. The list is emptied by the exchange, so each message is returned once.
std::vector<sample::Bytes> TestClient::Sent()
{
    if (m_running && g_nSendQueueBytes > 0)
        FlushSendQueue();
    Pump();
    std::erase_if(server.received, [](const sample::Bytes& message) { return message.U32At(0) <= sample::PONG; });
    return std::exchange(server.received, {});
}

void TestClient::Post(const WindowMessage& message)
{
    if (!m_running)
        return;
    PostWindowMessage(message);
    Pump();
}

void TestClient::Mouse(MessageType type, Point at)
{
    Post({.type = type, .pos = at});
}

void TestClient::MoveMouse(Point to)
{
    Mouse(MessageType::MouseMove, to);
}

void TestClient::Click(Point at)
{
    MoveMouse(at);
    Mouse(MessageType::LeftDown, at);
    Mouse(MessageType::LeftUp, at);
}

// The second press arrives as a double click in place of a second LeftDown, as window systems
// report it.
void TestClient::DoubleClick(Point at)
{
    Click(at);
    Mouse(MessageType::LeftDoubleClick, at);
    Mouse(MessageType::LeftUp, at);
}

void TestClient::RightClick(Point at)
{
    MoveMouse(at);
    Mouse(MessageType::RightDown, at);
    Mouse(MessageType::RightUp, at);
}

void TestClient::RightDoubleClick(Point at)
{
    RightClick(at);
    Mouse(MessageType::RightDoubleClick, at);
    Mouse(MessageType::RightUp, at);
}

// The move to the target happens while the button is held.
void TestClient::Drag(Point from, Point to)
{
    MoveMouse(from);
    Mouse(MessageType::LeftDown, from);
    MoveMouse(to);
    Mouse(MessageType::LeftUp, to);
}

void TestClient::Wheel(int notchesAway)
{
    Post({.type = MessageType::MouseWheel, .wheelDelta = notchesAway * WHEEL_NOTCH});
}

void TestClient::Press(Key key)
{
    Post({.type = MessageType::KeyDown, .key = key});
    Post({.type = MessageType::KeyUp, .key = key});
}

// Control goes down before the key and up after it, so the client sees it held for both key
// messages.
void TestClient::PressWithCtrl(Key key)
{
    Post({.type = MessageType::KeyDown, .key = Key::Control});
    Press(key);
    Post({.type = MessageType::KeyUp, .key = Key::Control});
}

// Sends one Char message per Big5 byte, so a Chinese character takes two. All are queued before
// the client handles any.
void TestClient::Type(std::string_view utf8)
{
    for (const char byte : sample::Big5(utf8))
        PostWindowMessage({.type = MessageType::Char, .character = byte});
    Pump();
}

std::vector<u32> Picture()
{
    std::vector<u32> pixels(PICTURE_WIDTH * PICTURE_HEIGHT);
    g_pDevice->ReadTarget(pixels);
    for (u32& pixel : pixels)
        pixel &= 0xFFFFFF;
    return pixels;
}

u32 PixelAt(Point point)
{
    // A point below the picture throws, but x must stay under PICTURE_WIDTH: {800, 0} would read
    // the start of row 1.
    return Picture().at(point.y * PICTURE_WIDTH + point.x);
}

void SavePicture(std::string_view name)
{
    WritePng(name, Picture());
}
