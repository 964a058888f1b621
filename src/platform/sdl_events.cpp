/*
 * Turns each SDL event into window messages appended to the caller's vector, or into none.
 * TranslateEvent picks a helper by event type; the helpers map keys to Key values, text to Big5
 * and mouse positions to picture coordinates. Two flags last from one event to the next:
 * g_altDown, taken from key events, also holds back typed text, and g_composing tells an input
 * method's result from plain typing. Events must therefore be translated in the order in which
 * they came.
 */
#include "platform/sdl_events.h"

#include "platform/big5.h"
#include "platform/sdl_window.h"

#include <SDL.h>

#include <utility>

namespace
{

using Messages = std::vector<WindowMessage>;

struct NamedKey
{
    SDL_Keycode code;
    Key key;
    SDL_Keycode keypadCode = SDLK_UNKNOWN; // means the same while Num Lock is off
};

constexpr NamedKey NAMED_KEYS[] = {
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_PAGEUP, Key::PageUp, SDLK_KP_9},
    {SDLK_PAGEDOWN, Key::PageDown, SDLK_KP_3},
    {SDLK_LEFT, Key::Left, SDLK_KP_4},
    {SDLK_UP, Key::Up, SDLK_KP_8},
    {SDLK_RIGHT, Key::Right, SDLK_KP_6},
    {SDLK_DOWN, Key::Down, SDLK_KP_2},
    {SDLK_INSERT, Key::Insert, SDLK_KP_0},
    {SDLK_EQUALS, Key::Plus},
    {SDLK_PLUS, Key::Plus},
    {SDLK_MINUS, Key::Minus},
};

// Text events carry no modifiers, so those of the last key event are remembered here. Only the
// left Alt counts; characters typed with the right one, as on AltGr layouts, still come through.
bool g_altDown = false;
bool g_composing = false;

Key KeyAfter(Key first, int distance)
{
    return static_cast<Key>(static_cast<int>(first) + distance);
}

// Digits go by their place on the keyboard, and so do the letters of a layout that is not Latin.
Key KeyFor(const SDL_Keysym& symbol)
{
    // Scancodes run from 1 to 9 and then 0: the place of 1 gives (0 + 1) % 10 = 1, that of 0 gives
    // (9 + 1) % 10 = 0.
    if (symbol.scancode >= SDL_SCANCODE_1 && symbol.scancode <= SDL_SCANCODE_0)
        return KeyAfter(KeyOf('0'), (symbol.scancode - SDL_SCANCODE_1 + 1) % 10);
    if (symbol.sym >= SDLK_a && symbol.sym <= SDLK_z)
        return KeyAfter(KeyOf('A'), symbol.sym - SDLK_a);
    if (symbol.sym >= SDLK_F1 && symbol.sym <= SDLK_F12)
        return KeyAfter(Key::F1, symbol.sym - SDLK_F1);

    // Rows without a keypad twin hold SDLK_UNKNOWN there, so without the second test an unknown
    // symbol would match the first of them, Backspace.
    const bool keypadMoves = !(symbol.mod & KMOD_NUM) && symbol.sym != SDLK_UNKNOWN;
    for (const NamedKey& named : NAMED_KEYS)
    {
        if (symbol.sym == named.code || (keypadMoves && symbol.sym == named.keypadCode))
            return named.key;
    }
    // Only keycodes beyond ASCII fall back on the place, so a Cyrillic letter at the place of D
    // gives A + 3 = D, while punctuation at a letter's place gives None.
    const bool isLetterPlace = symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z;
    return isLetterPlace && symbol.sym > SDLK_DELETE ? KeyAfter(KeyOf('A'), symbol.scancode - SDL_SCANCODE_A)
                                                     : Key::None;
}

// What is pressed together with Alt is meant for the desktop.
void TranslateKey(const SDL_KeyboardEvent& event, Messages& messages)
{
    const Key key = KeyFor(event.keysym);
    const u16 held = event.keysym.mod;
    // On release SDL has already cleared the key's own modifier bit, so a bit still set means the
    // other Shift or Control is down, and KeyUp waits for that one.
    const bool twinIsHeld = (key == Key::Shift && held & KMOD_SHIFT) || (key == Key::Control && held & KMOD_CTRL);
    // Comes before the return, since Alt itself maps to Key::None.
    g_altDown = held & KMOD_LALT;
    if (key == Key::None)
        return;

    // A release is passed on even with Alt down, or a key pressed before Alt would seem held for
    // ever.
    if (event.type == SDL_KEYDOWN && !g_altDown)
        messages.push_back({.type = MessageType::KeyDown, .key = key});
    else if (event.type == SDL_KEYUP && !twinIsHeld)
        messages.push_back({.type = MessageType::KeyUp, .key = key});
}

void EndComposition(Messages& messages)
{
    if (std::exchange(g_composing, false))
        messages.push_back({.type = MessageType::ImeEndComposition});
}

void TranslateText(std::string_view utf8, Messages& messages)
{
    std::string text = Utf8ToBig5(utf8);
    if (g_composing)
    {
        messages.push_back({.type = MessageType::ImeResult, .ime = {.text = std::move(text)}});
        EndComposition(messages);
    }
    else if (!g_altDown)
    {
        for (const char byte : text)
            messages.push_back({.type = MessageType::Char, .character = byte});
    }
}

// How many Big5 bytes the first characters of the text take.
size_t Big5Length(std::string_view utf8, i64 characters)
{
    const auto beginsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    // Continuation bytes are not counted. For 2 of three 3-byte characters the search stops at
    // offset 6, the start of the third; a count past the end takes the whole text.
    const auto end = std::ranges::find_if(utf8, [&](char byte) { return beginsCharacter(byte) && characters-- <= 0; });
    return Utf8ToBig5({utf8.begin(), end}).size();
}

// Input methods disagree on what the selection says about the cursor, so the cursor is taken to be at the end.
void TranslateComposition(std::string_view utf8, int selectionStart, int selectionLength, Messages& messages)
{
    // A composition under way when full screen is left ends here too; text committed after that
    // comes as Char messages.
    if (utf8.empty() || !IsFullScreen())
        return EndComposition(messages);
    if (!std::exchange(g_composing, true))
        messages.push_back({.type = MessageType::ImeStartComposition});

    ImeReport report{.text = Utf8ToBig5(utf8)};
    report.cursor = static_cast<int>(report.text.size());
    // One attribute for each Big5 byte; growing fills only the new places. Three two-byte
    // characters with the second selected give sizes 2, 4 and 6: two input, two target, two input.
    report.attributes.resize(Big5Length(utf8, selectionStart), IME_ATTRIBUTE_INPUT);
    report.attributes.resize(Big5Length(utf8, i64{selectionStart} + selectionLength), IME_ATTRIBUTE_TARGET);
    report.attributes.resize(report.text.size(), IME_ATTRIBUTE_INPUT);
    messages.push_back({.type = MessageType::ImeComposition, .ime = std::move(report)});
}

// In full screen the bars beside the picture count as its edge.
Point PicturePos(int x, int y)
{
    const Point pos = PictureInWindow().ToPicture({x, y});
    if (!IsFullScreen())
        return pos;
    return {std::clamp(pos.x, 0, PICTURE_WIDTH - 1), std::clamp(pos.y, 0, PICTURE_HEIGHT - 1)};
}

void TranslateButton(const SDL_MouseButtonEvent& event, Messages& messages)
{
    using enum MessageType;
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT)
        return;

    const bool left = event.button == SDL_BUTTON_LEFT;
    MessageType type = left ? LeftDown : RightDown;
    // SDL counts quick presses on past two, so each second one is a double click: four give down,
    // double, down, double.
    if (event.type == SDL_MOUSEBUTTONUP)
        type = left ? LeftUp : RightUp;
    else if (event.clicks % 2 == 0)
        type = left ? LeftDoubleClick : RightDoubleClick;
    messages.push_back({.type = type, .pos = PicturePos(event.x, event.y)});
}

void TranslateWheel(const SDL_MouseWheelEvent& event, Messages& messages)
{
    if (event.y != 0)
        messages.push_back({.type = MessageType::MouseWheel,
                            .pos = PicturePos(event.mouseX, event.mouseY),
                            .wheelDelta = event.y * WHEEL_NOTCH});
}

// SDL itself releases the held keys when the focus goes.
void TranslateWindowEvent(const SDL_WindowEvent& event, Messages& messages)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_EXPOSED: messages.push_back({.type = MessageType::Paint}); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: messages.push_back({.type = MessageType::Activate}); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: messages.push_back({.type = MessageType::Deactivate}); break;
    default: break;
    }
}

} // namespace

void TranslateEvent(const SDL_Event& event, Messages& messages)
{
    switch (event.type)
    {
    case SDL_QUIT: messages.push_back({.type = MessageType::Close}); break;
    case SDL_WINDOWEVENT: TranslateWindowEvent(event.window, messages); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: TranslateKey(event.key, messages); break;
    case SDL_KEYMAPCHANGED: messages.push_back({.type = MessageType::InputLanguageChange}); break;
    case SDL_TEXTINPUT: TranslateText(event.text.text, messages); break;
    case SDL_TEXTEDITING: TranslateComposition(event.edit.text, event.edit.start, event.edit.length, messages); break;
    case SDL_TEXTEDITING_EXT:
        // SDL allocates this text and leaves freeing it to the receiver, so such an event can be
        // translated only once. The free comes last because the translation reads the text.
        TranslateComposition(event.editExt.text, event.editExt.start, event.editExt.length, messages);
        SDL_free(event.editExt.text);
        break;
    case SDL_MOUSEMOTION:
        messages.push_back({.type = MessageType::MouseMove, .pos = PicturePos(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: TranslateButton(event.button, messages); break;
    case SDL_MOUSEWHEEL: TranslateWheel(event.wheel, messages); break;
    default: break;
    }
}
