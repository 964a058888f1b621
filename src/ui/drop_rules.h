// What dropping something from one panel onto another does.
#pragma once

#include "ui/panel_manager.h"

struct PanelSlot
{
    PanelId panel = CnltNone;
    int slot = 0;

    constexpr bool operator==(const PanelSlot&) const = default;
};

struct ItemMove
{
    PanelSlot from;
    PanelSlot to;
    int maxAmount = 0; // 0: there is no move
};

// The move that waits for the amount box. For a move into the own shop the amount is the price.
inline ItemMove g_PendingMove;

// The target's slot is NO_SLOT when the cursor points at none in particular.
void CompleteDragDrop(PanelSlot from, PanelSlot to);
