/*
 * Passes every window message on to the code that deals with it. A Frame message does the regular
 * work, sending what is due and then running the current screen, while Close and Destroy lead to
 * EndClient. Repainting goes by the current screen alone, so it can happen between two frames.
 */
#include "app/window_proc.h"

#include "app/audio/music.h"
#include "app/flow/flow.h"
#include "app/flow/loading.h"
#include "app/frame_timer.h"
#include "app/front_end/screens.h"
#include "app/input/ime.h"
#include "app/input/keyboard.h"
#include "app/input/text_input.h"
#include "app/quit.h"
#include "app/startup.h"
#include "app/world_frame/world_draw.h"
#include "common/options.h"
#include "net/connection.h"
#include "platform/clock.h"
#include "ui/loading_screens.h"
#include "ui/mouse.h"

namespace
{

void OnFrame()
{
    // Taken before anything else, so that the whole frame works with one time.
    g_dwFrameTime = NowMs();
    FlushSendQueueWhenDue();
    RunFrame();
    OpenFrameGate();
}

// The exit frame is run at once: whoever asked the program to end may not wait long.
void OnClose()
{
    RequestQuit();
    // If the exit was already under way, RequestQuit changed nothing and the screen may have moved
    // past SCREEN_QUIT; the exit frame is then not run again.
    if (g_iClientScreen == SCREEN_QUIT)
        RunFrame();
    EndClient();
}

void OnKeyboardMessage(const WindowMessage& message)
{
    if (message.type == MessageType::Char)
    {
        // Relies on the order of the screen values: those below SCREEN_LOGIN take no text.
        // Characters that come with Ctrl held are dropped as well.
        if (g_iClientScreen >= SCREEN_LOGIN && !g_bCtrlDown)
            OnCharInput(message.character);
    }
    else if (message.type == MessageType::KeyUp)
    {
        // Even during a composition: a modifier or latch left set would outlast it.
        OnKeyUp(message.key);
    }
    else if (!IsImeCapturingKeys())
    {
        // Keys pressed while the input method captures them belong to it.
        OnKeyDown(message.key);
    }
}

} // namespace

void MainWndProc(const WindowMessage& message)
{
    using enum MessageType;
    switch (message.type)
    {
    case Frame: OnFrame(); break;
    case Close: OnClose(); break;
    // Covers a window that goes away without a Close. If the client has already ended, this does
    // nothing.
    case Destroy: EndClient(); break;
    case Paint:
    case Activate: RepaintCurrentScreen(); break;
    case Deactivate:
        // Losing the foreground in full screen quits the program, with the next frame carrying it
        // out. In a window the game goes on.
        if (g_bFullScreen)
            RequestQuit();
        break;

    case KeyDown:
    case KeyUp:
    case Char: OnKeyboardMessage(message); break;

    case ImeStartComposition:
    case ImeComposition:
    case ImeResult:
    case ImeEndComposition:
    case ImeOpenCandidates:
    case ImeChangeCandidates:
    case ImeCloseCandidates:
    case ImeSwitchedOff:
    case InputLanguageChange:
        // In a window these messages are left alone here.
        if (g_bFullScreen)
            OnImeMessage(message);
        break;

    case MouseMove: OnMouseMove(message.pos); break;
    case LeftDown: OnLButtonDown(message.pos); break;
    case LeftUp: OnLButtonUp(message.pos); break;
    case LeftDoubleClick: OnLButtonDblClk(message.pos); break;
    case RightDown: OnRButtonDown(message.pos); break;
    case RightUp: OnRButtonUp(); break;
    case RightDoubleClick: OnRButtonDblClk(message.pos); break;
    case MouseWheel: OnMouseWheel(message.wheelDelta); break;

    case LoginSocket: OnLoginSocketEvent(message.socket, message.socketEvent); break;
    case GameSocket: OnGameSocketEvent(message.socket, message.socketEvent); break;
    // The player is created before g_bAppStarted is set and freed after it is cleared, so it
    // exists while PumpMessages hands out messages.
    case Music: g_pMusicPlayer->OnGraphEvent(); break;
    }
}

void RepaintCurrentScreen()
{
    switch (g_iClientScreen)
    {
    // Nothing is drawn for these. Without their own cases they would reach the default and be
    // drawn as front-end screens.
    case SCREEN_LOGO_INIT:
    case SCREEN_LOGIN_RESET:
    case SCREEN_LOGIN_INIT:
    case SCREEN_LOGIN_SUBMIT:
    case SCREEN_LOGOUT:
    case SCREEN_QUIT:
    case SCREEN_QUIT_DONE: break;
    case SCREEN_SERVER_RECONNECT:
    case SCREEN_WORLD_LOAD:
    case SCREEN_WORLD_LOAD_WAIT: DrawLoadingScreen(g_fLoadProgress); break;
    case SCREEN_WORLD_RELOAD:
    case SCREEN_WORLD_RELOAD_WAIT: DrawLoadingProgress(g_fLoadProgress); break;
    case SCREEN_IN_WORLD:
    case SCREEN_LOGOUT_FADE: RenderWorldFrame(); break;
    default: RenderFrontEndScreen(); break;
    }
}
