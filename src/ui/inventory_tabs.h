// The inventory as its panel lists it: three tabs, each the filled slots of some item types.
#pragma once

constexpr int INVENTORY_TAB_COUNT = 3;

inline int g_iInventoryTab = 0;
inline int g_nInventoryListed = 0; // filled slots on all tabs

// After every change of the inventory.
void BuildInventoryTabLists();

// The inventory slot that a visible cell of the panel shows; NO_SLOT when it shows none.
int InventorySlotInCell(int cell);
