// The rules that compare what a frame drew with what the mouse meets there hold on a world as it is entered, and break,
// named, on a state in which the two part: here, one changed after the frame was drawn.
#include "common/friends.h"
#include "common/items.h"
#include "fuzz/drawn_rules.h"
#include "fuzz/panel_visit.h"
#include "fuzz/targets.h"
#include "ui/inventory_tabs.h"
#include "ui/ui_sprites.h"
#include "world/picking.h"

#include <gtest/gtest.h>

namespace
{

constexpr Point ON_ITEM_PANEL{600, 250};

class DrawnRules : public testing::Test
{
protected:
    void SetUp() override
    {
        // The client draws with threads of its own, which a forked child would lack.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        SkipRasterising();
        client.Reset();
        client.EnterWorld();
        client.RunFrames();
        WatchDrawnParts();
    }

    void ListFriends(int count)
    {
        for (int entry = 0; entry < count; ++entry)
            g_aFriend[entry] = {.online = true, .level = 10, .name = FixedText<17>("Friend")};
        g_nFriends = count;
        g_bFriendListMode = true;
    }

    FuzzClient client;
};

TEST_F(DrawnRules, APressReachesThePanelDrawnWhereItLands)
{
    OpenPanel(CnltItem);
    OpenPanel(CnltEQ);
    client.RunFrames();
    CheckPressesReachWhatIsDrawn();

    // Moved after the frame: drawn where no press finds it, and found where it is not drawn.
    g_aPanelState[CnltEQ].m_iX -= 300;
    EXPECT_DEATH(CheckPressesReachWhatIsDrawn(), "SUMMARY: rule broken: drawn is pressed: at .*CnltEQ");
}

TEST_F(DrawnRules, APressOnARowReachesTheRowDrawnThere)
{
    ListFriends(9);
    OpenPanel(CnltPartyInfo);
    client.RunFrames();
    CheckPressesReachEntries(CnltPartyInfo);

    // Scrolled after the frame: every row that was drawn is taken for the one below it.
    g_aPanelState[CnltPartyInfo].ScrollToRow(1);
    EXPECT_DEATH(CheckPressesReachEntries(CnltPartyInfo),
                 "drawn is pressed: at .* CnltPartyInfo drew entry 0, and a press there reaches entry 1");
}

// A friend who is offline and has no name is listed as a blank row: a press there selects that friend, which is no
// row taken where none is listed.
TEST_F(DrawnRules, ABlankRowThatIsListedMayBePressed)
{
    ListFriends(3);
    g_aFriend[2] = {.online = false};
    OpenPanel(CnltPartyInfo);
    client.RunFrames();
    CheckPressesReachEntries(CnltPartyInfo);
}

// An item whose icon the data lacks shows only its count, in the corner of its cell: the rest of the cell, the bag's
// centre among it, still names that item, and no cell is taken where none is drawn.
TEST_F(DrawnRules, AnItemWithoutAPictureIsReachedInItsCell)
{
    for (int slot = 0; slot < 8; ++slot)
        g_aInventory[slot] = {.itemId = 1, .icon = 1, .type = ITEM_TYPE_CONSUMABLE_FIRST, .count = 2};
    g_aInventory[7].icon = ITEM_ICON_COUNT;
    BuildInventoryTabLists();
    OpenPanel(CnltItem);
    client.RunFrames();
    CheckPressesReachEntries(CnltItem);
}

TEST_F(DrawnRules, TheHoverAndTheCursorNameWhatIsDrawnUnderTheCursor)
{
    OpenPanel(CnltItem);
    MoveMouseTo(ON_ITEM_PANEL);
    client.RunFrames();
    CheckHoverUnderCursor();

    g_iHoverPanel = CnltNone; // as if it had not been looked up
    EXPECT_DEATH(
        CheckHoverUnderCursor(),
        "rule broken: hover is under the cursor: at \\(600, 250\\) the frame drew CnltItem.* under the cursor, "
        "and the world is hovered");

    g_iHoverPanel = CnltItem;
    g_iPickKind = PICK_MONSTER;
    EXPECT_DEATH(CheckHoverUnderCursor(), "the cursor names a thing in the world beneath it");
}

} // namespace
