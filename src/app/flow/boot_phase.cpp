// The maker's logo.
#include "app/flow/flow.h"
#include "app/flow/phases.h"
#include "app/flow/scene.h"
#include "app/front_end/screens.h"
#include "render/screen_fade.h"

namespace
{
constexpr int LOGO_FRAMES = 120;
constexpr int LOGO_FADE_START = 400;
constexpr int LOGO_FADE_STEP = 20;

void StartLogo()
{
    SetUpLogoScene();
    g_iFadeLevel = LOGO_FADE_START;
    g_iStateFrames = 0;
    g_iClientScreen = SCREEN_LOGO;
}

void ShowLogo()
{
    // The level is drawn held to 255, so the fade stays at full strength for the first seven
    // frames. The eighth shows 400 - 8 * 20 = 240, and the nineteenth reaches 20, which is set to
    // 0 and held there.
    g_iFadeLevel -= LOGO_FADE_STEP;
    if (g_iFadeLevel <= LOGO_FADE_STEP)
        g_iFadeLevel = 0;
    // The count passes 120 on the 121st frame, and EndLogo runs on the next.
    if (++g_iStateFrames > LOGO_FRAMES)
        g_iClientScreen = SCREEN_LOGO_END;
    RenderFrontEndScreen();
}

// Its last frame fades out over the login dialog.
void EndLogo()
{
    g_pScreenFade->Capture();
    GoToScreen(PHASE_LOGIN, SCREEN_LOGIN_RESET);
}
} // namespace

void RunBootPhase()
{
    switch (g_iClientScreen)
    {
    case SCREEN_LOGO_INIT: StartLogo(); break;
    case SCREEN_LOGO: ShowLogo(); break;
    case SCREEN_LOGO_END: EndLogo(); break;
    default: RenderFrontEndScreen(); break;
    }
}
