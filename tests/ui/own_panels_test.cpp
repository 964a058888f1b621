// The inventory, equipment, description, character and skill panels, and the HUD around them.
#include "app/input/text_input.h"
#include "common/own_values.h"
#include "common/skills.h"
#include "interface_test.h"
#include "render/render_device.h"
#include "ui/hud.h"
#include "ui/item_description.h"
#include "ui/raise_costs.h"
#include "ui/short_cuts.h"
#include "ui/targeting.h"
#include "world/actors/actor.h"

namespace
{

using namespace sample;
using OwnPanels = InterfaceTest;

// The sword in slot 0 belongs to another tab, so the open tab lists only the apples of slots 1 to
// 29, and an entry's index is one less than its slot. Scrolled to the end, cell 13 shows entry 28,
// which is slot 29, the one used. Cell 14 lies past the last apple and sends nothing.
TEST_F(OwnPanels, TheInventoryUsesTheSlotThatTheScrolledTabShows)
{
    std::vector<Stack> rows(30, {APPLE, 1});
    rows[0] = {SWORD, 1};
    Receive(Inventory(rows));
    OpenPanel(CnltItem);
    MoveMouse(BagCell(0));
    Wheel(-9);
    DoubleClick(BagCell(13));
    DoubleClick(BagCell(14));
    EXPECT_EQ(SentRequests(), (Requests{{USE_ITEM, 29}}));
}

TEST_F(OwnPanels, ARightPressAsksForTheDescriptionOfTheEntryUnderIt)
{
    // The bank's slot 0 is empty and slot 1 holds ore, and the shop has two rows, so both have a
    // filled and an empty place to press.
    Receive(Join({BankContents({{}, {ORE, 7}}), BuyList({{APPLE, 1}, {TEA, 1}})}));
    const struct
    {
        PanelId panel;
        Point at;
        int slot; // -1: nothing is asked
    } CASES[] = {
        {CnltItem, {106, 39}, 8}, {CnltItem, {105, 40}, -1},   {CnltItem, {150, 50}, -1},
        {CnltEQ, {181, 98}, 9},   {CnltEQ, {160, 30}, -1},     {CnltBank, {20, 23}, 1},
        {CnltBank, {20, 55}, -1}, {CnltBuyMenu, {223, 79}, 1}, {CnltBuyMenu, {100, 90}, -1},
    };
    for (const auto& [panel, at, slot] : CASES)
    {
        OpenPanel(panel);
        RightClick(In(panel, at));
        // SentRequests returns what went out since its last call, so each case is judged by its
        // own press alone.
        EXPECT_EQ(SentRequests(), slot < 0 ? Requests{} : (Requests{{DESCRIBE_ITEM, panel, slot, 0}})) << panel;
    }
}

// The table of goods still holds the rows of an earlier, longer list.
TEST_F(OwnPanels, OnlyRowsOfTheCurrentShopListAreDescribed)
{
    constexpr int SELLER = 20;
    // Rows are 32 pixels apart: row 1 is pressed at y = 65 and row 3 at y = 129.
    const auto rowAt = [](PanelId panel, int row) { return In(panel, {100, 33 + 32 * row}); };
    for (const PanelId panel : {CnltBuyPersonalSell, CnltBuyMenu})
    {
        const auto list = [&](std::vector<Stack> goods)
        { return panel == CnltBuyMenu ? BuyList(goods) : StallList(SELLER, goods); };
        Receive(list({{APPLE, 1}, {TEA, 2}, {RING, 1}, {HERB, 4}}));
        Receive(list({{APPLE, 1}, {TEA, 2}}));
        OpenPanel(panel);
        // Rows 3 and 2 belong to the earlier list alone, and row 2 is the first past the end of
        // the current one. Row 1 comes last to show that a right press still works.
        RightClick(rowAt(panel, 3));
        RightClick(rowAt(panel, 2));
        RightClick(rowAt(panel, 1));
        const Request asked =
            panel == CnltBuyMenu ? Request{DESCRIBE_ITEM, panel, 1, 0} : Request{STALL_DESCRIBE, SELLER, 1, 0};
        EXPECT_EQ(SentRequests(), Requests{asked}) << panel;
        ClosePanel(panel);
    }
}

// A row of another player's shop that shows no goods (never filled, or at a price that no player can set) is an empty
// row to the player: a right press on it asks about nothing.
TEST_F(OwnPanels, RowsOfAPlayersShopThatShowNoGoodsAreNotDescribed)
{
    constexpr int SELLER = 20;
    // Byte offsets of the first row's item and price in the stall message. Writing there spoils
    // row 0 and leaves row 1 as it was.
    constexpr int FIRST_ITEM = 12;
    constexpr int FIRST_PRICE = 20;
    const auto rowAt = [](int row) { return In(CnltBuyPersonalSell, {100, 33 + 32 * row}); };
    for (const auto& firstRow : {StallList(SELLER, {{APPLE, 3}, {TEA, 2}}).U32(FIRST_PRICE, 100'000'000),
                                 StallList(SELLER, {{APPLE, 3}, {TEA, 2}}).U32(FIRST_PRICE, 0),
                                 StallList(SELLER, {{APPLE, 3}, {TEA, 2}}).U16(FIRST_ITEM, 0)})
    {
        Receive(firstRow);
        RightClick(rowAt(0));
        RightClick(rowAt(1));
        EXPECT_EQ(SentRequests(), (Requests{{STALL_DESCRIBE, SELLER, 1, 0}}));
    }
}

TEST_F(OwnPanels, ADescriptionStaysUntilTheNextRightPress)
{
    OpenPanel(CnltSkill);
    // The list is not scrolled here, so the row on screen and the skill's index are the same
    // number.
    RightClick(SkillRowAt(HEAL, 100));
    RunFrames();
    EXPECT_TRUE(IsPanelOpen(CnltItemDesc));
    // The skill's description need only occur somewhere in the shown text, which may hold more
    // than that.
    EXPECT_NE(g_ItemDescText.View().find(SKILLS[HEAL].description), std::string_view::npos);

    RightClick({600, 100});
    RunFrames();
    EXPECT_FALSE(IsPanelOpen(CnltItemDesc));
}

TEST_F(OwnPanels, OnlyWhatThePointsPayForCanBeRaised)
{
    // Stat 1 at base 50 costs 6, exactly the points there are, while stat 2 at 51 already costs
    // more. Stat 3 has the same base as stat 4, which costs 2, so it is its total of 99 that bars
    // it. A cost of 0 marks a stat that cannot be raised.
    g_iStatPoints = 6;
    g_iStat1Base = g_iStat1Total = 50;
    g_iStat2Base = g_iStat2Total = 51;
    g_iStat3Base = g_iStat4Base = g_iStat4Total = 1;
    g_iStat3Total = 99;
    // Three points pay for the next level of row 1 but not of row 0, and row 2 is already at its
    // highest level.
    g_iSkillPoints = 3;
    g_aSkill[0] = {.skillId = 46, .level = 10, .maxLevel = 20};
    g_aSkill[1] = {.skillId = 42, .level = 9, .maxLevel = 20};
    g_aSkill[2] = {.skillId = 55, .level = 4, .maxLevel = 4};
    // The values above are written straight into the globals, so the costs must be worked out
    // again before they are read or clicked on.
    UpdateRaiseableStats();
    EXPECT_EQ((std::array{g_wStat1RaiseCost, g_wStat2RaiseCost, g_wStat3RaiseCost, g_wStat4RaiseCost}),
              (std::array<u16, 4>{6, 0, 0, 2}));

    OpenPanel(CnltState);
    for (int stat = 0; stat < 4; ++stat)
        Click(In(CnltState, {70, 45 + 20 * stat}));
    OpenPanel(CnltSkill);
    for (int row = 0; row < 3; ++row)
        Click(SkillRowAt(row, 215));
    // The request numbers stats from 1 but skills by their row from 0. Stats 1 and 4 are both
    // asked for although 6 + 2 exceeds the 6 points: a press is measured against the points as
    // they stand and takes none off.
    EXPECT_EQ(SentRequests(), (Requests{{RAISE_STAT, 1}, {RAISE_STAT, 4}, {RAISE_SKILL, 1}}));

    // A point is spent once for a double click.
    DoubleClick(SkillRowAt(1, 215));
    OpenPanel(CnltState);
    DoubleClick(In(CnltState, {70, 45}));
    EXPECT_EQ(SentRequests(), (Requests{{RAISE_SKILL, 1}, {RAISE_STAT, 1}}));
}

TEST_F(OwnPanels, ADoubleClickOnItsIconStartsASkillThatMayTargetAnItem)
{
    Open({CnltItem, CnltSkill});
    // SkillRowAt counts from the top of what is shown, so this scroll puts the skill in visible
    // row 6.
    g_aPanelState[CnltSkill].ScrollToRow(APPRAISE - 6);
    DoubleClick(SkillRowAt(6, 30));
    RunFrames();
    Click(BagTab(1));
    Click(BagCell(2));
    EXPECT_EQ(SentRequests(), Requests{SkillUse(6, 8, APPRAISE, 0)});
    EXPECT_FALSE(g_bTargeting);
}

// The aim is held up while the own character casts or uses a skill, and the bag's click goes out only after.
TEST_F(OwnPanels, ASkillThatTargetsAnItemWaitsForTheCastToEnd)
{
    OpenPanel(CnltItem);
    for (const Bytes& busy :
         {BeginsCast(OWN_ID, PICK_SELF, OWN_ID, {}, 0, 0, 500), SkillResult(OWN_ID, SKILLS[HEAL].id, 1, {}, 0, {})})
    {
        BeginSkillUse(APPRAISE, 1);
        Receive(busy);
        RunFrames();
        Click(BagCell(2));
        EXPECT_EQ(SentRequests(), Requests{}) << busy.U32At(0);
        // If the aim were lost, the second click could not show that it waited, so the test stops
        // here.
        ASSERT_TRUE(g_bTargeting);

        // Brings the character back to rest. No new aim is begun, so the next request comes from
        // the one that was held.
        Receive(PairMessage(238, OWN_ID, 0));
        OwnActor()->m_iAction = ACTION_STAND;
        Click(BagCell(2));
        EXPECT_EQ(SentRequests(), Requests{SkillUse(6, 8, APPRAISE, 0)});
    }
}

TEST_F(OwnPanels, ASkillOfALevelOutside1To20IsNeitherUsedNorMovedNorDescribed)
{
    Open({CnltSkill, CnltShortCut});
    // Bound while the skill's level is still valid, so that F1 has a filled row to refuse later.
    AssignShortCutSlot(0, SHORT_CUT_SKILL, HEAL);
    for (const int level : {0, 21})
    {
        SCOPED_TRACE(level);
        g_aSkill[HEAL].level = static_cast<u8>(level);
        Drag(SkillRowAt(HEAL, 30), ShortCutCell(1));
        EXPECT_EQ(g_aShortCut[1].m_iClass, SHORT_CUT_EMPTY);
        RightClick(SkillRowAt(HEAL, 100));
        RunFrames();
        EXPECT_FALSE(IsPanelOpen(CnltItemDesc));
        DoubleClick(SkillRowAt(HEAL, 100));
        EXPECT_FALSE(g_bTargeting);
        Press(Key::F1);
        EXPECT_FALSE(g_bTargeting);
    }
    EXPECT_EQ(SentRequests(), Requests{});
}

TEST_F(OwnPanels, AStatusBitLightsItsOwnPlace)
{
    const auto iconsAlone = []
    {
        // A plain background makes the two pictures differ only where an icon appears or goes.
        g_pDevice->Clear(0xFF404040);
        DrawStatusEffectIcons();
        return Picture();
    };
    const std::vector<u32> before = iconsAlone();
    Receive(HasStatus(OWN_ID, 0x8001, 0));
    const std::vector<u32> after = iconsAlone();
    for (int bit = 0; bit < 16; ++bit)
    {
        const int centre = 15 * PICTURE_WIDTH + 15 + 27 * bit;
        EXPECT_EQ(before[centre] != after[centre], bit == 0 || bit == 15) << bit;
    }
}

// The longest title that a character may have can be edited whole, and is sent back unchanged.
class LongTitle : public ClientTest
{
protected:
    static constexpr std::string_view TITLE = "Keeper of Keys!";

    void SetUp() override
    {
        // Set before the world is entered, because the client learns the title from the server's
        // character.
        server.characters[0].Text(16, TITLE);
        GoToWorld();
    }
};

TEST_F(LongTitle, CanBeEditedWhole)
{
    // Keeps the title exactly as long as the field's capacity, 15 characters. A shorter one would
    // not reach the limit under test.
    static_assert(TITLE.size() == decltype(Actor::m_szTitle)::CAPACITY);
    OpenPanel(CnltState);
    Click(g_aPanelState[CnltState].Origin() + Point{50, 145});
    EXPECT_EQ(GetTextInput(TEXT_INPUT_STATE_FIELD), TITLE);
    Press(Key::Enter);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // The title starts at byte 12 of the message.
    EXPECT_EQ(std::string(sent[0].begin() + 12, sent[0].begin() + 12 + TITLE.size()), TITLE);
}

} // namespace
