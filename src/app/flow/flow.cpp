/*
 * Does the frame's upkeep and then runs one step of the phase that is current. A phase moves on by
 * writing the phase and screen globals, so what it chose first runs in the next frame.
 */
#include "app/flow/flow.h"

#include "app/flow/phases.h"
#include "app/frame_timer.h"
#include "app/front_end/buttons.h"
#include "common/message_text.h"
#include "render/text_renderer.h"
#include "ui/mouse.h"

void RunFrame()
{
    UpdateFrameRate();
    RepeatHeldButton();
    KeepHoverOnWhatIsDrawn();
    g_pTextRenderer->AgeCache();

    const ClientScreen screenBefore = g_iClientScreen;
    switch (g_iClientPhase)
    {
    case PHASE_BOOT: RunBootPhase(); break;
    case PHASE_LOGIN: RunLoginPhase(); break;
    case PHASE_CHARACTER: RunCharacterPhase(); break;
    case PHASE_ENTER_WORLD: RunEnterWorldPhase(); break;
    case PHASE_IN_WORLD: RunInWorldPhase(); break;
    case PHASE_EXIT: RunExitPhase(); break;
    }

    // A press must not act on a screen that came up under it.
    if (g_iClientScreen != screenBefore)
        g_iPressedButton = FRONT_BUTTON_NONE;
}

std::string_view DisconnectReason()
{
    // The view may point into g_szErrorPanelText, so use or copy it before that text changes.
    return g_bDisconnectNoticeShown ? g_szErrorPanelText.View() : MessageText(TEXT_CONNECTION_LOST);
}
