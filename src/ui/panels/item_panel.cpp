// The inventory.
#include "app/tables/tables.h"
#include "common/format.h"
#include "common/items.h"
#include "common/own_values.h"
#include "common/skills.h"
#include "net/requests.h"
#include "ui/drag_drop.h"
#include "ui/drawn_part.h"
#include "ui/inventory_tabs.h"
#include "ui/layouts.h"
#include "ui/panels/panels.h"
#include "ui/targeting.h"
#include "ui/ui_sprites.h"
#include "world/picking.h"

namespace
{

constexpr CellGrid TABS{.x = 16, .y = 16, .columns = INVENTORY_TAB_COUNT, .stepX = 75, .width = 75, .height = 22};
constexpr Point FILLED_SLOTS{172, 3};
constexpr Point MONEY{73, 144};

// How a skill request names an inventory slot as its target.
constexpr int TARGET_INVENTORY = 6;

const InventorySlot* ItemInCell(int cell)
{
    // Two steps: the cell becomes an inventory slot, and the slot its item, or null when there is
    // none to show.
    return ItemAt(CnltItem, InventorySlotInCell(cell));
}

void SelectTab(const PanelClick& click, int tab)
{
    g_iInventoryTab = tab;
    // The hovered cell stands for another slot once the tab changes, so the old hover would name
    // the wrong item.
    click.State().m_iHover = NO_HOVER;
    PlayClickSound();
}

} // namespace

void DrawItemPanel(bool dimmed)
{
    const PanelPainter paint(CnltItem, dimmed);
    const std::array tabSprites{g_pBagTab1Sprite, g_pBagTab2Sprite, g_pBagTab3Sprite};
    paint.Frame(g_pItemBackSprite);
    // The tab serves as index here, so it must stay within 0 to 2.
    paint.Sprite(tabSprites[g_iInventoryTab], TABS.Corner(g_iInventoryTab));
    paint.Scroll(BAG_SCROLL);
    paint.Text(FILLED_SLOTS, Format("%d/30", g_nInventoryListed));
    paint.Text(MONEY, Format("%d", g_iMoney));

    for (int cell = 0; cell < BAG_CELLS.Count(); ++cell)
    {
        if (const InventorySlot* item = ItemInCell(cell))
        {
            const DrawnEntry drawn(cell);
            paint.ItemStack(*item, BAG_CELLS.Corner(cell), "%2d");
        }
    }
    // The hover goes through the same lookup as the cells, so no name is drawn when it leads to no
    // item.
    if (const InventorySlot* item = ItemInCell(paint.State().m_iHover))
        paint.Text(BAG_HOVER_NAME, ItemName(item->itemId), GradeColour(item->grade));
}

// While a skill is being aimed, a press can only choose its target. Otherwise the close button and
// the scroll bar come first, then the tabs, then the items. A single press on an item begins a
// drag; a double click uses the item, unless a drag is under way.
void OnClickItemPanel(bool doubleClick)
{
    const PanelClick click(CnltItem);
    // A press outside the cells becomes NO_HOVER and takes the same path as a cell, so onItem
    // alone tells whether an item was hit.
    const int slot = InventorySlotInCell(click.CellIn(BAG_CELLS).value_or(NO_HOVER));
    const bool onItem = ItemAt(CnltItem, slot) != nullptr;
    if (g_bTargeting)
    {
        // A cast or a skill under way holds the aim up, as in the world, and the skill waits for it to end.
        if (onItem && g_iPickKind == PICK_NONE && CanOwnActorAct() && WaitingSkillHas(SKILL_FLAG_TARGET_ITEM))
            SendUseSkill(TARGET_INVENTORY, slot, g_wTargetingSkillId, g_byChosenLevel);
        // Returns whether or not the skill was sent, so aiming also keeps the close button, the
        // tabs and dragging from reacting.
        return;
    }
    if (click.CloseButton(CLOSE_BUTTON) || click.Scroll(BAG_SCROLL))
        return;

    if (const auto tab = click.CellIn(TABS))
        SelectTab(click, *tab);
    else if (onItem && !doubleClick)
        BeginDrag(CnltItem, slot);
    else if (onItem && !g_bDragging)
        UseInventoryItem(slot);
}
