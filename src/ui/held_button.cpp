// What a left button that stays down does again and again.
#include "app/front_end/buttons.h"
#include "common/client_state.h"
#include "common/shop.h"
#include "net/requests.h"
#include "ui/mouse.h"
#include "ui/widgets.h"
#include "world/picking.h"

#include <algorithm>

namespace
{

enum class RepeatPhase
{
    Off,
    Waiting,
    Repeating,
};

constexpr int WALK_PERIOD = 32;
constexpr int FIRST_REPEAT_COUNT = 20;
constexpr int NEXT_REPEAT_COUNT = 8;
constexpr int MAX_ACCELERATION = 1000;
constexpr int ACCELERATION_PER_STEP = 50;
constexpr int MAX_BUY_QUANTITY = 999;

RepeatPhase g_iRepeatPhase = RepeatPhase::Off;
int g_iRepeatTick = 0;
int g_nRepeatAccel = 0;

// True in the frames in which the walk is sent again.
bool CountHeldFrame()
{
    if (!IsLeftHeld())
        return false;
    ++g_nLeftHeldFrames;
    g_iRepeatTick = (g_iRepeatTick + 1) % WALK_PERIOD;
    return g_iRepeatTick == 0;
}

bool IsRepeatDue()
{
    if (g_iRepeatPhase == RepeatPhase::Off)
        return false;

    const bool repeating = g_iRepeatPhase == RepeatPhase::Repeating;
    if (repeating)
        g_nRepeatAccel = std::min(g_nRepeatAccel + 1, MAX_ACCELERATION);
    if (g_nLeftHeldFrames < (repeating ? NEXT_REPEAT_COUNT : FIRST_REPEAT_COUNT))
        return false;

    g_nLeftHeldFrames = 1;
    g_iRepeatPhase = RepeatPhase::Repeating;
    return true;
}

// The spinner is its visible row + 1, or 0 when none is held.
void SpinQuantity(PanelId list, int spinner, int change)
{
    ShopRow* row = EntryAt(g_aShopRow, g_aPanelState[list].m_iFirstRow + spinner - 1);
    if (spinner == 0 || !row)
        return;

    const int limit = list == CnltBuyMenu ? MAX_BUY_QUANTITY : row->m_byCount;
    row->m_wQuantity = static_cast<u16>(std::clamp(row->m_wQuantity + change, 0, limit));
    if (list == CnltSellMenu)
        SumBasketSellPrice();
    else
        SumBasketBuyPrice();
    PlayClickSound();
}

void RepeatHeldSpinner(PanelId list)
{
    const bool selling = list == CnltSellMenu;
    if (!selling && list != CnltBuyMenu && list != CnltBuyPersonalSell)
        return;

    const int step = g_nRepeatAccel / ACCELERATION_PER_STEP + 1;
    SpinQuantity(list, selling ? g_iSellSpinUpRow : g_iSpinUpRow, step);
    SpinQuantity(list, selling ? g_iSellSpinDownRow : g_iSpinDownRow, -step);
}

bool IsOverOpenGround()
{
    return g_iGrabbedPanel == CnltNone && g_iHoverPanel == CnltNone && g_iPickKind == PICK_NONE && g_bGroundPicked;
}

} // namespace

void BeginHeldButton()
{
    g_nLeftHeldFrames = 1;
    g_iRepeatTick = 1;
    g_iRepeatPhase = RepeatPhase::Waiting;
}

void ResetHeldButton()
{
    g_nLeftHeldFrames = 0;
    g_iRepeatTick = 0;
    g_iRepeatPhase = RepeatPhase::Off;
    g_nRepeatAccel = 0;
}

void RepeatHeldButton()
{
    const bool inWorld = g_iClientScreen == SCREEN_IN_WORLD;
    const bool walkAgain = CountHeldFrame();
    if (IsRepeatDue())
    {
        if (inWorld)
            RepeatHeldSpinner(g_iGrabbedPanel);
        else
            OnFrontEndHeldRepeat();
    }
    if (walkAgain && inWorld && IsOverOpenGround())
        SendMoveTo();
}
