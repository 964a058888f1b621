// What the player has chosen, followed through the screens to the exit and into the next run.
#include "app/config.h"
#include "common/options.h"
#include "common/registry.h"
#include "net/login.h"
#include "support/login_test.h"
#include "ui/panel_manager.h"

namespace
{

constexpr Point KEEP_ID_BOX{332, 428};
constexpr Point CHARACTER_SELECT_BACK{560, 424};

enum class WayBack
{
    LostConnection,
    LogoutThenBack,
    LostConnectionThenARefusedLogin,
};

void PrintTo(WayBack way, std::ostream* out)
{
    constexpr const char* NAMES[] = {"LostConnection", "LogoutThenBack", "LostConnectionThenARefusedLogin"};
    *out << NAMES[static_cast<int>(way)];
}

class Settings : public LoginTest
{
protected:
    void RememberTheLoginId()
    {
        folder.SetOption("KeepLoginID", 1);
        WriteText(folder.SettingsFile(), ReadText(folder.SettingsFile()) + "User=guest\n");
    }

    // As when the process is killed: no exit frame runs.
    void EndAbruptlyAndStartAgain()
    {
        Post({.type = MessageType::Destroy});
        ASSERT_FALSE(IsRunning());
        Start();
        GoToLogin();
    }

    // The exit as the player takes it, and a new start as far as the login dialog.
    void QuitAndStartAgain()
    {
        Press(Key::F12);
        RunFrames();
        ASSERT_FALSE(IsRunning());
        Start();
        GoToLogin();
    }
};

class WayBackToTheLogin : public Settings, public testing::WithParamInterface<WayBack>
{
protected:
    void GoBack()
    {
        switch (GetParam())
        {
        case WayBack::LostConnection:
        case WayBack::LostConnectionThenARefusedLogin:
            server.Disconnect();
            ASSERT_GE(RunUntil([] { return IsPanelOpen(CnltErrorMessage); }), 0);
            Click(g_aPanelState[CnltErrorMessage].Origin() + Point{210, 138});
            break;
        case WayBack::LogoutThenBack:
            g_iClientScreen = SCREEN_LOGOUT;
            ASSERT_GE(RunUntil([] { return g_iClientScreen == SCREEN_CHAR_SELECT; }, 300, 250), 0);
            Click(CHARACTER_SELECT_BACK);
            break;
        }
        GoToLogin();
        if (GetParam() == WayBack::LostConnectionThenARefusedLogin)
        {
            SubmitLogin(sample::ACCOUNT, "wrong");
            ASSERT_GE(RunUntilScreen(SCREEN_LOGIN_MESSAGE), 0);
            Press(Key::Enter);
            GoToLogin();
        }
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, WayBackToTheLogin,
                         testing::Values(WayBack::LostConnection, WayBack::LogoutThenBack,
                                         WayBack::LostConnectionThenARefusedLogin));

// The dialog empties the account field of a login ID that is not to be kept, and the exit must still save the rest.
TEST_P(WayBackToTheLogin, LosesNoneOfTheLoginSettingsChosenInTheRun)
{
    RememberTheLoginId();
    GoToLogin();
    ASSERT_TRUE(g_bKeepLoginId);
    Click(KEEP_ID_BOX);
    GoToServerList();
    Press(Key::Down);
    GoToCharacterSelect();
    Press(Key::Right);
    GoToWorld();
    Type("/fog");
    Press(Key::Enter);
    PressWithCtrl(KeyOf('M'));
    ASSERT_FALSE(g_bEnableFog);
    GoBack();
    ASSERT_EQ(GetTextInput(TEXT_INPUT_ACCOUNT), "");

    QuitAndStartAgain();
    EXPECT_FALSE(g_bKeepLoginId);
    EXPECT_EQ(GetTextInput(TEXT_INPUT_ACCOUNT), "");
    EXPECT_EQ(OpenGameKey().ReadRegistryString("User"), "");
    EXPECT_FALSE(g_bEnableFog);
    EXPECT_EQ(g_iRaidaMapMode, 3);
    EXPECT_EQ(g_iServerNumber, 1);
    EXPECT_EQ(g_iCharacterNumber, 1);
}

TEST_F(Settings, ARunInWhichNoLoginIdWasTypedWritesNoLoginSettings)
{
    GoToLogin();
    Click(KEEP_ID_BOX);
    QuitAndStartAgain();
    EXPECT_FALSE(std::filesystem::exists(folder.SettingsFile()) &&
                 ReadText(folder.SettingsFile()).find("KeepLoginID") != std::string::npos);
    EXPECT_FALSE(g_bKeepLoginId);
}

TEST_F(Settings, ALoginIdNotToBeKeptDoesNotComeBackAfterARunThatEndedAbruptly)
{
    RememberTheLoginId();
    GoToLogin();
    Click(KEEP_ID_BOX);
    GoToServerList();
    EndAbruptlyAndStartAgain();
    EXPECT_FALSE(g_bKeepLoginId);
    EXPECT_EQ(GetTextInput(TEXT_INPUT_ACCOUNT), "");
}

// Once the dialog is left, the account field is out of sight, but letters typed on the next screens still reach the
// field that was last chosen: the login ID to keep is the one that was submitted.
TEST_F(Settings, LettersTypedAfterTheLoginDoNotChangeTheLoginIdToKeep)
{
    constexpr Point ACCOUNT_FIELD{420, 428};
    constexpr Point PASSWORD_FIELD{420, 460};
    RememberTheLoginId();
    GoToLogin();
    Click(PASSWORD_FIELD);
    Type(sample::PASSWORD);
    Click(ACCOUNT_FIELD);
    g_iLoginRetryFrames = LOGIN_RETRY_FRAMES;
    Press(Key::Enter);
    ASSERT_GE(RunUntilScreen(SCREEN_SERVER_LIST), 0);
    Type("xyz");
    GoToWorld();

    QuitAndStartAgain();
    EXPECT_TRUE(g_bKeepLoginId);
    EXPECT_EQ(GetTextInput(TEXT_INPUT_ACCOUNT), sample::ACCOUNT);
}

// Another client on the machine quits first and saves what its player chose. This one's exit keeps those choices where
// its own player made none, and saves those that its player made.
TEST_F(Settings, TheExitKeepsWhatAnotherClientSavedMeanwhileUnlessThisPlayerChoseOtherwise)
{
    GoToWorld();
    PressWithCtrl(KeyOf('M'));
    ASSERT_EQ(g_iRaidaMapMode, 3);

    RegistryKey other = OpenGameKey();
    other.WriteRegistryDword("EnableFog", 0);
    other.WriteRegistryDword("EnableParticle", 0);
    other.WriteRegistryDword("RaidaMapMode", 1);
    ASSERT_TRUE(other.Save());

    QuitAndStartAgain();
    EXPECT_FALSE(g_bEnableFog);
    EXPECT_EQ(OpenGameKey().ReadRegistryDword("EnableParticle"), 0);
    EXPECT_EQ(g_iRaidaMapMode, 3);
}

// The same for the panels: the places that another client saved stay, where this player moved nothing.
TEST_F(Settings, LeavingTheWorldKeepsThePanelPlacesThatAnotherClientSavedMeanwhile)
{
    GoToWorld();
    PressWithCtrl(KeyOf('K'));
    ASSERT_TRUE(IsPanelOpen(CnltSkill));

    RegistryKey other = OpenGameKey();
    other.WriteRegistryDword("CnltItemX", 100);
    other.WriteRegistryDword("CnltItemY", 120);
    ASSERT_TRUE(other.Save());

    QuitAndStartAgain();
    EXPECT_EQ(g_aPanelState[CnltItem].Origin(), (Point{100, 120}));
    EXPECT_TRUE(g_aPanelState[CnltSkill].m_bOpen);
}
