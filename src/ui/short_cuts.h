// The nine short-cut slots of F1 to F9.
#pragma once

#include <array>

enum ShortCutClass : int
{
    SHORT_CUT_EMPTY = 0,
    SHORT_CUT_SKILL = 5,
    SHORT_CUT_ITEM = 6,
};

// All but the count come from the settings, so they may hold anything.
struct ShortCutSlot
{
    int m_iClass = SHORT_CUT_EMPTY;
    int m_iNumber = 0;  // the skill row or the inventory slot
    int m_iItemNum = 0; // the item id
    int m_iLevel = 0;   // 0 leaves the level to the server
    int m_iCount = 0;
};

extern std::array<ShortCutSlot, 9> g_aShortCut;

struct InventorySlot;
struct SkillSlot;

// Null unless the row holds an item that is still in its slot.
const InventorySlot* ShortCutItem(const ShortCutSlot& row);

// Null unless the row holds a usable skill (UsableSkill) that is learned up to the row's level.
const SkillSlot* ShortCutSkill(const ShortCutSlot& row);

void AssignShortCutSlot(int row, ShortCutClass kind, int index);

// After the inventory or the skills changed.
void RefreshShortCutSlots(ShortCutClass kind);

void UseShortCutSlot(int row);
