/*
 * Sends the messages that fill the client's tables (skills, items, shops, trade, party, guild and
 * friends) and reads the tables and the panels that show them. The builders make well-formed
 * lists, and the U8, U16 and U32 calls chained to them overwrite single fields at byte offsets to
 * reach rows, counts and zones beyond the usual. Several messages often share a batch, so their
 * order is part of a test: a later one must replace, leave alone or be ignored beside what an
 * earlier one set.
 */
#include "app/flow/flow.h"
#include "common/friends.h"
#include "common/guild.h"
#include "common/npc_event.h"
#include "common/own_values.h"
#include "common/party.h"
#include "common/shop.h"
#include "common/skills.h"
#include "common/trade.h"
#include "sample/server/visit.h"
#include "support/client_test.h"
#include "ui/item_description.h"
#include "ui/panel_manager.h"
#include "ui/ui_sprites.h"
#include "world/actors/actor.h"
#include "world/zone/zone.h"

using namespace sample;

namespace
{

using ListMessages = WorldTest;

TEST_F(ListMessages, ValuesBeyondTheirLimitAreIgnored)
{
    // Each greatest accepted value is followed by the first one beyond it, so a limit that is off
    // by one either way shows. For the level, 0 is ignored as well.
    Receive(Join({Money(99'999'999), Money(100'000'000), ValueMessage(250, 49'999'999), ValueMessage(250, 50'000'000),
                  PairMessage(248, OWN_ID, 200), PairMessage(248, OWN_ID, 201), PairMessage(248, OWN_ID, 0)}));
    EXPECT_EQ(g_iMoney, 99'999'999);
    EXPECT_EQ(OwnActor()->m_iExpNext, 49'999'999);
    EXPECT_EQ(OwnActor()->m_iLevel, 200);
}

TEST_F(ListMessages, TheSkillListKeepsItsGapsAndTheChosenLevelsThatFit)
{
    g_aiSkillLevel = {3, 3, 0, 7, 3};
    const Skill choice{46, LEVEL_CHOICE};
    Receive(SkillList({choice, {128}, choice, choice, {20}, {0}}, 5));
    EXPECT_EQ(g_nSkills, 6);
    EXPECT_TRUE(g_aSkill[1].IsEmpty());
    // Row 0 offers a choice and its 3 fits, so it stays. The gap in row 1 is left alone. The 0 and
    // the 7 do not fit and become 5, and so does the 3 in row 4, whose skill offers no choice.
    EXPECT_EQ(g_aiSkillLevel, (std::array<int, SKILL_ROWS>{3, 3, 5, 5, 5}));

    Receive(Join({ValueMessage(247, 9), ValueMessage(247, 9)}));
    EXPECT_EQ((std::array{g_nSkills, g_nSkillCapacity, g_nSkillCapacityUsed}), (std::array{5, 9, 4}));

    Receive(SkillList(std::vector(9, choice), 21));
    EXPECT_EQ(g_nSkillCapacityUsed, 0);
    // Nine rows scroll by 1, as eight are in view.
    EXPECT_EQ(g_aPanelState[CnltSkill].m_iRange, 1);
}

TEST_F(ListMessages, ItemListsChangeOnlyTheRowsThatTheyName)
{
    Receive(Join({Inventory({{HERB, 4}, {ORE, 5}}), Inventory({{GEM, 0}})}));
    // A row is empty by its count of 0, while its item id stays behind. An id alone therefore does
    // not tell that a row holds something.
    EXPECT_TRUE(g_aInventory[0].IsEmpty());
    EXPECT_EQ(g_aInventory[0].itemId, HERB);
    EXPECT_EQ(g_aInventory[1].count, 5);

    // Records are 12 bytes long from offset 8 and begin with their row. The first is moved to row
    // 49, the last one, and the fourth to row 50, which does not exist. With the ore's count at 0,
    // two items remain.
    Receive(BankContents({{HERB, 1}, {ORE, 0}, {GEM, 1}, {TEA, 1}}).U16(8, 49).U16(8 + 3 * 12, 50));
    ASSERT_EQ(g_nBankItems, 2);
    // The index runs in the order of the rows, not of the list: the gem in row 2 comes before the
    // herb in row 49.
    EXPECT_EQ(g_aiBankIndex[0], 2);
    EXPECT_EQ(g_aiBankIndex[1], 49);

    // Message 267 sets the count of arrows in the off hand. An amulet worn there keeps its 1.
    for (const auto& [item, count] : {std::pair{AMULET, 1}, {ARROWS, 77}})
    {
        Receive(Join({Equipment({{item, 1}}).U16(8, EQUIP_OFF_HAND), ValueMessage(267, 77)}));
        EXPECT_EQ(g_aEquipment[EQUIP_OFF_HAND].count, count);
    }
}

TEST_F(ListMessages, OpeningTheBankAsksForItsContentsInTheNextFrame)
{
    Receive(Message(270));
    EXPECT_TRUE(IsPanelOpen(CnltBank) && IsPanelOpen(CnltItem));
    // Two frames run although one would do, so that a request repeated in each frame would show as
    // a second message.
    RunFrames(2);
    EXPECT_EQ(Sent(), std::vector<Bytes>{ValueMessage(REQUEST, BANK_LIST)});
}

TEST_F(ListMessages, LongTextsAreCutBetweenCharacters)
{
    Receive(Join({Prompt(std::string(510, 'a') + "茶", 1, 2), CombineReport(HERB, std::string(2040, 'b'))}));
    // The character behind the 510 letters takes three bytes in UTF-8. Where it no longer fits
    // whole, none of its bytes is kept.
    EXPECT_EQ(g_szAskGuildNameText.View(), std::string(510, 'a'));
    // The item's description follows the report and is cut to what room is left: 2040 + 7 = 2047
    // bytes.
    EXPECT_EQ(g_szCompositeReport.View(), std::string(2040, 'b') + "It smel");

    Receive(sample::ItemDescription(HERB, "Herb\n"));
    EXPECT_EQ(g_ItemDescText.View(), "Herb\nIt smells of summer.");
    RunFrames();
    EXPECT_TRUE(IsPanelOpen(CnltCompositeReport));
}

TEST_F(ListMessages, AShopListReplacesTheOneBeforeIt)
{
    Receive(Join({Message(290), BuyList(std::vector<Stack>(70, {HERB, 1})), Money(5)}));
    // Rows beyond 64 are dropped, but the message is still read to its end, or the money behind it
    // would not arrive. With eight rows in view, 64 scroll by 56.
    EXPECT_EQ(g_nShopRows, 64);
    EXPECT_EQ(g_iMoney, 5);
    EXPECT_EQ(g_aPanelState[CnltBuyMenu].m_iRange, 56);
    EXPECT_FALSE(IsPanelOpen(CnltStore));

    // Set by hand to show that a new list clears the total left from the one before it.
    g_iShopTotal = 1;
    Receive(StallList(22, {{GEM, 2}}));
    EXPECT_EQ((std::array<int, 4>{g_nShopRows, g_iShopSellerId, g_iShopTotal, g_aShopRow[0].m_iSellPrice}),
              (std::array{1, 22, 0, 450}));
    EXPECT_TRUE(IsPanelOpen(CnltBuyPersonalSell) && !IsPanelOpen(CnltBuyMenu));
}

TEST_F(ListMessages, ATradeWorksOnTheInventoryOfItsStart)
{
    Receive(Join({Inventory({{HERB, 4}, {ORE, 5}}), Invites(TO_TRADE, "SixteenLetters16")}));
    EXPECT_EQ(g_szTradeInviter.View(), "SixteenLetters16");

    // The inventory changes after the trade has begun, in the same batch. The trade has its own
    // copy and still shows the herb.
    Receive(Join({Message(323), Inventory({{GEM, 1}})}));
    EXPECT_EQ(g_aTradeInventory[0].itemId, HERB);
    EXPECT_EQ(g_awTradeInventorySlot[29], 29);
    EXPECT_TRUE(IsPanelOpen(CnltTradeRight) && !IsPanelOpen(CnltInviteTrade));

    Receive(Message(324));
    EXPECT_EQ(g_iTradeState, TRADE_NONE);
    EXPECT_FALSE(IsPanelOpen(CnltTradeLeft));
}

TEST_F(ListMessages, OnlyPartyMembersOnlineInThisZoneAreOnTheMinimap)
{
    const std::vector<Figure> others{{.id = 20, .at = {10, 30}}, {.id = 21, .dead = true}, {.id = 22}};
    Receive(PlayerAppears(others[0]));
    // The party's records are 28 bytes long from offset 32, with the own character as record 0.
    // This puts member 3 in another zone, while member 2 is dead, so member 1 alone is left to be
    // shown.
    Receive(PartyList(server.characters[0], others, g_iZone, 0).U16(32 + 3 * 28 + 22, g_iZone + 1));
    const auto& points = g_Party.mapPoints;
    EXPECT_TRUE(points[1].shown && !points[2].shown && !points[3].shown);
    // Rows count upwards on the map but downwards on the picture, so row 30 is drawn at the number
    // of rows less 30.
    EXPECT_FLOAT_EQ(points[1].y, static_cast<float>(g_nBlockRows - 30) * g_fMiniMapCellScale + g_fMiniMapTop);
    EXPECT_TRUE(FindActor(20)->m_bMarkedByMe);

    // The update has 12 bytes for each of the twelve members after its first 4, so member 2 starts
    // at 4 + 2 * 12 = 28. The bytes of member 1 are zero, which takes it off the map.
    Receive(Message(314, 148).U8(28, 1).U8(29, 1).U16(32, g_iZone).U16(36, 40));
    EXPECT_TRUE(!points[1].shown && points[2].shown);
    EXPECT_FLOAT_EQ(points[2].x, 40 * g_fMiniMapCellScale + g_fMiniMapLeft);

    g_iSelectedPartyMember = 1;
    // A party message of zeros means no party, and the selection has to go with it, or it would
    // point at a member who is no longer there.
    Receive(Message(310, 368));
    EXPECT_FALSE(g_Party.inParty || points[2].shown);
    EXPECT_EQ(g_iSelectedPartyMember, -1);
}

// Through a portal the minimap shows the party as the same list shows it when it comes again in the new zone: the
// member left behind is gone from it, the one who waits there is on it, each where the new map puts them.
TEST_F(ListMessages, AfterAMapChangeTheMinimapShowsThePartyOfTheNewZone)
{
    const auto miniMap = []
    {
        const std::vector<u32> picture = Picture();
        const Rect area = g_pMiniMapSprite->Covered();
        std::vector<u32> pixels;
        // Both loops include their end, since the covered area names its last row and column.
        for (int y = area.top; y <= area.bottom; ++y)
            for (int x = area.left; x <= area.right; ++x)
                pixels.push_back(picture[y * PICTURE_WIDTH + x]);
        return pixels;
    };
    const std::vector<Figure> others{{.id = 20, .name = "Ann", .at = {200, 100}},
                                     {.id = 21, .name = "Bo", .at = {500, 480}}};
    // The second of the others, record 2, is already in the zone to which the portal leads.
    const Bytes party = PartyList(server.characters[0], others, g_iZone, 0).U16(32 + 2 * 28 + 22, ZoneNumber(1));
    Receive(party);
    Receive(ChangeMap(ZoneNumber(1)));
    ASSERT_GT(RunUntilScreen(SCREEN_IN_WORLD), 0);
    // The picture is taken once the fade has gone, as it would otherwise alter the pixels that are
    // compared.
    RunUntil([] { return g_iFadeLevel == 0; });
    const std::vector<u32> shown = miniMap();
    SavePicture("party-after-map-change");

    // The same list received in the new zone serves as the measure, so no place on the minimap has
    // to be written into the test.
    Receive(party);
    RunFrames();
    EXPECT_EQ(shown, miniMap());
}

TEST_F(ListMessages, MemberCountsAreHeldToTheirTablesAndScrollToTheirEnds)
{
    // With the friends shown, the party's scroll bar is fitted when the party is shown.
    g_bFriendListMode = true;
    // The counts of 200 and 9000 lie far beyond the 12 and 30 places of the two tables.
    Receive(Join({Message(310, 368).U8(4, 200), Message(314, 148), Message(335, 632).U16(4, 9000)}));
    EXPECT_EQ(g_Party.memberCount, 12);
    EXPECT_EQ(g_Guild.memberCount, 30);
    EXPECT_FLOAT_EQ(g_aPanelState[CnltGuildInfo].m_fRatio, 15.0f / 219);

    Receive(FriendList(std::vector<Figure>(60)));
    EXPECT_EQ(g_nFriends, 50);
    // Seven rows are in view: 50 friends scroll by 43, and further down the 12 party members
    // scroll by 5.
    EXPECT_EQ(g_aPanelState[CnltPartyInfo].m_iRange, 43);

    Receive(Message(313));
    EXPECT_EQ(g_aPanelState[CnltPartyInfo].m_iRange, 5);
    EXPECT_FLOAT_EQ(g_aPanelState[CnltPartyInfo].m_fRatio, 5.0f / 86);
}

TEST_F(ListMessages, AFriendListMayComeInParts)
{
    // The first part comes twice and must count once. Its rows go to places 0 and 1, and the last
    // part names place 2 at offset 8, so there are three friends and not five.
    const Bytes firstPart = FriendList({{.name = "Ann"}, {.name = "Bo"}}).U16(6, 1);
    Receive(Join({firstPart, firstPart, FriendList({{.name = "Cy"}}).U8(8, 2)}));
    EXPECT_EQ(g_nFriends, 3);
    EXPECT_EQ(g_aFriend[2].name.View(), "Cy");
    Receive(FriendList({}));
    EXPECT_EQ(g_nFriends, 0);
}

} // namespace
