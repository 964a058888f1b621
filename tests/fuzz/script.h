// The form of every fuzz input: pieces between separators, so that a mutation of one piece leaves the others whole.
// The first few may be files. The rest are a script: what the server and the player do next, a step to a piece.
#pragma once

#include "support/test_client.h"
#include "ui/panel_manager.h"

#include <span>

using Pieces = std::vector<sample::Bytes>;

Pieces SplitInput(std::span<const u8> input);
sample::Bytes JoinInput(const Pieces& pieces);

// Any bytes are a step. The script ends early when the client is about to quit, and never leads it off loopback.
void PlayScript(TestClient& client, std::span<const sample::Bytes> script);

namespace step
{

enum Gesture
{
    CLICK,
    DOUBLE_CLICK,
    RIGHT_CLICK,
    RIGHT_DOUBLE_CLICK,
    HOVER,
    LEFT_DOWN,
    LEFT_UP,
    RIGHT_DOWN,
    RIGHT_UP,
    WHEEL_AWAY,
    WHEEL_BACK,
    GESTURE_COUNT,
};

// Game messages in a batch.
sample::Bytes InBatch(const sample::Bytes& messages);

// Messages in a frame, which arrives in two reads, the first of that many bytes.
sample::Bytes Frame(const sample::Bytes& messages, int splitAt = 0);

// Bytes on the wire as they are.
sample::Bytes Raw(const sample::Bytes& bytes);
sample::Bytes HangUp();

// From one to eight frames. A higher pace has longer ones, from 16 ms to a minute.
sample::Bytes Run(int frames, int pace = 0);

sample::Bytes Press(Key key, bool withCtrl = false);
sample::Bytes Type(std::string_view utf8);

// The point is measured from the panel's corner, wherever that is by then. For a closed panel the top one stands in.
sample::Bytes Mouse(Gesture gesture, Point at, PanelId panel = CnltNone);

} // namespace step
