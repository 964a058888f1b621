#include "ui/drop_rules.h"

#include "app/input/keyboard.h"
#include "app/input/text_input.h"
#include "common/client_state.h"
#include "common/format.h"
#include "common/items.h"
#include "common/own_limits.h"
#include "common/own_values.h"
#include "common/shop.h"
#include "common/trade.h"
#include "net/requests.h"
#include "ui/drag_drop.h"
#include "ui/panel_manager.h"
#include "ui/short_cuts.h"
#include "world/actors/actor.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr int FREE_SHOP_ROW = -1;

enum DragOp
{
    DRAG_OP_SEND_MOVE,
    DRAG_OP_TRADE_MOVE,
    DRAG_OP_SHOP_PRICE,
};

struct PanelSlot
{
    PanelId panel = CnltNone;
    int slot = 0;

    constexpr bool operator==(const PanelSlot&) const = default;
};

// The move that waits for the amount box; there is none while its source is CnltNone.
DragOp g_iDragOp = DRAG_OP_SEND_MOVE;
PanelId g_iMoveSourcePanel = CnltNone;
int g_iMoveSourceSlot = 0;
int g_iMoveTargetSlot = 0;
// The item that the box asks about; the server may put another into its slot meanwhile.
u16 g_wMoveItemId = 0;

// Only while the offer is open to change; the server's closing of the trade panels ends that too.
bool CanChangeOffer()
{
    return g_iTradeState == TRADE_OPEN && IsPanelOpen(CnltTradeLeft);
}

// Pieces offered go to the first free cell of the offer. Pieces taken back go to the row of the trade's copy of the
// bag that they came from, which shows only a row for each slot of the bag: nowhere else would they be seen again.
int TradeRowFor(PanelSlot from, PanelId to)
{
    if (to == CnltTradeLeft)
        return FirstEmptySlot(CnltTradeLeft);
    const u16* slot = EntryAt(g_awTradeOfferSlot, from.slot);
    const auto rows = std::span(g_awTradeInventorySlot).first(INVENTORY_ROWS);
    const auto row = slot ? std::ranges::find(rows, *slot) : rows.end();
    return row != rows.end() ? static_cast<int>(row - rows.begin()) : NO_SLOT;
}

// The lists may have changed while the amount box was open, so stack and row are looked up only now.
void MoveWithinTrade(PanelSlot from, PanelId to, int amount)
{
    InventorySlot* source = ItemAt(from.panel, from.slot);
    const int row = TradeRowFor(from, to);
    if (!CanChangeOffer() || !source || amount > source->count || row == NO_SLOT)
        return;

    const bool offering = to == CnltTradeLeft;
    InventorySlot& target = offering ? g_aTradeOffer[row] : g_aTradeInventory[row];
    // What is left in that row is part of the same stack.
    const int kept = target.IsEmpty() ? 0 : target.count;
    if (kept > 0 && target.itemId != source->itemId)
        return;
    target = *source;
    target.count = static_cast<u8>(kept + amount);
    source->count -= static_cast<u8>(amount);
    if (offering)
        g_awTradeOfferSlot[row] = g_awTradeInventorySlot[from.slot];
}

bool IsOnSaleInOpenShop(PanelSlot place)
{
    return place.panel == CnltItem && IsBagSlotOnSale(place.slot);
}

// A row of the trade's copy of the bag stands for the slot that it came from; what an offer takes from it, the trade
// hands over.
bool IsOfferedFromSale(PanelSlot from, PanelId to)
{
    const u16* slot = from.panel == CnltTradeRight ? EntryAt(g_awTradeInventorySlot, from.slot) : nullptr;
    return to == CnltTradeLeft && slot && IsBagSlotOnSale(*slot);
}

// A drop on no particular cell of the bag goes to its first empty slot, looked up when the move is made: while the
// amount box asked, the server may have filled the one that was empty at the drop. A slot that the open shop names,
// whose goods are sold out, is passed over: what came there would be on sale at their price.
PanelSlot WhereToPut(PanelSlot to)
{
    if (to.panel != CnltItem || to.slot != NO_SLOT)
        return to;
    for (int slot = 0; slot < INVENTORY_ROWS; ++slot)
    {
        if (g_aInventory[slot].IsEmpty() && !IsOnSaleInOpenShop({CnltItem, slot}))
            return {CnltItem, slot};
    }
    return {CnltItem, NO_SLOT};
}

// So the goods laid out in an open shop stay where they are until it closes, nor go into a trade, and nothing else is
// put in their place. A bank's goods come to the bag wherever the server puts them.
bool MovesGoodsOnSale(PanelSlot from, PanelSlot to)
{
    return IsOnSaleInOpenShop(from) || IsOfferedFromSale(from, to.panel) ||
           (from.panel != CnltBank && IsOnSaleInOpenShop(WhereToPut(to)));
}

// Only the trade lists and the shop's prices change here; for all else the server answers with new lists.
void CarryOut(DragOp op, PanelSlot from, PanelSlot to, int amount)
{
    if (const PanelSlot target = WhereToPut(to); op == DRAG_OP_SEND_MOVE && target.slot != NO_SLOT)
        SendItemMove(from.panel, from.slot, target.panel, target.slot, amount);
    else if (op == DRAG_OP_TRADE_MOVE)
        MoveWithinTrade(from, to.panel, amount);
    else if (g_bOwnShop == OWN_SHOP_SETTING_UP)
        g_aiOwnShopPrice[to.slot] = amount;
}

void AskAmount(DragOp op, PanelSlot from, PanelSlot to)
{
    g_iDragOp = op;
    g_iMoveSourcePanel = from.panel;
    g_iMoveSourceSlot = from.slot;
    g_iMoveTargetPanel = to.panel;
    g_iMoveTargetSlot = to.slot;
    if (const InventorySlot* item = ItemAt(from.panel, from.slot))
        g_wMoveItemId = item->itemId;
    OpenPanel(CnltAskDragAmount);
    SelectTextInput(TEXT_INPUT_AMOUNT, true);
}

// Asks how many, unless there is no choice or Ctrl says all.
void MoveStack(const InventorySlot& stack, PanelSlot from, PanelSlot to, DragOp op = DRAG_OP_SEND_MOVE)
{
    if (const PanelSlot target = WhereToPut(to); target.slot == NO_SLOT || target == from)
        return;
    const bool unequipsAmmunition =
        from == PanelSlot{CnltEQ, EQUIP_OFF_HAND} && to.panel == CnltItem && stack.type == ITEM_TYPE_AMMUNITION;
    if (stack.count == 1 || g_bCtrlDown || unequipsAmmunition)
        CarryOut(op, from, to, stack.count);
    else
        AskAmount(op, from, to);
}

// NO_SLOT for an item that cannot be worn.
int EquipSlotFor(ItemType type, int accessorySlot)
{
    if (type >= ITEM_TYPE_WEAPON_FIRST && type <= ITEM_TYPE_WEAPON_LAST)
        return EQUIP_WEAPON;
    if (type >= ITEM_TYPE_ARMOUR_FIRST && type <= ITEM_TYPE_ARMOUR_LAST)
        return type - ITEM_TYPE_ARMOUR_FIRST;
    if (type == ITEM_TYPE_ACCESSORY)
        return accessorySlot;
    return type == ITEM_TYPE_OFF_HAND || type == ITEM_TYPE_AMMUNITION ? EQUIP_OFF_HAND : NO_SLOT;
}

void Equip(const InventorySlot& stack, PanelSlot from, int accessorySlot)
{
    if (const int slot = EquipSlotFor(stack.type, accessorySlot); slot != NO_SLOT)
        CarryOut(DRAG_OP_SEND_MOVE, from, {CnltEQ, slot}, stack.type == ITEM_TYPE_AMMUNITION ? stack.count : 1);
}

void PutUpForSale(PanelSlot from)
{
    auto row = std::ranges::find(g_aiOwnShopSlot, from.slot);
    if (row == g_aiOwnShopSlot.end())
        row = std::ranges::find(g_aiOwnShopSlot, FREE_SHOP_ROW);
    if (g_bOwnShop != OWN_SHOP_SETTING_UP || row == g_aiOwnShopSlot.end())
        return;

    *row = from.slot;
    AskAmount(DRAG_OP_SHOP_PRICE, from, {CnltPersonalSell, static_cast<int>(row - g_aiOwnShopSlot.begin())});
}

void DropStack(const InventorySlot& stack, PanelSlot from, PanelSlot to)
{
    const auto route = [&](PanelId source, PanelId target) { return from.panel == source && to.panel == target; };

    if (MovesGoodsOnSale(from, to))
        return;
    if (route(CnltItem, CnltEQ))
        Equip(stack, from, to.slot);
    else if (route(CnltItem, CnltPersonalSell))
        PutUpForSale(from);
    else if (route(CnltItem, CnltItem) || route(CnltEQ, CnltItem))
        MoveStack(stack, from, {CnltItem, to.slot});
    else if (route(CnltItem, CnltNone) || route(CnltEQ, CnltNone) || route(CnltItem, CnltBank) ||
             route(CnltBank, CnltItem))
        MoveStack(stack, from, {to.panel, 0});
    else if ((route(CnltTradeLeft, CnltTradeRight) || route(CnltTradeRight, CnltTradeLeft)) && CanChangeOffer())
        MoveStack(stack, from, {to.panel, TradeRowFor(from, to.panel)}, DRAG_OP_TRADE_MOVE);
}

void DropOnShortCut(PanelSlot from, int row)
{
    ShortCutSlot* target = EntryAt(g_aShortCut, row);
    if (target && from.panel == CnltShortCut)
    {
        *target = std::exchange(g_aShortCut[from.slot], {});
    }
    else if (target && (from.panel == CnltItem || from.panel == CnltSkill))
    {
        *target = {};
        AssignShortCutSlot(row, from.panel == CnltItem ? SHORT_CUT_ITEM : SHORT_CUT_SKILL, from.slot);
    }
}

} // namespace

bool IsBagSlotOnSale(int slot)
{
    if (g_bOwnShop != OWN_SHOP_OPEN)
        return false;
    for (int row = 0; row < OWN_SHOP_ROWS; ++row)
    {
        if (g_aiOwnShopSlot[row] == slot && g_aiOwnShopPrice[row] != 0)
            return true;
    }
    return false;
}

void CompleteDragDrop()
{
    const PanelSlot from{g_iDragSourcePanel, g_iDragSourceSlot};
    const PanelSlot to{g_iDropTargetPanel, g_iDropTargetSlot};
    if (to.panel == CnltShortCut)
        DropOnShortCut(from, to.slot);
    else if (from.panel == CnltShortCut && to.panel == CnltNone)
        g_aShortCut[from.slot] = {};
    else if (const InventorySlot* stack = ItemAt(from.panel, from.slot))
        DropStack(*stack, from, to);
    RefreshShortCutSlots(SHORT_CUT_ITEM);
}

void ConfirmDragAmount()
{
    if (g_iClientScreen != SCREEN_IN_WORLD || g_wOwnId == NO_ID)
        return;

    const int typed = ParseLeadingNumber(GetTextInput(TEXT_INPUT_AMOUNT)).value_or(-1);
    const int amount = std::max(typed, 1);
    const bool canMove = CanMakePendingMove();
    // A number that the move cannot take leaves the box open with what was typed, to be put right or cancelled.
    if (canMove && (typed < 0 || amount > PendingMoveMaximum()))
        return;
    if (canMove)
        CarryOut(g_iDragOp, {g_iMoveSourcePanel, g_iMoveSourceSlot}, {g_iMoveTargetPanel, g_iMoveTargetSlot}, amount);
    ForgetPendingMove();
    ClosePanel(CnltAskDragAmount);
}

int PendingMoveMaximum()
{
    if (g_iDragOp == DRAG_OP_SHOP_PRICE)
        return MAX_MONEY;
    const InventorySlot* source = ItemAt(g_iMoveSourcePanel, g_iMoveSourceSlot);
    return source ? source->count : 0;
}

void ForgetPendingMove()
{
    g_iMoveSourcePanel = CnltNone;
}

bool CanMakePendingMove()
{
    const InventorySlot* source = ItemAt(g_iMoveSourcePanel, g_iMoveSourceSlot);
    if (g_iMoveSourcePanel == CnltNone || !source || source->itemId != g_wMoveItemId)
        return false;
    // The shop may have opened while the box asked.
    if (MovesGoodsOnSale({g_iMoveSourcePanel, g_iMoveSourceSlot}, {g_iMoveTargetPanel, g_iMoveTargetSlot}))
        return false;
    // The server takes nothing into or out of a bank that it has closed.
    if ((g_iMoveSourcePanel == CnltBank || g_iMoveTargetPanel == CnltBank) && !IsPanelOpen(CnltBank))
        return false;
    if (g_iDragOp == DRAG_OP_TRADE_MOVE)
        return CanChangeOffer();
    if (g_iDragOp == DRAG_OP_SHOP_PRICE)
        return g_bOwnShop == OWN_SHOP_SETTING_UP && g_aiOwnShopSlot[g_iMoveTargetSlot] == g_iMoveSourceSlot;
    return WhereToPut({g_iMoveTargetPanel, g_iMoveTargetSlot}).slot != NO_SLOT;
}
