// Tells why the stay in the world has ended, and leads back to the login screen.
#include "app/flow/flow.h"
#include "app/input/text_input.h"
#include "app/quit.h"
#include "net/connection.h"
#include "render/screen_fade.h"
#include "ui/layouts.h"
#include "ui/panels/panels.h"
#include "ui/ui_sprites.h"

void DrawErrorMessagePanel(bool dimmed)
{
    const PanelPainter paint(CnltErrorMessage, dimmed);
    paint.Frame(g_pDialogBackSprite);
    paint.Sprite(g_pOkButtonSprite, DIALOG_BUTTON);
    paint.Text(DIALOG_TEXT, g_szErrorPanelText);
}

void OnClickErrorMessagePanel()
{
    if (!PanelClick(CnltErrorMessage).In(ButtonRect(DIALOG_BUTTON)))
        return;

    CloseGameConnection();
    g_pScreenFade->Capture();
    g_bWorldLoaded = false;
    ClearTextInput(TEXT_INPUT_PASSWORD);
    LeaveWorld();
    GoToScreen(PHASE_LOGIN, SCREEN_LOGIN_INIT);
}
