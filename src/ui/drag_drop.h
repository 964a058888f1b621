// Carrying an item or a skill from one panel to another, and the moves that wait for the amount box.
#pragma once

#include "ui/panel_manager.h"

struct InventorySlot;

inline bool g_bDragging = false;
inline PanelId g_iDragSourcePanel = CnltNone;
inline int g_iDragSourceSlot = 0;

// Does nothing while something is carried already.
void BeginDrag(PanelId source, int slot);

// The left button's release in the world.
void EndDragDrop();

// The stack in that slot of a panel that holds items; null for any other panel or slot.
InventorySlot* ItemAt(PanelId panel, int slot);

// Draws the carried icon at the cursor. False when the cursor is to be drawn as well.
bool DrawDraggedIcon();

enum DragOp
{
    DRAG_OP_SEND_MOVE,
    DRAG_OP_TRADE_MOVE,
    DRAG_OP_SHOP_PRICE,
};

struct ItemMove
{
    DragOp op = DRAG_OP_SEND_MOVE;
    PanelId sourcePanel = CnltNone; // CnltNone: there is no move
    int sourceSlot = 0;
    PanelId targetPanel = CnltNone;
    int targetSlot = 0;
    int maxAmount = 0;
};

inline ItemMove g_PendingMove;

// Carries out the pending move with the typed number and closes the amount box.
void ConfirmDragAmount();

// Nothing is carried and no move is pending.
void ResetDragDrop();
