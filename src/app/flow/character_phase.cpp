// The character list, and the waits for a creation and a deletion.
#include "app/config.h"
#include "app/flow/phases.h"
#include "app/flow/scene.h"
#include "app/front_end/dialog.h"
#include "app/front_end/screens.h"
#include "net/connection.h"
#include "net/login.h"
#include "ui/mouse.h"

namespace
{
constexpr int TEXT_REQUEST_FAILED = 148;

constexpr int TIME_OUT_FRAMES = 1800;
constexpr int LIST_RETRY_FRAMES = 300;

struct CreateRefusal
{
    int reply;
    int messageText;
    ClientScreen screen; // SCREEN_CREATE_MESSAGE lets the player try another name
};

constexpr CreateRefusal CREATE_REFUSALS[] = {
    {1, 159, SCREEN_CHAR_MESSAGE},
    {2, 160, SCREEN_CREATE_MESSAGE},
    {3, 161, SCREEN_CREATE_MESSAGE},
};

void OnConnectionLost()
{
    g_bWorldLoaded = false;
    g_szMessageBoxText = DisconnectReason();
    GoToScreen(PHASE_LOGIN, SCREEN_LOGIN_MESSAGE);
}

// Counts a frame of the wait, and gives the server up after the last.
bool TimesOut()
{
    if (++g_iStateFrames < TIME_OUT_FRAMES)
        return false;
    CloseGameConnection();
    ShowBox(PHASE_LOGIN, SCREEN_LOGIN_MESSAGE, TEXT_NO_ANSWER);
    return true;
}

void DrawAndWatchServer()
{
    RenderFrontEndScreen();
    TickServerIdleWatchdog();
}

void WaitForList()
{
    if (g_iReplyStatus == REPLY_NONE)
    {
        QueueMessage(GC_CHARACTER_LIST_REQUEST);
        g_iReplyStatus = REPLY_LIST_REQUESTED;
    }
    else if (g_iReplyStatus == REPLY_LIST_RECEIVED)
    {
        ResetKeepAlive();
        g_iClientScreen = SCREEN_CHAR_SELECT;
    }
    else if (!TimesOut())
    {
        if (g_iStateFrames % LIST_RETRY_FRAMES == 0)
            QueueMessage(GC_CHARACTER_LIST_REQUEST);
        else
            RenderFrontEndScreen();
    }
}

// A refusal closes the link, and the lost connection then shows it.
void WaitForDeletion()
{
    switch (g_iReplyStatus)
    {
    case REPLY_NONE:
        // A server that answers the pings but never the request would keep the player here for good.
        if (!TimesOut())
            DrawAndWatchServer();
        break;
    case REPLY_DELETED:
        DeleteCharacterSettings();
        WaitForCharacterList(TEXT_FETCHING_CHARACTERS);
        break;
    default: ShowBox(PHASE_CHARACTER, SCREEN_CHAR_MESSAGE, TEXT_REQUEST_FAILED); break;
    }
}

void OnCreationAnswered()
{
    const auto* refusal = std::ranges::find(CREATE_REFUSALS, g_iReplyStatus, &CreateRefusal::reply);
    if (g_iReplyStatus == REPLY_CREATED)
        WaitForCharacterList(TEXT_FETCHING_CHARACTERS);
    else if (refusal != std::end(CREATE_REFUSALS))
        ShowBox(PHASE_CHARACTER, refusal->screen, refusal->messageText);
    else
        ShowBox(PHASE_CHARACTER, SCREEN_CHAR_MESSAGE, TEXT_REQUEST_FAILED);
    RefreshHover();
}

void WaitForCreation()
{
    if (g_iReplyStatus != REPLY_CREATE_PENDING)
        OnCreationAnswered();
    else if (!TimesOut())
        DrawAndWatchServer();
}
} // namespace

void RunCharacterPhase()
{
    AdvanceMenuCycle();
    UpdateMenuParticles();
    if (g_iConnectionState == CONN_CLOSED)
        return OnConnectionLost();

    switch (g_iClientScreen)
    {
    case SCREEN_CHAR_LIST_WAIT: WaitForList(); break;
    case SCREEN_CHAR_SELECT:
    case SCREEN_CHAR_DELETE_CONFIRM:
    case SCREEN_CHAR_CREATE: DrawAndWatchServer(); break;
    case SCREEN_CHAR_DELETE_WAIT: WaitForDeletion(); break;
    case SCREEN_CHAR_MESSAGE:
    case SCREEN_CREATE_MESSAGE: RenderFrontEndScreen(); break;
    case SCREEN_CHAR_CREATE_WAIT: WaitForCreation(); break;
    default: break;
    }
}
