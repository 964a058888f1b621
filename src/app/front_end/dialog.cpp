/*
 * Hit tests here use the stored cursor position and play the click on a hit, so callers should
 * test only what may be clicked. Screen changes go through GoToScreen, with the box's text set
 * beforehand.
 */
#include "app/front_end/dialog.h"

#include "app/audio/sounds.h"
#include "common/message_text.h"
#include "net/login.h"
#include "ui/mouse.h"

bool ClickIn(const Rect& rect)
{
    const bool hit = rect.Contains(CursorPos());
    if (hit)
        PlaySoundEffect(SOUND_CLICK);
    return hit;
}

bool PressButton(const Rect& rect, FrontButton button)
{
    const bool hit = ClickIn(rect);
    if (hit)
        g_iPressedButton = button;
    return hit;
}

bool PressOkOrCancel()
{
    return PressButton({408, 504, 456, 524}, FRONT_BUTTON_OK) || PressButton({458, 504, 505, 524}, FRONT_BUTTON_CANCEL);
}

void ShowBox(ClientPhase phase, ClientScreen screen, int messageText)
{
    g_szMessageBoxText = MessageText(messageText);
    GoToScreen(phase, screen);
}

void WaitForCharacterList(int messageText)
{
    // An old reply or frame count would otherwise be taken for this wait's own.
    g_iReplyStatus = REPLY_NONE;
    g_iStateFrames = 0;
    ShowBox(PHASE_CHARACTER, SCREEN_CHAR_LIST_WAIT, messageText);
}

void ReturnToLoginDialog()
{
    g_iFadeLevel = 0;
    GoToScreen(PHASE_LOGIN, SCREEN_LOGIN_FADE_IN);
}
