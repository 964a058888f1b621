/*
 * Checks how short-cut rows are filled, used and kept up to date. Rows are bound by dragging or by
 * AssignShortCutSlot and used by a double click or by a function key, where F1 stands for row 0.
 * New inventory and skill lists from the server then change the count, slot or level in
 * g_aShortCut, or clear the row.
 */
#include "common/message_text.h"
#include "common/shop.h"
#include "interface_test.h"
#include "ui/chat.h"
#include "ui/short_cuts.h"
#include "ui/targeting.h"

namespace
{

using namespace sample;
using ShortCuts = InterfaceTest;

TEST_F(ShortCuts, AnItemHasOneRowWhichMovesAndClearsByDragging)
{
    Open({CnltItem, CnltShortCut});
    Drag(BagCell(0), ShortCutCell(0));
    Drag(BagCell(0), ShortCutCell(2));
    EXPECT_EQ(g_aShortCut[0].m_iClass, SHORT_CUT_EMPTY);

    Drag(ShortCutCell(2), ShortCutCell(8));
    DoubleClick(ShortCutCell(8));
    // F3 stands for row 2, which the drag has emptied, so the double click on row 8 accounts for
    // the only request.
    Press(Key::F3);
    EXPECT_EQ(SentRequests(), (Requests{{USE_ITEM, 0}}));

    Drag(ShortCutCell(8), OPEN_GROUND);
    Press(Key::F9);
    EXPECT_EQ(SentRequests(), Requests{});
}

TEST_F(ShortCuts, ARowCountsAllStacksAndFollowsItsItem)
{
    AssignShortCutSlot(0, SHORT_CUT_ITEM, 0);
    Receive(Inventory({{RED_POTION, 5}, {}, {RED_POTION, 6}}));
    // Both stacks count: 5 + 6 = 11.
    EXPECT_EQ(g_aShortCut[0].m_iCount, 11);

    Receive(Inventory({{}, {}, {RED_POTION, 6}}));
    Press(Key::F1);
    EXPECT_EQ(g_aShortCut[0].m_iCount, 6);
    // The row was bound to slot 0 but follows the potion to slot 2.
    EXPECT_EQ(SentRequests(), (Requests{{USE_ITEM, 2}}));

    Receive(Inventory({{}, {}, {BLUE_POTION, 1}}));
    Press(Key::F1);
    EXPECT_EQ(SentRequests(), Requests{});
}

TEST_F(ShortCuts, EachKindOfRowIsUsedInItsOwnWay)
{
    AssignShortCutSlot(0, SHORT_CUT_ITEM, 4);
    AssignShortCutSlot(1, SHORT_CUT_SKILL, FIRE_STORM);
    AssignShortCutSlot(2, SHORT_CUT_SKILL, TOUGHNESS);
    AssignShortCutSlot(3, SHORT_CUT_ITEM, 8);
    for (const Key key : {Key::F1, Key::F2, Key::F3, Key::F4})
        Press(key);

    // The arrows go to the equipment as a whole stack of 50, and the second skill goes out at once
    // without a target.
    EXPECT_EQ(SentRequests(), (Requests{{MOVE_ITEM, CnltItem, 4, CnltEQ, 9, 50}, SkillUse(0, 0xFFFF, FIRE_STORM, 0)}));
    EXPECT_EQ(ChatLineByAge(0).text, MessageText(106));
    EXPECT_EQ(g_byTargetingMode, TARGETING_ITEM);
}

// Goods laid out in the open own shop stay in their slots, whether dragged or put on by their short-cut key.
TEST_F(ShortCuts, ArrowsOnSaleInTheOpenShopStayInTheBag)
{
    AssignShortCutSlot(0, SHORT_CUT_ITEM, 4);
    Type("/sell");
    Press(Key::Enter);
    Click(BagTab(1));
    Drag(BagCell(2), In(CnltPersonalSell, {100, 100}));
    Type("15");
    Press(Key::Enter);
    Click(In(CnltPersonalSell, {170, 300}));
    ASSERT_EQ(g_bOwnShop, OWN_SHOP_OPEN);
    // Discards what setting up the shop has sent, so that the next check sees the key press alone.
    SentRequests();

    Press(Key::F1);
    EXPECT_EQ(SentRequests(), Requests{});

    Click(In(CnltPersonalSell, {215, 300}));
    SentRequests();
    Press(Key::F1);
    EXPECT_EQ(SentRequests(), (Requests{{MOVE_ITEM, CnltItem, 4, CnltEQ, 9, 50}})) << "once the shop has closed";
}

TEST_F(ShortCuts, ASkillRowKeepsItsChosenLevelWhileTheSkillAllowsIt)
{
    Open({CnltSkill, CnltShortCut});
    // More clicks than there are levels to gain, so the choice stops at SKILL_LEVEL, and the click
    // at 64 lowers it by one.
    for (int click = 0; click < 9; ++click)
        Click(SkillRowAt(FIRE_BOLT, 124));
    Click(SkillRowAt(FIRE_BOLT, 64));
    Drag(SkillRowAt(FIRE_BOLT, 30), ShortCutCell(0));
    Drag(SkillRowAt(HEAL, 30), ShortCutCell(1));
    EXPECT_EQ(g_aShortCut[0].m_iLevel, SKILL_LEVEL - 1);
    EXPECT_EQ(g_aShortCut[1].m_iClass, SHORT_CUT_SKILL);

    // The new list holds one skill at level 2: its row is cut down to that level, and the row of
    // the missing skill is cleared.
    Receive(SkillList({SKILLS[FIRE_BOLT]}, 2));
    EXPECT_EQ(g_aShortCut[0].m_iLevel, 2);
    EXPECT_EQ(g_aShortCut[1].m_iClass, SHORT_CUT_EMPTY);
}

TEST_F(ShortCuts, RowsFromDamagedSettingsDoNothing)
{
    // A slot just past a bag of 30, a negative slot, a huge skill index and an unknown class.
    g_aShortCut = {{{SHORT_CUT_ITEM, 30, RED_POTION}, {SHORT_CUT_ITEM, -1}, {SHORT_CUT_SKILL, 1 << 30}, {77, 0}}};
    OpenPanel(CnltShortCut);
    for (int cell = 0; cell < 4; ++cell)
    {
        DoubleClick(ShortCutCell(cell));
        RunFrames();
    }
    RefreshShortCutSlots(SHORT_CUT_SKILL);
    EXPECT_EQ(SentRequests(), Requests{});
    EXPECT_FALSE(g_bTargeting);
}

} // namespace
