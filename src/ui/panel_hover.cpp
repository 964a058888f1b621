// Which cell or choice of a panel lies under the cursor.
#include "app/tables/tables.h"
#include "common/npc_event.h"
#include "ui/drag_drop.h"
#include "ui/inventory_tabs.h"
#include "ui/layouts.h"
#include "ui/mouse.h"

namespace
{

// Gives the cell and not the slot. InventorySlotInCell maps the cell to a slot, and a cell whose
// slot holds no item counts as no hover.
int HoveredInventoryCell(Point cursor)
{
    const auto cell = BAG_HOVER_CELLS.CellAt(cursor);
    return cell && ItemAt(CnltItem, InventorySlotInCell(*cell)) ? *cell : NO_HOVER;
}

int HoveredOfferCell(Point cursor)
{
    // The offset keeps the two grids apart in one number: cell 3 of the partner gives 53, cell 3
    // of one's own offer gives 3.
    if (const auto cell = PARTNER_OFFER_CELLS.CellAt(cursor))
        return HOVER_PARTNER_OFFER + *cell;
    return OWN_OFFER_CELLS.CellAt(cursor).value_or(NO_HOVER);
}

int HoveredChoice(Point cursor, std::span<const u16> choices)
{
    const auto row = CHOICE_ROWS.CellAt(cursor);
    // Choices count from 1, so row 0 gives 1. The size test must come before the array is read,
    // and an entry above g_iNpcTextMaxId is no choice.
    return row && *row < std::ssize(choices) && choices[*row] <= g_iNpcTextMaxId ? *row + 1 : NO_HOVER;
}

int HoverValue(PanelId id, Point cursor)
{
    switch (id)
    {
    case CnltShortCut: return SHORT_CUT_CELLS.CellAt(cursor).value_or(NO_HOVER);
    case CnltItem: return HoveredInventoryCell(cursor);
    case CnltTradeLeft: return HoveredOfferCell(cursor);
    case CnltTradeRight: return BAG_HOVER_CELLS.CellAt(cursor).value_or(NO_HOVER);
    case CnltComposite: return COMPOSITE_CELLS.CellAt(cursor).value_or(NO_HOVER);
    case CnltEventSelect: return HoveredChoice(cursor, g_awEventChoice);
    case CnltAskGuildName: return HoveredChoice(cursor, g_awGuildNameChoice);
    default: return NO_HOVER;
    }
}

} // namespace

void ClearPanelHover()
{
    for (PanelState& panel : g_aPanelState)
        panel.m_iHover = NO_HOVER;
}

void UpdatePanelHover(PanelId id)
{
    // Clearing every panel first leaves at most one with a hover, and none while a thumb is
    // dragged or the panel is closed.
    ClearPanelHover();
    PanelState& panel = g_aPanelState[id];
    if (!panel.m_bOpen)
        return;

    if (panel.m_bThumbDrag && IsLeftHeld())
    {
        panel.MoveThumb(g_iCursorY - g_iPrevCursorY);
        // MoveThumb has clamped the thumb by now, so the cursor is held to where the thumb really
        // stopped.
        HoldCursorOnThumb(panel.m_iThumb);
    }
    else
    {
        panel.m_iHover = HoverValue(id, CursorPos() - panel.Origin());
    }
}
