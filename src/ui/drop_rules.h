// What dropping something from one panel onto another does.
#pragma once

#include "ui/panel_manager.h"

// Where the carried icon was let go. The slot is NO_SLOT when the cursor points at none in particular.
inline PanelId g_iDropTargetPanel = CnltNone;
inline int g_iDropTargetSlot = 0;

// Of the move that waits for the amount box. For a move into the own shop the amount is the price.
inline PanelId g_iMoveTargetPanel = CnltNone;

void CompleteDragDrop();

// The server sells what lies in a slot of the open own shop at the price that the player set for the goods there, so
// those goods stay where they are until the shop closes.
bool IsBagSlotOnSale(int slot);
void ForgetPendingMove();

// False when no move waits, or when the one that waits can no longer be made: its item has left its slot, its bank has
// closed, its trade has ended, its shop is no longer being set up or has freed the row being priced, or the bag has no
// empty slot left for it.
bool CanMakePendingMove();

// The highest amount that the box takes: the highest price, or what the stack being moved holds now, which the server
// may have changed since the drop.
int PendingMoveMaximum();
