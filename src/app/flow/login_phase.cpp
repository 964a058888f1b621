// From the login dialog to a game server that has accepted the account.
#include "app/config.h"
#include "app/flow/phases.h"
#include "app/flow/scene.h"
#include "app/front_end/dialog.h"
#include "app/front_end/login_dialog.h"
#include "app/front_end/screens.h"
#include "app/front_end/server_list.h"
#include "app/input/text_input.h"
#include "common/format.h"
#include "common/lookup.h"
#include "common/message_text.h"
#include "net/connection.h"
#include "net/login.h"
#include "ui/mouse.h"

namespace
{
constexpr int TEXT_WAITING_FOR_LOGIN = 139;
constexpr int TEXT_NO_SERVERS = 141;
constexpr int TEXT_FIRST_LOGIN_ERROR = 142;
constexpr int TEXT_CLOSED_UNANSWERED = 151;
constexpr int TEXT_RECONNECTING_TO = 156;

constexpr int LOGIN_ERROR_COUNT = 9;
constexpr int LOGIN_TIME_OUT_FRAMES = 600;
constexpr int DIALOG_FADE_START = 260;
constexpr int DIALOG_FADE_STEP = 5;
constexpr int RECONNECT_FADE = 400;

void FailLogin(int messageText)
{
    ShowBox(PHASE_LOGIN, SCREEN_LOGIN_MESSAGE, messageText);
}

bool IsLoginRefused()
{
    return g_iReplyStatus >= 1 && g_iReplyStatus <= LOGIN_ERROR_COUNT;
}

int RefusalText()
{
    // Replies 1 to 9 give texts 142 to 150; reply 3 gives 142 + 3 - 1 = 144. Call it only when
    // IsLoginRefused holds, as other replies would pick an unrelated text.
    return TEXT_FIRST_LOGIN_ERROR + g_iReplyStatus - 1;
}

void ResetLogin()
{
    // Coming in at SCREEN_LOGIN_INIT instead, as a connection lost in the world does, skips this
    // step and keeps the password and the loaded settings.
    g_szPassword.Clear();
    LoadLoginSettings();
    g_iClientScreen = SCREEN_LOGIN_INIT;
}

void SetUpLogin()
{
    SetUpFrontEndScene();
    g_iFadeLevel = DIALOG_FADE_START;
    // Starts at the limit, so that the first login need not wait.
    g_iLoginRetryFrames = LOGIN_RETRY_FRAMES;
    g_iClientScreen = SCREEN_LOGIN_FADE_IN;
}

void FadeDialogIn()
{
    UpdateMenuParticles();
    // From 260 the level falls to 5 in 51 frames; the 52nd sets it to 0, prepares the fields and
    // opens the dialog.
    if (g_iFadeLevel > DIALOG_FADE_STEP)
    {
        g_iFadeLevel -= DIALOG_FADE_STEP;
    }
    else
    {
        g_iFadeLevel = 0;
        PrepareLoginFields();
        g_iClientScreen = SCREEN_LOGIN;
        RefreshHover();
    }
    RenderFrontEndScreen();
}

void ShowDialog()
{
    UpdateMenuParticles();
    // Also counts while a message box is up, so reading an error shortens the wait for the next
    // try. The count stops at the limit.
    g_iLoginRetryFrames = std::min(g_iLoginRetryFrames + 1, LOGIN_RETRY_FRAMES);
    RenderFrontEndScreen();
}

void SubmitLogin()
{
    g_szAccount = GetTextInput(TEXT_INPUT_ACCOUNT);
    g_szPassword = GetTextInput(TEXT_INPUT_PASSWORD);
    // Stores g_szAccount, so it must follow the copy from the text field. It comes before the
    // connection attempt, so a failed one is stored too.
    SaveSubmittedLogin();
    if (!ConnectLoginServer())
        return FailLogin(TEXT_CANNOT_CONNECT);

    // The reply and the frame count are shared by several waits. A REPLY_LOGIN_OK left from an
    // earlier one would open the server list at once.
    g_iReplyStatus = REPLY_NONE;
    g_iStateFrames = 0;
    ShowBox(PHASE_LOGIN, SCREEN_LOGIN_WAIT, TEXT_WAITING_FOR_LOGIN);
}

void OpenServerList()
{
    if (g_nServerRecords < 1 || g_nServerRecords > MAX_SERVER_RECORDS)
        return FailLogin(TEXT_NO_SERVERS);
    // The chosen number may lie outside the list that came this time. The check above ensures at
    // least one record, so 0 is a valid index.
    if (g_iServerNumber < 0 || g_iServerNumber >= g_nServerRecords)
        g_iServerNumber = 0;
    ScrollServerListTo(g_iServerNumber);
    g_iClientScreen = SCREEN_SERVER_LIST;
}

void WaitForLoginServer()
{
    UpdateMenuParticles();
    // The reply is looked at before the connection, so an answer still counts when the link closed
    // right after it.
    if (g_iReplyStatus == REPLY_LOGIN_OK)
        return OpenServerList();
    if (IsLoginRefused())
        return FailLogin(RefusalText());
    if (g_iConnectionState == CONN_CLOSED)
        return FailLogin(TEXT_CLOSED_UNANSWERED);
    // The 600th frame without an answer closes the link and fails the login.
    if (++g_iStateFrames < LOGIN_TIME_OUT_FRAMES)
        return RenderFrontEndScreen();

    CloseLoginConnection();
    FailLogin(TEXT_NO_ANSWER);
    RefreshHover();
}

void ShowServerList()
{
    UpdateMenuParticles();
    RenderFrontEndScreen();
}

// There is no time-out: the player may cancel.
void WaitForGameServer()
{
    UpdateMenuParticles();
    if (g_iReplyStatus == REPLY_LOGIN_OK)
    {
        if (!InTable(g_aCharacterSlot, g_iCharacterNumber))
            g_iCharacterNumber = 0;
        WaitForCharacterList(TEXT_FETCHING_CHARACTERS);
    }
    else if (g_iConnectionState == CONN_CLOSED)
    {
        // A refusal is shown only once the link has closed; until then the wait goes on. A reply
        // outside 1 to 9 gives the general text.
        FailLogin(IsLoginRefused() ? RefusalText() : TEXT_CANNOT_CONNECT);
    }
    else
    {
        RenderFrontEndScreen();
    }
}

void ReconnectAfterLogout()
{
    SetUpFrontEndScene();
    g_iFadeLevel = RECONNECT_FADE;
    if (!ConnectGameServer())
        return FailLogin(TEXT_CANNOT_CONNECT);

    g_szMessageBoxText = Format(MessageText(TEXT_RECONNECTING_TO), ChosenServer().name);
    // Without this, a status left from the session before could pass for the answer to this
    // connection.
    g_iReplyStatus = REPLY_NONE;
    g_iClientScreen = SCREEN_SERVER_CONNECT;
}
} // namespace

// One-off steps such as ResetLogin and SetUpLogin set the next screen themselves. ShowDialog and
// ShowServerList do not; the move on from them has to be set from outside.
void RunLoginPhase()
{
    AdvanceMenuCycle();
    switch (g_iClientScreen)
    {
    case SCREEN_LOGIN_RESET: ResetLogin(); break;
    case SCREEN_LOGIN_INIT: SetUpLogin(); break;
    case SCREEN_LOGIN_FADE_IN: FadeDialogIn(); break;
    case SCREEN_LOGIN:
    case SCREEN_LOGIN_MESSAGE: ShowDialog(); break;
    case SCREEN_LOGIN_SUBMIT: SubmitLogin(); break;
    case SCREEN_LOGIN_WAIT: WaitForLoginServer(); break;
    case SCREEN_SERVER_LIST: ShowServerList(); break;
    case SCREEN_SERVER_CONNECT: WaitForGameServer(); break;
    case SCREEN_SERVER_RECONNECT: ReconnectAfterLogout(); break;
    default: break;
    }
}
