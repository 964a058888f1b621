// Playing, and logging out.
#include "app/audio/music.h"
#include "app/flow/flow.h"
#include "app/flow/loading.h"
#include "app/flow/phases.h"
#include "app/input/text_input.h"
#include "app/quit.h"
#include "app/world_frame/world_frame.h"
#include "common/message_text.h"
#include "net/connection.h"
#include "platform/clock.h"
#include "render/screen_fade.h"
#include "ui/chat.h"
#include "ui/panel_manager.h"
#include "world/actors/actor.h"

namespace
{
// From a level of 0 the fade-out takes 80 frames. It is drawn held to 255, so it is at full
// strength from the 51st.
constexpr int LOGOUT_FADE_STEP = 5;
constexpr int LOGOUT_FADE_END = 400;

// The server needs a moment to let go of the account before it takes it again.
constexpr u32 RECONNECT_PAUSE_MS = 2000;

void OnConnectionLost()
{
    AddChatLine(MessageText(TEXT_CONNECTION_LOST), CHAT_COLOR_DEBUG);
    g_bWorldLoaded = false;
    StopMusic();
    ClearTextInput(TEXT_INPUT_PASSWORD);
    LeaveWorld();
    GoToScreen(PHASE_LOGIN, SCREEN_LOGIN_INIT);
}

// While the error panel is open the world keeps running behind it.
void Play()
{
    if (g_iConnectionState == CONN_CLOSED && !IsPanelOpen(CnltErrorMessage))
        OnConnectionLost();
    else
        RunWorldFrame();
}

// Dealings and settings are dealt with while the connection is still open. The screen changes in
// the same call, so Play, which takes a closed connection for a lost one, does not run again.
void LogOut()
{
    WithdrawFromDealings();
    SaveWorldSettings();
    CloseGameConnection();
    g_pScreenFade->Reset();
    g_bWorldLoaded = false;
    g_iClientScreen = SCREEN_LOGOUT_FADE;
}

void FadeOut()
{
    if (g_iFadeLevel < LOGOUT_FADE_END)
    {
        g_iFadeLevel += LOGOUT_FADE_STEP;
        return RunLogoutFrame();
    }
    // Reached one frame after the level got to 400, so the world is left only once the picture is
    // fully faded.
    StopMusic();
    g_wOwnId = NO_ID;
    g_fLoadProgress = g_fLoadProgressTarget = 0;
    LeaveWorld();
    GoToScreen(PHASE_LOGIN, SCREEN_SERVER_RECONNECT);
    // Blocks the whole frame loop; the reconnect starts in the frame after it.
    SleepMs(RECONNECT_PAUSE_MS);
}
} // namespace

void RunInWorldPhase()
{
    switch (g_iClientScreen)
    {
    case SCREEN_IN_WORLD: Play(); break;
    case SCREEN_LOGOUT: LogOut(); break;
    case SCREEN_LOGOUT_FADE: FadeOut(); break;
    default: break;
    }
}
