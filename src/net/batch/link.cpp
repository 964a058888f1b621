// The keep-alive messages and the logout lock.
#include "app/flow/flow.h"
#include "net/batch/handlers.h"
#include "net/connection.h"
#include "platform/clock.h"

// Handles keep-alive messages and the logout lock: each handler ignores its body and returns true,
// and both ping and pong call ResetKeepAlive.
bool OnKeepAliveProbe(ByteReader&)
{
    if (g_iClientScreen == SCREEN_WORLD_LOAD || g_iClientScreen == SCREEN_WORLD_RELOAD)
        ResetKeepAlive();
    else
        g_iIdleFrames = std::max(g_iIdleFrames, IDLE_FRAMES_BEFORE_PING + 1);
    return true;
}

bool OnPing(ByteReader&)
{
    QueueMessage(GC_PONG);
    ResetKeepAlive();
    return true;
}

bool OnPong(ByteReader&)
{
    ResetKeepAlive();
    return true;
}

bool OnLogoutLock(ByteReader&)
{
    g_dwLogoutLockMs = NowMs();
    return true;
}

bool OnIgnored(ByteReader&)
{
    return true;
}
