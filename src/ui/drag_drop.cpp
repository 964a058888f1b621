// The drag itself: what is carried, and where it is let go.
#include "ui/drag_drop.h"

#include "common/shop.h"
#include "common/skills.h"
#include "common/trade.h"
#include "ui/chat.h"
#include "ui/drop_rules.h"
#include "ui/inventory_tabs.h"
#include "ui/layouts.h"
#include "ui/mouse.h"
#include "ui/short_cuts.h"
#include "ui/targeting.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr Point ICON_GRIP{15, 15};
constexpr int CARRIED_ALPHA = 175;

// What the press picked up: an item or a skill by its id, a short-cut row by what it is bound to. The icon stands for
// that, not for its slot, into which the server may put something else while the button is held.
struct Carried
{
    int kind = SHORT_CUT_EMPTY;
    int id = 0;

    constexpr bool operator==(const Carried&) const = default;
};

Carried g_Carried;

std::span<InventorySlot> ItemsOf(PanelId panel)
{
    switch (panel)
    {
    case CnltItem: return g_aInventory;
    case CnltEQ: return g_aEquipment;
    case CnltTradeLeft: return g_aTradeOffer;
    case CnltTradeRight: return g_aTradeInventory;
    case CnltBank: return g_aBank;
    default: return {};
    }
}

// The slot of the panel that the cursor points at; NO_SLOT for none in particular.
int DropSlotIn(PanelId panel)
{
    const Point cursor = CursorPos() - g_aPanelState[panel].Origin();
    switch (panel)
    {
    case CnltShortCut: return SHORT_CUT_CELLS.CellAt(cursor).value_or(NO_SLOT);
    case CnltItem: return InventorySlotInCell(BAG_HOVER_CELLS.CellAt(cursor).value_or(NO_HOVER));
    case CnltEQ: return EquipmentBox(EQUIP_ACCESSORY_2).Contains(cursor) ? EQUIP_ACCESSORY_2 : EQUIP_ACCESSORY_1;
    default: return NO_SLOT;
    }
}

void ReleaseEverything()
{
    g_bDragging = false;
    g_bChatThumbDrag = false;
    ResetHeldButton();
    ReleaseShopSpinners();
    for (PanelState& panel : g_aPanelState)
    {
        panel.m_bThumbDrag = false;
        panel.m_iArrowPressed = ARROW_NONE;
    }
}

Carried WhatIsIn(PanelId panel, int slot)
{
    if (panel == CnltShortCut)
    {
        const ShortCutSlot* row = EntryAt(g_aShortCut, slot);
        if (!row || row->m_iClass == SHORT_CUT_EMPTY)
            return {};
        return {row->m_iClass, row->m_iClass == SHORT_CUT_ITEM ? row->m_iItemNum : row->m_iNumber};
    }
    if (panel == CnltSkill)
    {
        const SkillSlot* skill = EntryAt(g_aSkill, slot);
        return skill && !skill->IsEmpty() ? Carried{SHORT_CUT_SKILL, skill->skillId} : Carried{};
    }
    const InventorySlot* item = ItemAt(panel, slot);
    return item ? Carried{SHORT_CUT_ITEM, item->itemId} : Carried{};
}

// What is carried out of a panel that has closed since, by a key or a message, or out of a slot that has been given
// something else, is carried no more, and stays so once seen: the button then lets go of nothing.
bool IsCarrying()
{
    if (g_bDragging &&
        (!IsPanelOpen(g_iDragSourcePanel) || WhatIsIn(g_iDragSourcePanel, g_iDragSourceSlot) != g_Carried))
        g_Carried = {};
    return g_bDragging && g_Carried != Carried{};
}

void DrawCarried(const InventorySlot* item, const SkillSlot* skill)
{
    const Point at = CursorPos() - ICON_GRIP;
    if (item)
        DrawItemIcon(item->icon, at, FULL_BRIGHTNESS, CARRIED_ALPHA);
    else if (skill)
        DrawSkillIcon(skill->skillId, at, FULL_BRIGHTNESS, CARRIED_ALPHA);
}

} // namespace

InventorySlot* ItemAt(PanelId panel, int slot)
{
    const std::span<InventorySlot> items = ItemsOf(panel);
    InventorySlot* item = EntryAt(items, slot);
    return item && !item->IsEmpty() ? item : nullptr;
}

int FirstEmptySlot(PanelId panel)
{
    const std::span<InventorySlot> items = ItemsOf(panel);
    const auto empty = std::ranges::find_if(items, &InventorySlot::IsEmpty);
    return empty != items.end() ? static_cast<int>(empty - items.begin()) : NO_SLOT;
}

void BeginDrag(PanelId source, int slot)
{
    // An icon picked up while a skill or an item waits for its target would come down at the click on the target.
    if (g_bDragging || g_bTargeting)
        return;
    g_bDragging = true;
    g_iDragSourcePanel = source;
    g_iDragSourceSlot = slot;
    g_Carried = WhatIsIn(source, slot);
}

void CancelDrag()
{
    if (std::exchange(g_bDragging, false))
        g_iGrabbedPanel = NO_PANEL;
}

void EndDragDrop()
{
    g_iGrabbedPanel = NO_PANEL;
    // While a skill or an item waits for its target nothing is dropped; what the button held is let go all the same.
    if (IsCarrying() && !g_bTargeting)
    {
        g_iDropTargetPanel = g_iHoverPanel;
        g_iDropTargetSlot = DropSlotIn(g_iHoverPanel);
        CompleteDragDrop();
    }
    ReleaseEverything();
}

bool DrawDraggedIcon()
{
    if (!IsCarrying() || !IsLeftHeld())
        return false;

    if (g_iDragSourcePanel == CnltShortCut)
    {
        const ShortCutSlot& row = g_aShortCut[g_iDragSourceSlot];
        DrawCarried(ShortCutItem(row), ShortCutSkill(row));
        return false;
    }
    DrawCarried(ItemAt(g_iDragSourcePanel, g_iDragSourceSlot),
                g_iDragSourcePanel == CnltSkill ? EntryAt(g_aSkill, g_iDragSourceSlot) : nullptr);
    return true;
}

void ResetDragDrop()
{
    g_bDragging = false;
    g_iDragSourcePanel = CnltNone;
    ForgetPendingMove();
}
