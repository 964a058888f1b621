/*
 * Draws a grid of item stacks and the name of a single item for the panels that share them.
 */
#include "ui/panels/item_lists.h"

#include "app/tables/tables.h"
#include "ui/drawn_part.h"

void DrawBag(const PanelPainter& paint, const CellGrid& grid, std::span<const InventorySlot> items, int firstEntry,
             std::string_view countFormat)
{
    // Cells are numbered on from the entry that the caller is already drawing: from 20, the first
    // three are 20, 21 and 22.
    const int firstCell = g_DrawingPart.entry == NO_ENTRY ? 0 : g_DrawingPart.entry;
    for (int cell = 0; cell < grid.Count(); ++cell)
    {
        if (const InventorySlot* item = EntryAt(items, firstEntry + cell))
        {
            const DrawnEntry drawn(firstCell + cell);
            paint.ItemStack(*item, grid.Corner(cell), countFormat);
        }
    }
}

void DrawItemName(const PanelPainter& paint, Point at, const InventorySlot* item)
{
    if (item && !item->IsEmpty())
        paint.Text(at, ItemName(item->itemId));
}
