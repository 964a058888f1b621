// Carrying an item or a skill from one panel to another, and the moves that wait for the amount box.
#pragma once

#include "ui/panel_manager.h"

struct InventorySlot;

inline bool g_bDragging = false;
inline PanelId g_iDragSourcePanel = CnltNone;
inline int g_iDragSourceSlot = 0;

// Does nothing while something is carried already, or while a skill or an item waits for its target.
void BeginDrag(PanelId source, int slot);

// Puts down what is carried where it came from, with nothing dropped, and lets go of the panel that the press took
// hold of, which would else follow the cursor.
void CancelDrag();

// The left button's release in the world: drops what is carried, unless a skill or an item waits for its target, and
// lets go of every drag and held button.
void EndDragDrop();

// The stack in that slot of a panel that holds items; null for an empty slot and for any other panel.
InventorySlot* ItemAt(PanelId panel, int slot);

// NO_SLOT when the panel is full.
int FirstEmptySlot(PanelId panel);

// Draws the carried icon at the cursor. False when the cursor is to be drawn as well.
bool DrawDraggedIcon();

// Carries out the pending move with the typed number and closes the amount box.
void ConfirmDragAmount();

// Nothing is carried and no move is pending.
void ResetDragDrop();
