// Respawn, log out, quit.
#include "app/flow/flow.h"
#include "app/quit.h"
#include "net/connection.h"
#include "net/requests.h"
#include "platform/clock.h"
#include "ui/chat.h"
#include "ui/panels/panels.h"
#include "ui/ui_sprites.h"
#include "ui/widgets.h"
#include "world/actors/actor.h"

namespace
{

constexpr int TEXT_CANNOT_LEAVE_YET = 180;
constexpr u32 LOGOUT_LOCK_MS = 5000;

constexpr Rect CLOSE{141, 5, 147, 11};
constexpr Rect RESPAWN{42, 17, 108, 28};
constexpr Rect LOG_OUT{42, 34, 108, 45};
constexpr Rect QUIT{42, 51, 108, 62};

bool IsDead()
{
    // Without an own actor the answer is false: the menu looks as it does for the living, and no
    // respawn is requested.
    const Actor* own = OwnActor();
    return own && own->m_bDead;
}

// Tells the player when it is too early.
bool MayLeave()
{
    // Strictly more than the lock time must have passed: locked at 10000, the player is still held
    // at 15000 and free at 15001.
    const bool unlocked = NowMs() - g_dwLogoutLockMs > LOGOUT_LOCK_MS;
    if (!unlocked)
        AddSystemMessage(TEXT_CANNOT_LEAVE_YET);
    return unlocked;
}

} // namespace

void DrawGameOptionPanel(bool dimmed)
{
    const PanelPainter paint(CnltGameOption, dimmed);
    paint.Frame(g_pGameOptionBackSprite);
    if (!IsDead())
        paint.Sprite(g_pMenuBarSprite, {23, 18});
}

// MayLeave stands last in its conditions because it writes to the chat: it must run only when its
// button was really hit. Once the phase is PHASE_EXIT, another press on quit does nothing.
void OnClickGameOptionPanel()
{
    const PanelClick click(CnltGameOption);
    if (click.CloseButton(CLOSE))
        return;

    if (click.CloseButton(RESPAWN))
    {
        // The button closes the menu either way, but only the dead send the request.
        if (IsDead())
            SendRespawnRequest();
    }
    else if (click.In(LOG_OUT) && MayLeave())
    {
        g_iClientScreen = SCREEN_LOGOUT;
    }
    else if (click.In(QUIT) && g_iClientPhase != PHASE_EXIT && MayLeave())
    {
        ClosePanel(CnltInviteGuild); // this way out leaves it unanswered
        RequestQuit();
        CloseGameConnection();
    }
}
