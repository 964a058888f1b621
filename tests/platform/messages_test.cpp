/*
 * Checks how SDL events, posts from other threads and signals become the program's window
 * messages, and how points and rectangles map between the window and the picture scaled into it.
 * Most message tests open a window, push a made-up SDL event and drain the queue, then compare
 * what comes out. The picture area tests need no window.
 */
#include "platform/messages.h"

#include "platform/clock.h"
#include "platform/picture_area.h"
#include "platform/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace
{

using enum MessageType;

std::vector<WindowMessage> Drain()
{
    std::vector<WindowMessage> messages;
    while (auto message = PollWindowMessage())
        messages.push_back(*message);
    return messages;
}

// One event can yield no message, one or several, so the whole queue is returned.
std::vector<WindowMessage> Translated(SDL_Event event)
{
    SDL_PushEvent(&event);
    return Drain();
}

std::vector<MessageType> TypesOf(const std::vector<WindowMessage>& messages)
{
    std::vector<MessageType> types;
    types.reserve(messages.size());
    for (const WindowMessage& message : messages)
        types.push_back(message.type);
    return types;
}

SDL_Event TextEvent(std::string_view utf8)
{
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    // The rest of the event is zero, which ends the text. The text must be shorter than SDL's
    // fixed array.
    utf8.copy(event.text.text, utf8.size());
    return event;
}

class Messages : public testing::Test
{
protected:
    static void Open(bool fullScreen)
    {
        ASSERT_TRUE(StartWindowSystem(fullScreen));
        ASSERT_TRUE(OpenMainWindow("Test"));
        // Throws away whatever opening the window has queued, so that a test sees just its own
        // messages.
        Drain();
    }

    void TearDown() override { CloseMainWindow(); }
};

} // namespace

TEST_F(Messages, APostFromAnotherThreadAndASignalBothEndTheWait)
{
    Open(false);
    const std::jthread poster(
        []
        {
            // The delay lets the wait below begin before the post arrives. The signal further down
            // is the opposite case: it is raised before the wait and must not get lost.
            SleepMs(30);
            PostWindowMessage({.type = Music});
        });
    WaitForWindowMessage();
    EXPECT_EQ(TypesOf(Drain()), std::vector{Music});

    std::raise(SIGTERM);
    WaitForWindowMessage();
    EXPECT_EQ(TypesOf(Drain()), std::vector{Close});
}

TEST_F(Messages, KeysArriveByTheClientsCodes)
{
    struct Case
    {
        u32 type;
        SDL_Keysym symbol;
        Key key;
    };
    // Letters go by the symbol of the layout, so the key at Q that types "a" is A. A symbol that
    // is no Latin letter or digit falls back to the key's position. Keypad 8 is Up unless Num Lock
    // is on. Releasing one Control key while the other is held reports nothing.
    const Case cases[] = {
        {SDL_KEYDOWN, {SDL_SCANCODE_Q, SDLK_a}, KeyOf('A')},
        {SDL_KEYDOWN, {SDL_SCANCODE_S, 0x44B}, KeyOf('S')},
        {SDL_KEYDOWN, {SDL_SCANCODE_1, SDLK_AMPERSAND}, KeyOf('1')},
        {SDL_KEYDOWN, {SDL_SCANCODE_0, SDLK_0}, KeyOf('0')},
        {SDL_KEYDOWN, {SDL_SCANCODE_EQUALS, SDLK_EQUALS}, Key::Plus},
        {SDL_KEYDOWN, {SDL_SCANCODE_F12, SDLK_F12}, Key::F12},
        {SDL_KEYDOWN, {SDL_SCANCODE_KP_8, SDLK_KP_8}, Key::Up},
        {SDL_KEYDOWN, {SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM}, Key::None},
        {SDL_KEYDOWN, {SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT}, Key::None},
        {SDL_KEYUP, {SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT}, Key::F4},
        {SDL_KEYUP, {SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_RCTRL}, Key::None},
        {SDL_KEYUP, {SDL_SCANCODE_RCTRL, SDLK_RCTRL}, Key::Control},
    };
    Open(false);
    for (const Case& c : cases)
    {
        const auto messages = Translated({.key = {.type = c.type, .keysym = c.symbol}});
        EXPECT_EQ(messages.empty() ? Key::None : messages[0].key, c.key) << &c - cases;
    }
}

TEST_F(Messages, TypedTextArrivesAsBig5Bytes)
{
    Open(false);
    std::string typed;
    // The emoji has no Big5 form and yields nothing, while 中 arrives as its two bytes.
    for (const WindowMessage& message : Translated(TextEvent("a😀中")))
        typed += message.character;
    EXPECT_EQ(typed, "a\xA4\xA4");
}

TEST_F(Messages, EverySecondClickIsADoubleClick)
{
    Open(false);
    // SDL counts the clicks on through 1, 2, 3, 4; the even ones are the double clicks.
    for (u8 clicks = 0; const MessageType type : {LeftDown, LeftDoubleClick, LeftDown, LeftDoubleClick})
    {
        const auto messages = Translated(
            {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .clicks = ++clicks, .x = 799, .y = 5}});
        ASSERT_EQ(TypesOf(messages), std::vector{type});
        EXPECT_EQ(messages[0].pos, (Point{799, 5}));
    }
}

TEST_F(Messages, InFullScreenACompositionIsReportedUntilItsResult)
{
    Open(true);
    const auto composing = Translated({.edit = {.type = SDL_TEXTEDITING, .text = "a中b", .start = 1, .length = 1}});
    ASSERT_EQ(TypesOf(composing), (std::vector{ImeStartComposition, ImeComposition}));
    EXPECT_EQ(composing[1].ime.text, "a\xA4\xA4"
                                     "b");
    // SDL counts in characters, the attributes in Big5 bytes. The marked character 中 is two bytes
    // long, so one 1 becomes two.
    EXPECT_EQ(composing[1].ime.attributes, (std::vector<u8>{0, 1, 1, 0}));

    const auto done = Translated(TextEvent("文"));
    ASSERT_EQ(TypesOf(done), (std::vector{ImeResult, ImeEndComposition}));
    EXPECT_EQ(done[0].ime.text, "\xA4\xE5");
}

TEST(PictureArea, AWarpedCursorComesBackOnThePixelItWasSentTo)
{
    // 800 x 600 grows by 1.8 to 1440 x 1080, which leaves 240 pixels on either side. Column 239
    // must round down to -1: rounding towards zero would put it in picture column 0.
    const PictureArea wide = PictureArea::FittedInto(1920, 1080);
    EXPECT_EQ(wide.ToPicture({240, 0}), (Point{0, 0}));
    EXPECT_EQ(wide.ToPicture({1679, 1079}), (Point{799, 599}));
    EXPECT_EQ(wide.ToPicture({239, -1}), (Point{-1, -1}));

    for (const PictureArea area :
         {wide, PictureArea::FittedInto(1280, 1024), PictureArea::FittedInto(803, 602), PictureArea{}})
    {
        for (int i = 0; i < PICTURE_WIDTH; ++i)
        {
            const Point pixel{i, i % PICTURE_HEIGHT};
            ASSERT_EQ(area.ToPicture(area.ToWindow(pixel)), pixel) << area.width << " " << i;
        }
    }
}

TEST(PictureArea, ARectangleIsTakenToTheWindowPixelsThatShowIt)
{
    constexpr Rect rects[] = {{21, 407, 56, 424}, {0, 0, 0, 0}, {799, 599, 799, 599}, {33, 523, 38, 540}};
    for (const PictureArea area :
         {PictureArea::FittedInto(1920, 1080), PictureArea::FittedInto(1024, 768), PictureArea::FittedInto(2500, 1875),
          PictureArea::FittedInto(803, 602), PictureArea{}})
    {
        for (const Rect& rect : rects)
        {
            const Rect shown = area.ToWindow(rect);
            // The border of 4 pixels also catches a rectangle that comes out too small, not just
            // one too large.
            for (int y = shown.top - 4; y <= shown.bottom + 4; ++y)
            {
                for (int x = shown.left - 4; x <= shown.right + 4; ++x)
                {
                    ASSERT_EQ(shown.Contains({x, y}), rect.Contains(area.ToPicture({x, y})))
                        << area.width << ": " << x << ", " << y;
                }
            }
        }
    }
}
