// The last frame before the window closes.
#include "app/audio/music.h"
#include "app/config.h"
#include "app/flow/flow.h"
#include "app/flow/phases.h"
#include "app/quit.h"
#include "net/connection.h"

void RunExitPhase()
{
    if (g_iClientScreen != SCREEN_QUIT)
        return;
    StopMusic();
    ShutdownWinsock();
    LeaveWorld();
    SaveLoginSettings();
    PostWindowMessage({.type = MessageType::Destroy});
    // A later frame in this phase returns at the check above, so the shutdown runs and Destroy is
    // posted just once.
    g_iClientScreen = SCREEN_QUIT_DONE;
}
