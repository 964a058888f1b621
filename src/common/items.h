// The player's items as the server last listed them, and the combining of items.
#pragma once

#include "common/fixed_text.h"
#include "common/lookup.h"

enum ItemType : u8
{
    ITEM_TYPE_CONSUMABLE_FIRST = 1,
    ITEM_TYPE_SUPPLY = 2,
    ITEM_TYPE_AIMED = 3, // used on a target that the player clicks
    ITEM_TYPE_CONSUMABLE_LAST = 5,
    ITEM_TYPE_WEAPON_FIRST = 10,
    ITEM_TYPE_WEAPON_LAST = 18,
    ITEM_TYPE_ARMOUR_FIRST = 20, // these six go to the equipment rows 0..5
    ITEM_TYPE_ARMOUR_LAST = 25,
    ITEM_TYPE_ACCESSORY = 26,
    ITEM_TYPE_OFF_HAND = 27,
    ITEM_TYPE_AMMUNITION = 28, // equipped as a whole stack
};

enum EquipSlot
{
    EQUIP_ACCESSORY_1 = 6,
    EQUIP_ACCESSORY_2 = 7,
    EQUIP_WEAPON = 8,
    EQUIP_OFF_HAND = 9,
};

// Id, icon and grade are as the server sent them and may lie outside their tables.
struct InventorySlot
{
    u16 itemId = 0;
    u16 icon = 0;
    ItemType type{};
    u8 grade = 0;
    u8 count = 0;

    constexpr bool IsEmpty() const { return count == 0; }
};

constexpr int INVENTORY_ROWS = 30;
constexpr int EQUIPMENT_ROWS = 10;
constexpr int BANK_ROWS = 50;

extern std::array<InventorySlot, INVENTORY_ROWS> g_aInventory;
extern std::array<InventorySlot, EQUIPMENT_ROWS> g_aEquipment;
extern std::array<InventorySlot, BANK_ROWS> g_aBank;

// The occupied bank rows, in order.
extern std::array<int, BANK_ROWS> g_aiBankIndex;
inline int g_nBankItems = 0;

// The bank was just opened: the end of the next frame asks for its contents.
inline bool g_bBankListPending = false;

constexpr std::array<u32, 5> g_adwItemGradeColor{0xFAFAFA, 0xFA9696, 0xFA64FA, 0x64FA64, 0x64FAFA};

// The colour of an item's name; an unknown grade has the plain one.
constexpr u32 GradeColour(int grade)
{
    const u32* colour = EntryAt(g_adwItemGradeColor, grade);
    return colour ? *colour : g_adwItemGradeColor[0];
}

// Combining: the inventory row of the item that began it, the number shown with it and the rows chosen as materials.
inline u16 g_wCompositeItemSlot = NO_ID;
inline int g_iCompositeValue = 0;
extern std::array<bool, INVENTORY_ROWS> g_abCompositeSelect;

inline FixedText<2048> g_szCompositeReport;
inline int g_iCompositeReportIcon = 0;
inline int g_nCompositeReportLines = 0;

// Empties the equipment, the inventory and the bank.
inline void ClearItems()
{
    g_aEquipment = {};
    g_aInventory = {};
    g_aBank = {};
    g_aiBankIndex = {};
    g_nBankItems = 0;
    g_bBankListPending = false;
}

inline void ClearComposite()
{
    g_abCompositeSelect = {};
    g_szCompositeReport.Clear();
}
