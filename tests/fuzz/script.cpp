/*
 * Turns bytes into what a server and a player do to a test client, and builds such bytes for the
 * seeds. PlayScript hands each piece of a script to PlayStep, which picks an action by the first
 * byte and reads its operands at fixed offsets. The builders in the step namespace write those
 * same offsets, so a change of layout has to be made on both sides. Run steps and the closing
 * frame go through RunFrames, which then checks the drawn rules.
 */
#include "fuzz/script.h"

#include "fuzz/drawn_rules.h"
#include "net/login.h"
#include "ui/panel_table.h"

#include <algorithm>

using sample::Bytes;

namespace
{

constexpr std::string_view SEPARATOR = "\n--\n";
constexpr size_t MAX_STEPS = 100;
constexpr int MAX_FRAMES = 8;
// The pace is the index: 0 gives 16 ms, 1 lets no time pass and 7 gives a minute. Eight frames at
// pace 4 last 960 ms.
constexpr std::array<u32, 8> FRAME_MS_BY_PACE{16, 0, 17, 50, 120, 250, 1000, 60'000};

// A captured mouse also reports places around the picture.
constexpr int MARGIN = 100;

// A step's first byte.
enum Kind
{
    // PlayStep takes the first byte modulo KIND_COUNT, so 10 means RAW. Saved inputs hold these
    // numbers, and a new order would change what they do.
    BATCH,
    FRAME,
    RAW,
    HANG_UP,
    RUN,
    PRESS,
    TYPE,
    MOUSE,
    KIND_COUNT,
};

Bytes Step(Kind kind, const Bytes& operands = {})
{
    return Bytes().U8(0, kind).Append(operands);
}

bool IsQuitting()
{
    return g_iClientPhase == PHASE_EXIT;
}

void SendRaw(TestClient& client, const Bytes& bytes)
{
    if (sample::Link* link = client.server.Client())
        link->SendRaw(bytes);
    client.Pump();
}

void SendFrame(TestClient& client, const Bytes& messages, size_t splitAt)
{
    const bool toLogin = g_iClientScreen <= SCREEN_LOGIN_WAIT;
    const Bytes frame = sample::Frame(messages, toLogin ? sample::LOGIN_KEY : sample::GAME_KEY);
    // A cut beyond the end wraps round: 45 in a frame of 20 bytes cuts after 5. A remainder of 0
    // sends the frame whole.
    splitAt %= frame.size();
    if (splitAt > 0)
        SendRaw(client, frame.Slice(0, splitAt));
    SendRaw(client, frame.Slice(splitAt, frame.size() - splitAt));
}

void RunFrames(TestClient& client, int count, u32 msEach)
{
    for (int frame = 0; frame < count && !IsQuitting(); ++frame)
        client.RunFrames(1, msEach);
    CheckDrawnRules();
}

void PressKey(TestClient& client, Key key, bool withCtrl)
{
    if (key == Key::F11) // screenshots would fill the disk
        return;
    withCtrl ? client.PressWithCtrl(key) : client.Press(key);
}

void TypeBytes(TestClient& client, const Bytes& text)
{
    // A Big5 character of two bytes arrives as two messages, both posted before the client is
    // pumped.
    for (const u8 byte : text)
        PostWindowMessage({.type = MessageType::Char, .character = static_cast<char>(byte)});
    client.Pump();
}

Point PlaceOf(PanelId panel, Point at)
{
    if (panel != CnltNone && !IsPanelOpen(panel) && !PanelStack().empty())
        panel = PanelStack().back();
    const Point size{g_aPanelDefaultRect[panel].width, g_aPanelDefaultRect[panel].height};
    if (IsPanelOpen(panel))
        at = g_aPanelState[panel].Origin() + Point{at.x % size.x, at.y % size.y};
    // Keeps a place within MARGIN of the picture. For a side of 800, 950 becomes 1050 % 1000 - 100
    // = -50.
    const auto wrap = [](int value, int side) { return std::abs(value + MARGIN) % (side + 2 * MARGIN) - MARGIN; };
    return {wrap(at.x, PICTURE_WIDTH), wrap(at.y, PICTURE_HEIGHT)};
}

void MakeGesture(TestClient& client, int gesture, Point at)
{
    using namespace step;
    switch (gesture)
    {
    case CLICK: return client.Click(at);
    case DOUBLE_CLICK: return client.DoubleClick(at);
    case RIGHT_CLICK: return client.RightClick(at);
    case RIGHT_DOUBLE_CLICK: return client.RightDoubleClick(at);
    }

    // The remaining gestures act where the cursor is, so it moves first. HOVER matches no case
    // below and is this move alone.
    client.MoveMouse(at);
    switch (gesture)
    {
    case LEFT_DOWN: return client.Post({.type = MessageType::LeftDown, .pos = at});
    case LEFT_UP: return client.Post({.type = MessageType::LeftUp, .pos = at});
    case RIGHT_DOWN: return client.Post({.type = MessageType::RightDown, .pos = at});
    case RIGHT_UP: return client.Post({.type = MessageType::RightUp, .pos = at});
    case WHEEL_AWAY: return client.Wheel(1);
    case WHEEL_BACK: return client.Wheel(-1);
    }
}

Bytes From(const Bytes& bytes, size_t offset)
{
    return bytes.Slice(offset, bytes.size());
}

void PlayStep(TestClient& client, const Bytes& step)
{
    // Read before the kind is known, so a short or empty step relies on U8At accepting offsets
    // past its end.
    const int first = step.U8At(1);
    const int second = step.U8At(2);
    switch (step.U8At(0) % KIND_COUNT)
    {
    case BATCH: return SendFrame(client, sample::Batch(From(step, 1)), 0);
    case FRAME: return SendFrame(client, From(step, 3), step.U16At(1));
    case RAW: return SendRaw(client, From(step, 1));
    case HANG_UP: client.server.Disconnect(); return client.Pump();
    case RUN: return RunFrames(client, 1 + first % MAX_FRAMES, FRAME_MS_BY_PACE[second % FRAME_MS_BY_PACE.size()]);
    case PRESS: return PressKey(client, static_cast<Key>(first), second % 2 == 1);
    case TYPE: return TypeBytes(client, From(step, 1));
    case MOUSE:
        return MakeGesture(client, first % step::GESTURE_COUNT,
                           PlaceOf(static_cast<PanelId>(second % PANEL_COUNT), {step.U16At(3), step.U16At(5)}));
    }
}

} // namespace

Pieces SplitInput(std::span<const u8> input)
{
    Pieces pieces;
    for (auto start = input.begin();;)
    {
        // Two separators in a row give an empty piece, and an empty input gives one empty piece.
        const auto end = std::search(start, input.end(), SEPARATOR.begin(), SEPARATOR.end());
        pieces.emplace_back(start, end);
        if (end == input.end())
            return pieces;
        start = end + SEPARATOR.size();
    }
}

Bytes JoinInput(const Pieces& pieces)
{
    Bytes input;
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    for (const Bytes& piece : pieces)
        input.Append(&piece == pieces.data() ? Bytes() : sample::BytesOf(SEPARATOR)).Append(piece);
    return input;
}

void PlayScript(TestClient& client, std::span<const Bytes> script)
{
    // A copy, because the loop below writes to the table it comes from.
    const ServerRecord standIn = g_aServerRecord.front();
    for (const Bytes& step : script.first(std::min(script.size(), MAX_STEPS)))
    {
        if (IsQuitting())
            break;

        // Else the many connections would use up the machine's ports while they linger.
        if (sample::Link* link = client.server.Client())
            link->ResetOnClose();
        PlayStep(client, step);
        // A step may have brought a new server list, so the address and port are put back before
        // the next step can connect.
        for (ServerRecord& server : g_aServerRecord)
        {
            server.address = standIn.address;
            server.port = standIn.port;
        }
    }
    RunFrames(client, 1, TestClient::FRAME_MS);
    client.server.received.clear();
}

Bytes step::InBatch(const Bytes& messages)
{
    return Step(BATCH, messages);
}

Bytes step::Frame(const Bytes& messages, int splitAt)
{
    return Step(FRAME).U16(1, splitAt).Append(messages);
}

Bytes step::Raw(const Bytes& bytes)
{
    return Step(RAW, bytes);
}

Bytes step::HangUp()
{
    return Step(HANG_UP);
}

Bytes step::Run(int frames, int pace)
{
    // Stores one less than the count, which PlayStep adds again: 8 is kept as 7.
    return Step(RUN).U8(1, frames - 1).U8(2, pace);
}

Bytes step::Press(Key key, bool withCtrl)
{
    return Step(PRESS).U8(1, static_cast<u8>(key)).U8(2, withCtrl);
}

Bytes step::Type(std::string_view utf8)
{
    return Step(TYPE, sample::BytesOf(sample::Big5(utf8)));
}

Bytes step::Mouse(Gesture gesture, Point at, PanelId panel)
{
    return Step(MOUSE).U8(1, gesture).U8(2, panel).U16(3, at.x).U16(5, at.y);
}
