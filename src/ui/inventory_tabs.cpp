/*
 * Sorts the filled inventory slots into one list per tab and looks up a panel cell in the list of
 * the current tab, so the lists must be rebuilt before cells are looked up after a change.
 */
#include "ui/inventory_tabs.h"

#include "common/items.h"
#include "ui/layouts.h"

namespace
{

struct TabList
{
    std::array<int, INVENTORY_ROWS> slots{};
    int count = 0;
};

std::array<TabList, INVENTORY_TAB_COUNT> g_aiInventoryTab;

int TabOf(ItemType type)
{
    if (type >= ITEM_TYPE_CONSUMABLE_FIRST && type <= ITEM_TYPE_CONSUMABLE_LAST)
        return 0;
    return type >= ITEM_TYPE_WEAPON_FIRST && type <= ITEM_TYPE_AMMUNITION ? 1 : 2;
}

} // namespace

void BuildInventoryTabLists()
{
    g_aiInventoryTab = {};
    g_nInventoryListed = 0;
    for (int slot = 0; slot < INVENTORY_ROWS; ++slot)
    {
        if (g_aInventory[slot].IsEmpty())
            continue;
        TabList& list = g_aiInventoryTab[TabOf(g_aInventory[slot].type)];
        // Slots are visited in rising order, so each tab keeps the order of the inventory.
        list.slots[list.count++] = slot;
        ++g_nInventoryListed;
    }
}

int InventorySlotInCell(int cell)
{
    const TabList& list = g_aiInventoryTab[g_iInventoryTab];
    const int entry = BagEntry(CnltItem, cell);
    // The entry includes the scrolled rows, so a negative cell could still give a valid entry and
    // is refused separately.
    return cell >= 0 && entry < list.count ? list.slots[entry] : NO_SLOT;
}
