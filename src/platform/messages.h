// The one queue through which everything reaches the client.
#pragma once

#include "platform/input_method.h"
#include "platform/types.h"

#include <optional>

// Letters and digits have the code of their upper-case character; see KeyOf.
enum class Key : u8
{
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Escape = 27,
    PageUp = 33,
    PageDown = 34,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    F1 = 112,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Plus = 187,
    Minus = 189,
};

constexpr Key KeyOf(char upperCaseOrDigit)
{
    return static_cast<Key>(upperCaseOrDigit);
}

enum class SocketEvent : u8
{
    Connected,
    ConnectFailed,
    Readable,
    Writable,
    Closed,
};

enum class MessageType : u8
{
    Frame,
    Close, // the user or a signal asks the program to end
    Destroy,
    Paint,
    Activate,
    Deactivate,
    KeyDown, // repeats while the key is held
    KeyUp,
    Char, // one Big5 byte; a double-byte character arrives as two
    ImeStartComposition,
    ImeComposition,
    ImeResult,
    ImeEndComposition,
    ImeOpenCandidates,
    ImeChangeCandidates,
    ImeCloseCandidates,
    ImeSwitchedOff,
    InputLanguageChange,
    MouseMove,
    LeftDown,
    LeftUp,
    LeftDoubleClick, // in place of the second LeftDown
    RightDown,
    RightUp,
    RightDoubleClick,
    MouseWheel,
    LoginSocket,
    GameSocket,
    Music,
};

constexpr int WHEEL_NOTCH = 120;

// Only the fields of its type mean anything.
struct WindowMessage
{
    MessageType type = MessageType::Frame;
    Key key = Key::None;
    char character = 0;
    Point pos;          // mouse messages: picture pixels, outside the picture during a captured drag
    int wheelDelta = 0; // WHEEL_NOTCH per notch away from the user
    int socket = 0;
    SocketEvent socketEvent = SocketEvent::Readable;
    ImeReport ime;
};

// May be called from any thread.
void PostWindowMessage(const WindowMessage& message);

// Makes a sleeping loop look at the socket again. May be called from any thread.
void WakeMessageLoop();

// The next message, or nothing when none is waiting.
std::optional<WindowMessage> PollWindowMessage();

// Takes the next message only when it is a Char.
std::optional<char> PollCharacter();

// Sleeps until a message is waiting.
void WaitForWindowMessage();

void DiscardWindowMessages();
