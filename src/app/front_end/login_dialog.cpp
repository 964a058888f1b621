/*
 * PrepareLoginFields fills the two text fields from the stored account and empties the password.
 * The fields and the keep-ID box act on the press, while the three buttons are recorded and act on
 * the release. Submit checks the input and the time since the last attempt, then hands over to the
 * submit screen; it sends nothing itself.
 */
#include "app/front_end/login_dialog.h"

#include "app/audio/sounds.h"
#include "app/config.h"
#include "app/front_end/dialog.h"
#include "app/front_end/screens.h"
#include "app/input/text_input.h"
#include "common/error_log.h"
#include "platform/window.h"
#include "ui/mouse.h"

namespace
{
constexpr int TEXT_NO_ACCOUNT = 126;
constexpr int TEXT_NO_PASSWORD = 127;
constexpr int TEXT_TOO_SOON = 128;
constexpr int TEXT_LOGGING_IN = 129;

constexpr Rect WEB_BUTTON{308, 498, 352, 518};
constexpr Rect OK_BUTTON{387, 498, 441, 518};
constexpr Rect EXIT_BUTTON{443, 498, 490, 518};
constexpr Rect ACCOUNT_FIELD{378, 418, 497, 438};
constexpr Rect PASSWORD_FIELD{378, 450, 497, 470};
constexpr Rect KEEP_ID_BOX{326, 422, 339, 434};

void Refuse(int messageText)
{
    ShowBox(PHASE_LOGIN, SCREEN_LOGIN_MESSAGE, messageText);
    PlaySoundEffect(SOUND_CLICK);
}

// Where the desktop has no way to open it, the player at least finds the address in the log.
void OpenWebSite()
{
    if (!OpenWebPage(g_szWebAddress))
        WriteErrorLog("Cannot open the web site " + std::string(g_szWebAddress.View()));
}

void Submit()
{
    if (GetTextInput(TEXT_INPUT_ACCOUNT).empty())
        return Refuse(TEXT_NO_ACCOUNT);
    if (GetTextInput(TEXT_INPUT_PASSWORD).empty())
        return Refuse(TEXT_NO_PASSWORD);
    // The counter restarts only when an attempt goes through, so a refused click does not lengthen
    // the wait.
    if (g_iLoginRetryFrames < LOGIN_RETRY_FRAMES)
        return Refuse(TEXT_TOO_SOON);

    // Keeps the account and password from being edited while the login is under way.
    g_bTextInputEnabled = false;
    g_iLoginRetryFrames = 0;
    ShowBox(PHASE_LOGIN, SCREEN_LOGIN_SUBMIT, TEXT_LOGGING_IN);
}
} // namespace

void PrepareLoginFields()
{
    if (!g_bKeepLoginId)
        g_szAccount.Clear();
    g_szPassword.Clear();

    // The limits match the strings that hold the values, and are set before any text is put in.
    SetTextInputLimit(TEXT_INPUT_ACCOUNT, decltype(g_szAccount)::CAPACITY);
    SetTextInputLimit(TEXT_INPUT_PASSWORD, decltype(g_szPassword)::CAPACITY);
    SetTextInput(TEXT_INPUT_ACCOUNT, g_szAccount);
    ClearTextInput(TEXT_INPUT_PASSWORD);
    // The cursor goes to the first field still to be filled; the password is always empty at this
    // point.
    SelectTextInput(g_szAccount.Empty() ? TEXT_INPUT_ACCOUNT : TEXT_INPUT_PASSWORD);
    g_bTextInputEnabled = true;
}

void StartLoginAnew()
{
    // The password is wiped in both places, the stored string and the visible field; the account
    // stays for the next attempt.
    g_szPassword.Clear();
    ClearTextInput(TEXT_INPUT_PASSWORD);
    ReturnToLoginDialog();
    RefreshHover();
}

void OnLoginDialogMouseDown()
{
    // The chain stops at the first hit, so one press records one button and plays one click.
    if (PressButton(WEB_BUTTON, FRONT_BUTTON_WEB) || PressButton(OK_BUTTON, FRONT_BUTTON_OK) ||
        PressButton(EXIT_BUTTON, FRONT_BUTTON_CANCEL))
        return;

    if (ClickIn(ACCOUNT_FIELD))
        SelectTextInput(TEXT_INPUT_ACCOUNT);
    else if (ClickIn(PASSWORD_FIELD))
        SelectTextInput(TEXT_INPUT_PASSWORD);
    else if (ClickIn(KEEP_ID_BOX))
        g_bKeepLoginId = !g_bKeepLoginId;
}

void OnLoginDialogMouseUp()
{
    switch (g_iPressedButton)
    {
    case FRONT_BUTTON_OK: Submit(); break;
    case FRONT_BUTTON_CANCEL: GoToScreen(PHASE_EXIT, SCREEN_QUIT); break;
    case FRONT_BUTTON_WEB: OpenWebSite(); break;
    // Reached when the press hit no button, for instance after a click in a text field.
    default: RenderFrontEndScreen(); break;
    }
}
