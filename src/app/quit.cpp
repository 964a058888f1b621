/*
 * Winds up the player's affairs in the world: requests are sent and settings saved while the state
 * that they check still holds, and only then is the phase or the entered flag changed.
 */
#include "app/quit.h"

#include "app/config.h"
#include "app/flow/flow.h"
#include "net/requests.h"
#include "ui/panel_manager.h"
#include "ui/panels/invitations.h"

void WithdrawFromDealings()
{
    if (IsPanelOpen(CnltTradeLeft))
        SendTradeCancel();
    DeclineOpenInvitations();
}

void SaveWorldSettings()
{
    if (!g_bWorldEntered)
        return;

    SaveCharacterSettings();
    SavePanelLayout();
}

void LeaveWorld()
{
    // The flag must still be set here, or nothing would be saved.
    SaveWorldSettings();
    g_bWorldEntered = false;
}

void RequestQuit()
{
    if (g_iClientPhase == PHASE_EXIT)
        return;

    if (g_iClientScreen == SCREEN_IN_WORLD)
        WithdrawFromDealings();
    GoToScreen(PHASE_EXIT, SCREEN_QUIT);
}
