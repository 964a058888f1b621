// What the panels that list or trade items have in common.
#pragma once

#include "common/items.h"
#include "ui/layouts.h"

// The message text that is the format of a number of pieces.
constexpr int TEXT_PIECES = 169;

constexpr Rect LIST_CLOSE_BUTTON{247, 3, 253, 9};
constexpr Point LIST_FOOTER{17, 293};
constexpr Point LIST_TOTAL_BOX{55, 279};
constexpr Point LIST_OK{157, 291};
constexpr Point LIST_CANCEL{199, 291};
constexpr Point LIST_ICON{20, 19}; // of the first visible row

constexpr Point ListRowOffset(int visibleRow)
{
    return {0, 32 * visibleRow};
}

// Fills the grid with the stacks from that entry on.
void DrawBag(const PanelPainter& paint, const CellGrid& grid, std::span<const InventorySlot> items, int firstEntry,
             std::string_view countFormat);

// Nothing for null or an empty slot.
void DrawItemName(const PanelPainter& paint, Point at, const InventorySlot* item);
