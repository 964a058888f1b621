#include "ui/world_clicks.h"

#include "app/input/keyboard.h"
#include "common/npc_event.h"
#include "common/party.h"
#include "net/requests.h"
#include "ui/panel_manager.h"
#include "ui/panels/player_info.h"
#include "ui/targeting.h"
#include "world/actors/actor.h"
#include "world/camera_modes.h"

#include <algorithm>

namespace
{

constexpr float RESET_CAMERA_DISTANCE = 70;

// What the last press acted on. A double click completes that press, so it acts on nothing else, such as the panel that
// lay beneath a close or OK button that the press took away.
PanelId g_iPressedPanel = CnltNone;

// Each of these answers the NPC of g_iTalkNpcId, so the world holds still until it is answered or closed: a click on
// another NPC would make that one the NPC it answers.
bool IsTalkingToNpc()
{
    constexpr PanelId DIALOGUES[] = {CnltStore,        CnltEventMessage, CnltEventSelect,
                                     CnltAskGuildName, CnltBuyMenu,      CnltSellMenu};
    return std::ranges::any_of(DIALOGUES, IsPanelOpen);
}

void ActOnPick()
{
    switch (g_iPickKind)
    {
    case PICK_NONE:
        if (g_bShiftDown)
            SendFaceDirection();
        else
            SendMoveTo();
        break;
    case PICK_GROUND_ITEM: SendPickUpItem(); break;
    case PICK_MONSTER: SendAttackMonster(); break;
    case PICK_NPC:
        g_iTalkNpcId = g_iPickId;
        SendTalkToNpc();
        break;
    case PICK_PLAYER:
        if (InPartyBattle())
            SendAttackPlayer();
        break;
    default: break;
    }
}

void ResetCameraView()
{
    g_fCameraDistance = RESET_CAMERA_DISTANCE;
    g_fCameraYaw = CAMERA_START_YAW;
    g_fCameraPitch = CAMERA_START_PITCH;
}

} // namespace

void DispatchWorldClick()
{
    g_iGrabbedPanel = g_iPressedPanel = g_iHoverPanel;
    // The frame's pick was made where the cursor was then, which need not be where it pressed.
    PickUnderCursor();

    if (g_iGrabbedPanel != CnltNone)
        ClickPanel(g_iGrabbedPanel, false);
    else if (g_bTargeting)
        UseOnPickedTarget();
    else if (MayActOnWorld())
        ActOnPick();
}

void DispatchWorldDoubleClick()
{
    // A panel that came under the cursor after the first press, as the one beneath a closed panel, is neither clicked
    // nor held, so it does not follow the cursor either.
    g_iGrabbedPanel = g_iHoverPanel == g_iPressedPanel ? g_iPressedPanel : CnltNone;
    if (g_bTargeting)
    {
        PickUnderCursor();
        g_bGroundPicked = false;
    }
    if (g_iGrabbedPanel != CnltNone)
        ClickPanel(g_iGrabbedPanel, true);
}

bool MayActOnWorld()
{
    return !IsTalkingToNpc() && CanOwnActorAct();
}

bool WouldPressWalk()
{
    return !g_bTargeting && !g_bShiftDown && g_iPickKind == PICK_NONE && MayActOnWorld();
}

void InspectUnderCursor()
{
    PickUnderCursor();
    const Actor* actor = g_iPickKind == PICK_PLAYER || g_iPickKind == PICK_MONSTER ? ActorAt(g_iPickIndex) : nullptr;
    if (!actor)
    {
        ResetCameraView();
    }
    else if (g_iPickKind == PICK_PLAYER && actor->m_bShopOpen)
    {
        SendPersonalShopView(actor->m_iId);
    }
    else
    {
        OpenPanel(CnltPlayerInfo);
        g_wInspectSlot = SlotOf(*actor);
        ClearActionTarget();
    }
}
