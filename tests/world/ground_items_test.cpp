/*
 * Checks the records of items on the ground, from the fall of a dropped item to the reuse of its
 * slot. The tests add items beside the own character and call UpdateGroundItems once per frame,
 * without running the rest of the world.
 */
#include "net/requests.h"
#include "render/draw_lists.h"
#include "support/client_test.h"
#include "world/actors/actor.h"
#include "world/ground_items.h"
#include "world/picking.h"

namespace
{

class GroundItems : public WorldTest
{
protected:
    // Looks the item up after adding it, so an item that was refused comes back as null.
    static const GroundItem* Add(int id, bool dropped = false, u16 icon = sample::APPLE)
    {
        AddGroundItem(id, {OwnActor()->m_vPos.x + 6, OwnActor()->m_vPos.y}, dropped, {.icon = icon});
        return GroundItemAt(FindGroundItemSlot(id));
    }
};

TEST_F(GroundItems, ADroppedItemRisesAndLandsOnTheGroundInItsSixteenthFrame)
{
    const GroundItem& item = *Add(7, true);
    UpdateGroundItems();
    EXPECT_NEAR(item.m_vPos.z - item.m_fGroundZ, 4, 0.001f);

    // The first update is done above, so this loop makes 16 in all. The item must still be falling
    // before each of them and rest exactly on the ground after the last.
    for (int frame = 2; frame <= 16; ++frame)
    {
        EXPECT_TRUE(item.m_bFalling);
        UpdateGroundItems();
    }
    EXPECT_FALSE(item.m_bFalling);
    EXPECT_EQ(item.m_vPos.z, item.m_fGroundZ);
}

TEST_F(GroundItems, AnItemBlinksAtOnceAndThenEveryFourSeconds)
{
    const GroundItem& item = *Add(7);
    std::vector<int> highlighted;
    for (int frame = 1; frame <= 300; ++frame)
    {
        UpdateGroundItems();
        if (item.m_aQuad[0].colour != OPAQUE_WHITE)
            highlighted.push_back(frame);
    }
    // The blink returns at frame 240, four seconds at 60 frames a second. The first blink has four
    // frames, the later one five.
    EXPECT_EQ(highlighted, (std::vector{1, 2, 3, 4, 240, 241, 242, 243, 244}));
}

TEST_F(GroundItems, AnIdKeepsOneRecordAndWhatHasNoRoomIsSkipped)
{
    // Id 500 is refused even with the table empty, while 499 is accepted. Adding 499 twice gives
    // the same record, so with ids 0 to 197 there are 199 items and no room for 300.
    EXPECT_EQ(Add(500), nullptr);
    EXPECT_EQ(Add(499), Add(499));
    for (int id = 0; id < 198; ++id)
        ASSERT_NE(Add(id), nullptr);
    EXPECT_EQ(Add(300), nullptr);

    // Removing 499 frees slot 1 for id 300. Removing 65535, which was not added, must change
    // nothing, so the count is 199 again.
    RemoveGroundItem(499);
    RemoveGroundItem(65535);
    Add(300);
    EXPECT_EQ(FindGroundItemSlot(300), 1);
    EXPECT_EQ(FindGroundItemSlot(499), NO_SLOT);
    UpdateGroundItems();
    EXPECT_EQ(g_aGroundItemDrawList.Count(), 199);
}

TEST_F(GroundItems, APickUpsMarkerGoesWithItsItemAndNeverStandsOverTheNextInItsSlot)
{
    Add(7);
    const int slot = FindGroundItemSlot(7);
    Add(8);
    g_iActionTargetSlot = slot;
    g_iActionTargetKind = PICK_GROUND_ITEM;

    // Removing another item leaves the target alone. Removing the target's own item must reset it,
    // because item 9 gets the same slot and would inherit the marker.
    RemoveGroundItem(8);
    EXPECT_EQ(g_iActionTargetSlot, slot);
    RemoveGroundItem(7);
    Add(9);
    ASSERT_EQ(FindGroundItemSlot(9), slot);
    EXPECT_EQ(g_iActionTargetSlot, -1);
}

TEST_F(GroundItems, AnIconBeyondTheTextureShowsNothing)
{
    const GroundItem& item = *Add(7, false, 1050);
    UpdateGroundItems();
    // The top byte of the colour is alpha, so the item is there but invisible.
    EXPECT_EQ(item.m_aQuad[0].colour >> 24, 0u);
}

} // namespace
