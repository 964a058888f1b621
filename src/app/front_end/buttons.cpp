/*
 * A table gives each front-end screen a press handler and a release handler. The press tests the
 * cursor against the screen's buttons and stores the hit in g_iPressedButton; the release handler
 * reads that value, acts on it and often changes the screen, after which the value is cleared.
 * Enter takes the same path by storing OK and running the release alone. Wait boxes offer only
 * Cancel, and their handlers first check whether the server's answer has overtaken the click.
 */
#include "app/front_end/buttons.h"

#include "app/audio/sounds.h"
#include "app/front_end/character_create.h"
#include "app/front_end/character_select.h"
#include "app/front_end/dialog.h"
#include "app/front_end/login_dialog.h"
#include "app/front_end/server_list.h"
#include "app/input/text_input.h"
#include "net/connection.h"
#include "net/login.h"
#include "ui/mouse.h"
#include "world/effects/particle_presets.h"

#include <utility>

namespace
{
constexpr int TEXT_FETCHING_CHARACTERS = 132;
constexpr int CLICK_SPARKLES = 20;

// The one button of a message or wait box.
constexpr Rect BOX_BUTTON{452, 504, 505, 524};

void HitTestOkButton()
{
    PressButton(BOX_BUTTON, FRONT_BUTTON_OK);
}

void HitTestCancelButton()
{
    PressButton(BOX_BUTTON, FRONT_BUTTON_CANCEL);
}

void OnDeleteConfirmMouseDown()
{
    PressOkOrCancel();
}

void CloseLoginMessageBox()
{
    if (g_iPressedButton == FRONT_BUTTON_OK)
        StartLoginAnew();
}

void CloseCharMessageBox()
{
    // A release with no button recorded, as after a press beside the box, leaves the box open.
    if (g_iPressedButton != FRONT_BUTTON_OK)
        return;
    WaitForCharacterList(TEXT_FETCHING_CHARACTERS);
    RefreshHover();
}

void CloseCreateMessageBox()
{
    if (g_iPressedButton != FRONT_BUTTON_OK)
        return;
    ResumeCreation();
    RefreshHover();
    PlaySoundEffect(SOUND_CLICK);
}

// An answer that has arrived wins over the button.
bool IsCancelledInTime()
{
    return g_iPressedButton == FRONT_BUTTON_CANCEL && g_iReplyStatus == REPLY_NONE;
}

void CancelLoginWait()
{
    if (!IsCancelledInTime())
        return;
    CloseLoginConnection();
    ReturnToLoginDialog();
}

// The wait acts by itself only on an acceptance, or on a refusal that has closed the connection; a reply that it
// does not act on leaves the button working, since this wait has no time-out.
void CancelGameConnect()
{
    const bool answered =
        g_iReplyStatus == REPLY_LOGIN_OK || (g_iReplyStatus != REPLY_NONE && g_iConnectionState == CONN_CLOSED);
    if (g_iPressedButton != FRONT_BUTTON_CANCEL || answered)
        return;
    CloseGameConnection();
    ReturnToLoginDialog();
}

void CancelCharListWait()
{
    if (g_iPressedButton != FRONT_BUTTON_CANCEL)
        return;
    // The connection goes before the screen changes. The box shown next has only OK, which starts
    // the login anew.
    CloseGameConnection();
    GoToScreen(PHASE_LOGIN, SCREEN_LOGIN_MESSAGE);
}

// This wait holds REPLY_CREATE_PENDING until the server answers, and the answer "created" is REPLY_NONE: the button
// acts only on the former, so that an answer that has come wins over it.
void CancelCreateWait()
{
    if (g_iReplyStatus == REPLY_CREATE_PENDING)
        CancelCharListWait();
}

// Both handlers must be set, since they are called without a null check. enterIsOk stays false on
// the wait boxes, and on the delete confirmation, so that Enter cannot delete a character.
struct ScreenButtons
{
    ClientScreen screen;
    void (*press)();
    void (*release)();
    bool enterIsOk = false;
};

// During the login fade-in the press handler is already the dialog's own, so its fields and the
// keep-ID box respond, but the empty release makes its buttons do nothing.
constexpr ScreenButtons SCREEN_BUTTONS[] = {
    {SCREEN_LOGIN_FADE_IN, OnLoginDialogMouseDown, [] {}},
    {SCREEN_LOGIN, OnLoginDialogMouseDown, OnLoginDialogMouseUp, true},
    {SCREEN_LOGIN_MESSAGE, HitTestOkButton, CloseLoginMessageBox, true},
    {SCREEN_LOGIN_WAIT, HitTestCancelButton, CancelLoginWait},
    {SCREEN_SERVER_LIST, OnServerListMouseDown, OnServerListMouseUp, true},
    {SCREEN_SERVER_CONNECT, HitTestCancelButton, CancelGameConnect},
    {SCREEN_CHAR_LIST_WAIT, HitTestCancelButton, CancelCharListWait},
    {SCREEN_CHAR_SELECT, OnCharSelectMouseDown, OnCharSelectMouseUp, true},
    {SCREEN_CHAR_DELETE_CONFIRM, OnDeleteConfirmMouseDown, OnDeleteConfirmMouseUp},
    {SCREEN_CHAR_MESSAGE, HitTestOkButton, CloseCharMessageBox, true},
    {SCREEN_CREATE_MESSAGE, HitTestOkButton, CloseCreateMessageBox, true},
    {SCREEN_CHAR_CREATE, OnCharCreateMouseDown, OnCharCreateMouseUp, true},
    {SCREEN_CHAR_CREATE_WAIT, HitTestCancelButton, CancelCreateWait},
};

// Null on a screen that has none.
const ScreenButtons* CurrentButtons()
{
    const auto* buttons = std::ranges::find(SCREEN_BUTTONS, g_iClientScreen, &ScreenButtons::screen);
    return buttons == std::end(SCREEN_BUTTONS) ? nullptr : buttons;
}

void SkipLogo()
{
    g_iFadeLevel = 0;
    g_iClientScreen = SCREEN_LOGO_END;
}
} // namespace

void OnFrontEndMouseDown()
{
    // The click that ends the logo goes no further: it presses no button and makes no sparkle.
    if (g_iClientScreen == SCREEN_LOGO)
        return SkipLogo();
    if (const ScreenButtons* buttons = CurrentButtons())
        buttons->press();
    if (g_iClientPhase == PHASE_LOGIN || g_iClientPhase == PHASE_CHARACTER)
        SpawnClickSparkle(CLICK_SPARKLES);
}

void OnFrontEndMouseUp()
{
    if (const ScreenButtons* buttons = CurrentButtons())
        buttons->release();
    // Cleared only after the handler has read it, and even on screens without buttons, so that a
    // press never carries over to the next screen's release.
    g_iPressedButton = FRONT_BUTTON_NONE;
}

void OnFrontEndDoubleClick()
{
    // In creation a double click counts as one more press, so that quick clicks on a stat arrow
    // each take a step.
    if (g_iClientScreen == SCREEN_CHAR_SELECT)
        OnCharSelectDoubleClick();
    else if (g_iClientScreen == SCREEN_CHAR_CREATE)
        OnCharCreateMouseDown();
}

void OnFrontEndMouseMove(int deltaY)
{
    // The flag is taken last, so it is used up only during a drag on the server list. It makes one
    // movement be skipped, which keeps a cursor that was moved by the program from moving the
    // thumb too.
    if (g_iClientScreen == SCREEN_SERVER_LIST && g_bServerListThumbDrag && !std::exchange(g_bCursorWarped, false))
        MoveServerListThumb(deltaY);
}

void OnFrontEndMouseWheel(int steps)
{
    if (g_iClientScreen == SCREEN_SERVER_LIST)
        ScrollServerList(steps);
}

void OnFrontEndHeldRepeat()
{
    if (g_iClientScreen == SCREEN_CHAR_CREATE)
        StepPressedStat();
}

void OnFrontEndEnterKey()
{
    if (g_iClientScreen == SCREEN_LOGO)
        return SkipLogo();

    const ScreenButtons* buttons = CurrentButtons();
    if (!buttons || !buttons->enterIsOk)
        return;
    // Text input goes off even if the submission is then refused; PrepareLoginFields turns it on
    // again.
    if (g_iClientScreen == SCREEN_LOGIN)
        g_bTextInputEnabled = false;
    // The release handlers look at the recorded button and not at the cursor, so storing OK is
    // enough to stand for a click.
    g_iPressedButton = FRONT_BUTTON_OK;
    PlaySoundEffect(SOUND_CLICK);
    OnFrontEndMouseUp();
}
