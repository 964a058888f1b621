#include "app/window_proc.h"

#include "app/input/text_input.h"
#include "common/registry.h"
#include "net/login.h"
#include "render/render_device.h"
#include "support/client_test.h"
#include "ui/chat.h"
#include "ui/panel_manager.h"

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
        folder.SetOption("FullScreen", GetParam().type == MessageType::Deactivate);
        GoToWorld();
        AddWhisperName("Ann");
        SubmitChatLine("/effect");
        g_aPanelState[CnltItem].m_iX = 123;
    }

    void LeaveAndExpectEverythingSaved()
    {
        Post({.type = GetParam().type, .key = GetParam().key});
        RunFrames();
        EXPECT_FALSE(IsRunning());
        EXPECT_EQ(OpenCharacterKey(ChosenServer().name, ChosenCharacter().name).ReadRegistryString("SecretIDList1"),
                  "Ann");
        EXPECT_EQ(OpenGameKey().ReadRegistryDword("CnltItemX"), 123);
        EXPECT_EQ(OpenGameKey().ReadRegistryDword("EnableParticle"), 0);
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, Quit,
                         testing::Values(WayOut{"F12", MessageType::KeyDown, Key::F12},
                                         WayOut{"Close", MessageType::Close},
                                         WayOut{"LeavingFullScreen", MessageType::Deactivate}));

TEST_P(Quit, WithdrawsFromEveryDealingAndSaves)
{
    for (const PanelId panel : {CnltTradeLeft, CnltInviteParty, CnltInviteGuild, CnltInviteTrade})
        OpenPanel(panel);
    LeaveAndExpectEverythingSaved();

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
    server.silent = true;
    Receive(sample::ChangeMap(1));
    ASSERT_EQ(g_iClientScreen, SCREEN_WORLD_RELOAD);
    LeaveAndExpectEverythingSaved();
}

TEST_F(WindowProc, AQuitBeforeTheWorldOverwritesNoCharactersSettings)
{
    GoToCharacterSelect();
    Post({.type = MessageType::Deactivate});
    RunFrames();
    ASSERT_TRUE(IsRunning());

    Press(Key::F12);
    RunFrames();
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(ReadText(folder.SettingsFile()).find("ShortCut"), std::string::npos);
}

TEST_F(WindowProc, APaintBringsTheScreenBack)
{
    GoToLogin();
    RunFrames();
    const std::vector<u32> drawn = Picture();
    g_pDevice->Clear(0xFF00FF);
    Post({.type = MessageType::Paint});
    EXPECT_TRUE(Picture() == drawn);
}

TEST_F(WindowProc, ACompositionOrItsCandidatesHoldBackTheKeyBindings)
{
    const auto tabActs = [&]
    {
        const TextInput before = g_iActiveTextInput;
        Press(Key::Tab);
        return g_iActiveTextInput != before;
    };
    folder.SetOption("FullScreen", 1);
    GoToLogin();

    Post({.type = MessageType::ImeStartComposition});
    EXPECT_TRUE(tabActs());
    Post({.type = MessageType::ImeComposition, .ime = {.text = sample::Big5("ㄓㄨㄥ"), .cursor = 6}});
    EXPECT_FALSE(tabActs());
    Post({.type = MessageType::ImeOpenCandidates, .ime = {.candidates = {sample::Big5("中"), sample::Big5("鐘")}}});
    RunFrames();
    SavePicture("input-method");

    Post({.type = MessageType::ImeEndComposition});
    EXPECT_FALSE(tabActs());
    Post({.type = MessageType::ImeCloseCandidates});
    EXPECT_TRUE(tabActs());
}
