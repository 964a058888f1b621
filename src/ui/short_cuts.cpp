/*
 * Keeps the table of short-cut rows in step with the inventory and the skills, and starts what a
 * row stands for. A row stores only a slot or skill row plus an id or level, so it can go stale;
 * the refresh functions repair it, and ShortCutItem and ShortCutSkill check it again before use.
 * Assigning checks the source first and leaves the row as it was when that is empty or unusable.
 * Using a row hands over to the item and skill functions of targeting or sends an equip move.
 */
#include "ui/short_cuts.h"

#include "common/items.h"
#include "common/skills.h"
#include "net/requests.h"
#include "ui/chat.h"
#include "ui/drop_rules.h"
#include "ui/panel_manager.h"
#include "ui/targeting.h"

#include <algorithm>

namespace
{

constexpr int TEXT_SKILL_IS_PASSIVE = 106;

// The row of such an item stands for all its stacks.
bool CountsAllStacks(ItemType type)
{
    return type == ITEM_TYPE_SUPPLY || type == ITEM_TYPE_AIMED || type == ITEM_TYPE_AMMUNITION;
}

// A row whose own stack is used up moves on to the first other one.
void CountItemForShortCutSlot(ShortCutSlot& row)
{
    // Requires m_iNumber to be a valid inventory slot, which RefreshItemRow has checked. If that
    // slot is empty and the item lies in slot 2 (20 pieces) and slot 8 (30), the row ends with
    // count 50 and slot 2.
    row.m_iCount = 0;
    for (int slot = 0; slot < INVENTORY_ROWS; ++slot)
    {
        const InventorySlot& stack = g_aInventory[slot];
        if (stack.IsEmpty() || stack.itemId != row.m_iItemNum)
            continue;
        row.m_iCount += stack.count;
        if (g_aInventory[row.m_iNumber].IsEmpty())
            row.m_iNumber = slot;
    }
}

void RefreshItemRow(ShortCutSlot& row)
{
    // Null when the stored number is outside the inventory; the row then shows 0 but keeps its
    // assignment.
    const InventorySlot* item = EntryAt(g_aInventory, row.m_iNumber);
    if (item && CountsAllStacks(item->type))
        CountItemForShortCutSlot(row);
    else
        row.m_iCount = item ? item->count : 0;
}

void RefreshSkillRow(ShortCutSlot& row)
{
    const SkillSlot* skill = EntryAt(g_aSkill, row.m_iNumber);
    // The skill is gone, so the whole row is emptied; an item row in the same state is kept.
    if (!skill || skill->IsEmpty())
        row = {};
    else if (!skill->Has(SKILL_FLAG_LEVEL_CHOICE))
        row.m_iLevel = 0;
    else if (row.m_iLevel <= 0 || row.m_iLevel > skill->level)
        row.m_iLevel = skill->level;
}

void AssignItem(ShortCutSlot& row, int slot)
{
    const InventorySlot* item = EntryAt(g_aInventory, slot);
    if (!item || item->IsEmpty())
        return;

    // Assigning an item moves it: another row that holds the same item id is cleared.
    const auto holdsItem = [&](const ShortCutSlot& other)
    { return &other != &row && other.m_iClass == SHORT_CUT_ITEM && other.m_iItemNum == item->itemId; };
    if (const auto other = std::ranges::find_if(g_aShortCut, holdsItem); other != g_aShortCut.end())
        *other = {};

    row = {.m_iClass = SHORT_CUT_ITEM, .m_iNumber = slot, .m_iItemNum = item->itemId};
    // The new row starts with count 0, so it is counted at once.
    RefreshItemRow(row);
}

void AssignSkill(ShortCutSlot& row, int skillRow)
{
    const SkillSlot* skill = UsableSkill(skillRow);
    if (!skill)
        return;
    // Without a choice of level the row stores 0, which ShortCutSkill accepts at whatever level is
    // learned.
    const int level = skill->Has(SKILL_FLAG_LEVEL_CHOICE) ? g_aiSkillLevel[skillRow] : 0;
    row = {.m_iClass = SHORT_CUT_SKILL, .m_iNumber = skillRow, .m_iLevel = level};
}

} // namespace

const InventorySlot* ShortCutItem(const ShortCutSlot& row)
{
    const InventorySlot* item = row.m_iClass == SHORT_CUT_ITEM ? EntryAt(g_aInventory, row.m_iNumber) : nullptr;
    // The id is compared because the slot may by now hold a different item.
    return item && !item->IsEmpty() && item->itemId == row.m_iItemNum ? item : nullptr;
}

const SkillSlot* ShortCutSkill(const ShortCutSlot& row)
{
    const SkillSlot* skill = row.m_iClass == SHORT_CUT_SKILL ? UsableSkill(row.m_iNumber) : nullptr;
    // A row above the learned level is refused here, not lowered; lowering is left to
    // RefreshSkillRow.
    return skill && row.m_iLevel <= skill->level ? skill : nullptr;
}

void AssignShortCutSlot(int row, ShortCutClass kind, int index)
{
    ShortCutSlot* slot = EntryAt(g_aShortCut, row);
    if (slot && kind == SHORT_CUT_ITEM)
        AssignItem(*slot, index);
    else if (slot && kind == SHORT_CUT_SKILL)
        AssignSkill(*slot, index);
}

void RefreshShortCutSlots(ShortCutClass kind)
{
    for (ShortCutSlot& row : g_aShortCut)
    {
        if (row.m_iClass == kind && kind == SHORT_CUT_ITEM)
            RefreshItemRow(row);
        else if (row.m_iClass == kind && kind == SHORT_CUT_SKILL)
            RefreshSkillRow(row);
    }
}

void UseShortCutSlot(int row)
{
    const ShortCutSlot* slot = EntryAt(g_aShortCut, row);
    if (!slot)
        return;

    if (const InventorySlot* item = ShortCutItem(*slot))
    {
        // Ammunition is not used but moved as a whole stack to the off hand, unless its slot is on
        // sale.
        if (item->type != ITEM_TYPE_AMMUNITION)
            UseInventoryItem(slot->m_iNumber);
        else if (!IsBagSlotOnSale(slot->m_iNumber))
            SendItemMove(CnltItem, slot->m_iNumber, CnltEQ, EQUIP_OFF_HAND, item->count);
    }
    else if (const SkillSlot* skill = ShortCutSkill(*slot))
    {
        if (skill->Has(SKILL_FLAG_PASSIVE))
            AddSystemMessage(TEXT_SKILL_IS_PASSIVE);
        else
            BeginSkillUse(slot->m_iNumber, slot->m_iLevel);
    }
    // Reached whatever the row held, so counts and slots are brought up to date even when nothing
    // was used.
    RefreshShortCutSlots(SHORT_CUT_ITEM);
}

// Not inline, so that AddressSanitizer guards the ends of the table.
std::array<ShortCutSlot, 9> g_aShortCut;
