/*
 * Sends window messages to a running client and checks how it quits, repaints and shares the
 * keyboard with an input method. The Quit tests leave the world in three ways and read the saved
 * settings back. The CompositionBox tests compare two pictures to find the box on the screen, then
 * check that the input method was given the same place. The remaining tests cover single messages
 * on the screens before the world.
 */
#include "app/window_proc.h"

#include "app/input/ime.h"
#include "app/input/text_input.h"
#include "common/registry.h"
#include "net/login.h"
#include "platform/input_method.h"
#include "platform/picture_area.h"
#include "platform/window.h"
#include "render/render_device.h"
#include "sample/writers/bytes.h"
#include "support/client_test.h"
#include "ui/chat.h"
#include "ui/panel_manager.h"

// Google Test finds this by the namespace of its argument, so it cannot move into the unnamed
// namespace below.
static void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << "(" << rect.left << ", " << rect.top << ") to (" << rect.right << ", " << rect.bottom << ")";
}

namespace
{

using WindowProc = ClientTest;

struct WayOut
{
    const char* name;
    MessageType type;
    Key key = Key::None;

    friend void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }
};

class Quit : public ClientTest, public testing::WithParamInterface<WayOut>
{
protected:
    void SetUp() override
    {
        // Losing the focus is tried in full screen, the other two ways in a window.
        folder.SetOption("FullScreen", GetParam().type == MessageType::Deactivate);
        GoToWorld();
        // One change for each kind of setting that must survive: a name kept for the character, an
        // option that the command turns off, and the place of a panel. None is saved by the test
        // itself, so the exit has to do it.
        AddWhisperName("Ann");
        SubmitChatLine("/effect");
        g_aPanelState[CnltItem].m_iX = 123;
    }

    void LeaveAndExpectEverythingSaved()
    {
        // F12 and the loss of focus take effect in the next frame, so frames must run before the
        // check.
        Post({.type = GetParam().type, .key = GetParam().key});
        RunFrames();
        EXPECT_FALSE(IsRunning());
        EXPECT_EQ(OpenCharacterKey(ChosenServer().name, ChosenCharacter().name).ReadRegistryString("SecretIDList1"),
                  "Ann");
        EXPECT_EQ(OpenGameKey().ReadRegistryDword("CnltItemX"), 123);
        EXPECT_EQ(OpenGameKey().ReadRegistryDword("EnableParticle"), 0);
    }
};

// Nothing when the two pictures are equal.
std::optional<Rect> DifferenceBetween(const std::vector<u32>& a, const std::vector<u32>& b)
{
    // Grows a rectangle around every differing pixel, with right and bottom included. Differences
    // at (3, 5) and then (1, 9) give first (3, 5) to (3, 5), then (1, 5) to (3, 9). Both pictures
    // must have the full size.
    std::optional<Rect> found;
    for (int y = 0; y < PICTURE_HEIGHT; ++y)
    {
        for (int x = 0; x < PICTURE_WIDTH; ++x)
        {
            if (a[y * PICTURE_WIDTH + x] == b[y * PICTURE_WIDTH + x])
                continue;
            found = found ? Rect{std::min(found->left, x), std::min(found->top, y), std::max(found->right, x),
                                 std::max(found->bottom, y)}
                          : Rect{x, y, x, y};
        }
    }
    return found;
}

class CompositionBox : public ClientTest, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override { folder.SetOption("FullScreen", GetParam()); }

    // In full screen the window covers the desktop.
    static PictureArea PictureInWindow()
    {
        // Without a desktop mode the area stays the default one, as in a window.
        const auto desktop = GetDesktopMode();
        return GetParam() && desktop ? PictureArea::FittedInto(desktop->width, desktop->height) : PictureArea{};
    }

    // In a window the input method shows the composition itself, and the client draws a box only when it is handed
    // the composition directly.
    void Report(const WindowMessage& message)
    {
        if (GetParam())
            Post(message);
        else
            OnImeMessage(message);
    }

    // The box is found as what the composition adds to the picture.
    void ExpectTheInputMethodBesideTheBox()
    {
        Report({.type = MessageType::ImeStartComposition});
        // Three Big5 characters make 6 bytes, so the cursor stands at the end.
        Report({.type = MessageType::ImeComposition, .ime = {.text = sample::Big5("ㄋㄧˇ"), .cursor = 6}});
        Post({.type = MessageType::Paint});
        const std::vector<u32> composed = Picture();
        // Asked for while the composition is still open, since that is the place the input method
        // would use.
        const std::optional<Rect> handedOver = InputMethodArea();

        // No frames are run between the two pictures: anything else that moved would widen the
        // difference beyond the box.
        Report({.type = MessageType::ImeEndComposition});
        Post({.type = MessageType::Paint});
        const std::optional<Rect> box = DifferenceBetween(composed, Picture());
        ASSERT_TRUE(box);
        EXPECT_EQ(handedOver, PictureInWindow().ToWindow(*box));
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, CompositionBox, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& mode)
                         { return mode.param ? "FullScreen" : "Windowed"; });

TEST_P(CompositionBox, IsWhatTheInputMethodIsToldToStandBeside)
{
    GoToLogin();
    // If full screen were not scaled, picture and window coordinates would agree, and a missing
    // conversion would go unnoticed.
    ASSERT_EQ(PictureInWindow().width == PICTURE_WIDTH, !GetParam()) << "full screen is not scaled";
    ExpectTheInputMethodBesideTheBox();
    GoToWorld();
    ExpectTheInputMethodBesideTheBox();
}

INSTANTIATE_TEST_SUITE_P(, Quit,
                         testing::Values(WayOut{"F12", MessageType::KeyDown, Key::F12},
                                         WayOut{"Close", MessageType::Close},
                                         WayOut{"LeavingFullScreen", MessageType::Deactivate}));

TEST_P(Quit, WithdrawsFromEveryDealingAndSaves)
{
    for (const PanelId panel : {CnltTradeLeft, CnltInviteParty, CnltInviteGuild, CnltInviteTrade})
        OpenPanel(panel);
    LeaveAndExpectEverythingSaved();

    // The list is compared whole and in order, so the exit must send exactly four requests, as
    // many as there are open panels, each with 0 at byte 10.
    std::vector<int> requests;
    for (const sample::Bytes& message : Sent())
    {
        requests.push_back(static_cast<int>(message.U32At(4)));
        EXPECT_EQ(message.U16At(10), 0);
    }
    EXPECT_EQ(requests, (std::vector{128, 117, 119, 127}));
}

TEST_P(Quit, AlsoSavesDuringAMapChange)
{
    // The client must still be waiting in the reload when the exit comes, so the server is kept
    // from answering. The assertion below makes sure of it.
    server.silent = true;
    Receive(sample::ChangeMap(1));
    ASSERT_EQ(g_iClientScreen, SCREEN_WORLD_RELOAD);
    LeaveAndExpectEverythingSaved();
}

// The server may be moving the player on when the player asks to leave. A close leaves at once, before any can come.
TEST_P(Quit, IsNotUndoneByAMapChangeBeforeItsFrame)
{
    Post({.type = GetParam().type, .key = GetParam().key});
    if (IsRunning())
        Receive(sample::ChangeMap(1));
    RunFrames();
    EXPECT_FALSE(IsRunning());
}

TEST_F(WindowProc, AQuitBeforeTheWorldOverwritesNoCharactersSettings)
{
    GoToCharacterSelect();
    // Full screen is not set here, and losing the focus must then leave the client running.
    Post({.type = MessageType::Deactivate});
    RunFrames();
    ASSERT_TRUE(IsRunning());

    Press(Key::F12);
    RunFrames();
    EXPECT_FALSE(IsRunning());
    // Nobody has entered the world, so a "ShortCut" entry could only come from writing a
    // character's settings too early.
    EXPECT_EQ(ReadText(folder.SettingsFile()).find("ShortCut"), std::string::npos);
}

TEST_F(WindowProc, APaintBringsTheScreenBack)
{
    GoToLogin();
    RunFrames();
    const std::vector<u32> drawn = Picture();
    // Spoils the picture first, so that it can match again only if the paint message draws the
    // whole screen.
    g_pDevice->Clear(0xFF00FF);
    Post({.type = MessageType::Paint});
    EXPECT_TRUE(Picture() == drawn);
}

TEST_F(WindowProc, ACompositionOrItsCandidatesHoldBackTheKeyBindings)
{
    // Tells whether Tab moved the input to another line, which is how a key binding shows that it
    // still works.
    const auto tabActs = [&]
    {
        const TextInput before = g_iActiveTextInput;
        Press(Key::Tab);
        return g_iActiveTextInput != before;
    };
    folder.SetOption("FullScreen", 1);
    GoToLogin();

    Post({.type = MessageType::ImeStartComposition});
    // A composition that has no text yet does not hold the keys back.
    EXPECT_TRUE(tabActs());
    Post({.type = MessageType::ImeComposition, .ime = {.text = sample::Big5("ㄓㄨㄥ"), .cursor = 6}});
    EXPECT_FALSE(tabActs());
    Post({.type = MessageType::ImeOpenCandidates, .ime = {.candidates = {sample::Big5("中"), sample::Big5("鐘")}}});
    RunFrames();
    SavePicture("input-method");

    // The candidates are still open, and they alone must hold Tab back until they close too.
    Post({.type = MessageType::ImeEndComposition});
    EXPECT_FALSE(tabActs());
    Post({.type = MessageType::ImeCloseCandidates});
    EXPECT_TRUE(tabActs());
}

// A key let go while the input method composes is let go for the client too: Ctrl held on would drop every typed
// character, and a latch left set would refuse the key's next press.
TEST_F(WindowProc, AKeyLetGoDuringACompositionIsLetGo)
{
    const auto screenshots = [] { return std::distance(std::filesystem::directory_iterator("Cap"), {}); };
    folder.SetOption("FullScreen", 1);
    GoToLogin();
    // F11 goes down here and takes the first screenshot. Both keys stay down until the composition
    // has begun.
    for (const Key key : {Key::Control, Key::F11})
        Post({.type = MessageType::KeyDown, .key = key});
    Post({.type = MessageType::ImeStartComposition});
    Post({.type = MessageType::ImeComposition, .ime = {.text = sample::Big5("ㄓㄨㄥ"), .cursor = 6}});
    for (const Key key : {Key::Control, Key::F11})
        Post({.type = MessageType::KeyUp, .key = key});
    Post({.type = MessageType::ImeEndComposition});

    Type("a");
    EXPECT_EQ(GetTextInput(TEXT_INPUT_ACCOUNT), "a");
    Press(Key::F11);
    // One from the first F11 and one from the press just above; a latch still set would leave it
    // at one.
    EXPECT_EQ(screenshots(), 2);
}
