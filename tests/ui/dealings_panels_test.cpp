// The panels of shops, trade, bank, combining, company and dialogs, worked with the mouse.
#include "app/flow/flow.h"
#include "app/input/text_input.h"
#include "app/tables/tables.h"
#include "common/friends.h"
#include "common/guild.h"
#include "common/message_text.h"
#include "common/npc_event.h"
#include "common/party.h"
#include "common/shop.h"
#include "common/trade.h"
#include "net/connection.h"
#include "platform/clock.h"
#include "render/text_colours.h"
#include "sample/content/npc_texts.h"
#include "support/client_test.h"
#include "support/png.h"
#include "ui/chat.h"
#include "ui/layouts.h"
#include "ui/panel_table.h"
#include "ui/panels/player_info.h"
#include "ui/short_cuts.h"
#include "world/actors/actor.h"
#include "world/zone/zone.h"

#include <climits>
#include <deque>
#include <functional>

using namespace sample;

namespace
{

constexpr int NPC = 10;
constexpr int PLAYER = 20;
constexpr int MONSTER = 30;

constexpr std::string_view NAMES[] = {"Ann", "Bryn", "Cato", "Dara", "小明", "Fenn", "Gwen", "ThirteenBytes"};

// Every fourth is offline.
std::vector<Figure> People(int count)
{
    std::vector<Figure> people;
    for (int i = 0; i < count; ++i)
        people.push_back({.id = 100 + i, .name = NAMES[i % 8], .job = i % 7, .level = 7 * i + 1, .dead = i % 4 == 3});
    return people;
}

std::vector<Stack> Goods(int count)
{
    std::vector<Stack> goods;
    for (int i = 0; i < count; ++i)
        goods.push_back({ITEMS[i % ITEMS.size()].id, 3 + 5 * i});
    return goods;
}

class DealingsPanels : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        const Spot here{Truncate(OwnActor()->m_vPos.x), Truncate(OwnActor()->m_vPos.y)};
        Receive(
            Join({NpcAppears({.id = NPC, .at = here}),
                  PlayerAppears({.id = PLAYER, .name = "Bryn", .at = here, .job = 2, .look = {.helmet = 1}, .hp = 60}),
                  MonsterAppears({.id = MONSTER, .name = "Slime", .at = here, .model = GREEN_SLIME, .maxHp = 0}),
                  HasGuild(PLAYER, "Lanterns"), Inventory(Goods(30))}));
        g_iTalkNpcId = NPC;
    }

    Bytes Party(int others) const { return PartyList(server.characters[0], People(others), g_iZone, 1); }
    Bytes Guild(int others) const { return GuildList(server.characters[0], People(others), "Lanterns"); }

    static Point At(PanelId panel, Point offset) { return g_aPanelState[panel].Origin() + offset; }
    void ClickOn(PanelId panel, Point offset) { Click(At(panel, offset)); }

    static void Inspect(int id)
    {
        g_wInspectSlot = FindActorSlot(id);
        OpenPanel(CnltPlayerInfo);
    }

    static void CloseEverything()
    {
        while (!PanelStack().empty())
            ClosePanel(PanelStack().back());
    }

    // Alone, because several full panels together have more texts than the text cache holds.
    void DrawAloneInto(std::vector<u32>& sheet, PanelId panel, Point pos)
    {
        CloseEverything();
        OpenPanel(panel);
        g_aPanelState[CnltTradeLeft].m_iX = g_aPanelState[CnltTradeRight].m_iX = 520; // they are drawn as a pair
        g_aPanelState[panel].m_iX = g_aPanelState[panel].m_iY = 0;
        RunFrames(3);
        const std::vector<u32> picture = Picture();
        const Point size{g_aPanelDefaultRect[panel].width, g_aPanelDefaultRect[panel].height};
        for (int y = 0; y < size.y; ++y)
            std::copy_n(&picture[y * PICTURE_WIDTH], size.x, &sheet[(pos.y + y) * PICTURE_WIDTH + pos.x]);
    }

    static bool LastChatLineIs(int messageText)
    {
        return g_nChatLines > 0 && !MessageText(messageText).empty() &&
               ChatLineByAge(0).text.View() == MessageText(messageText);
    }

    // The kind of each request, followed by its word at offset 10 (at 12 for a menu choice) when it has one.
    std::vector<int> Asked()
    {
        std::vector<int> asked;
        for (const Bytes& request : Sent())
        {
            asked.push_back(request.U16At(4));
            if (request.size() > 8)
                asked.push_back(request.U16At(request.U16At(4) == NPC_CHOICE ? 12 : 10));
        }
        return asked;
    }
};

TEST_F(DealingsPanels, EveryButtonSendsItsRequest)
{
    struct Case
    {
        PanelId panel;
        Bytes messages;
        std::vector<Point> clicksBefore;
        Rect button;
        std::vector<int> asked;
        bool closes = false;
    };
    constexpr bool CLOSES = true;
    constexpr Point FIRST_ROW{100, 30};
    constexpr Point FRIEND_TAB{20, 50};
    constexpr Point THIRD_NAME{100, 76};
    constexpr Point THIRD_MEMBER{100, 100};
    constexpr Rect LIST_OK{157, 291, 197, 311};
    constexpr Rect LIST_CANCEL{199, 291, 239, 311};
    constexpr Rect ACCEPT{149, 128, 189, 148};
    constexpr Rect DIALOG{194, 128, 234, 148};
    constexpr Rect TRADE_STEP{152, 293, 192, 313};
    const Bytes party = Join({Party(3), FriendList(People(3)), Message(313)});
    const Bytes company = Join({Party(3), Guild(3)});
    const Bytes choices = NpcAsks(GUIDE_GREETS, {SAY_YES, 0, SAY_NO, SAY_NO + 1, SAY_GOODBYE});

    const Case cases[] = {
        {CnltStore, Message(290), {}, {102, 138, 146, 152}, {105, 1}, CLOSES},
        {CnltStore, Message(290), {}, {150, 135, 190, 152}, {105, 2}, CLOSES},
        {CnltStore, Message(290), {}, {194, 138, 237, 152}, {105, 5}, CLOSES},
        {CnltBuyMenu, BuyList(Goods(3)), {FIRST_ROW}, LIST_OK, {106, 3}, CLOSES},
        {CnltBuyMenu, BuyList(Goods(3)), {}, LIST_OK, {}, CLOSES},
        {CnltBuyMenu, BuyList(Goods(3)), {FIRST_ROW}, LIST_CANCEL, {}, CLOSES},
        {CnltSellMenu, SellList(Goods(3)), {FIRST_ROW}, LIST_OK, {107, 3}, CLOSES},
        {CnltSellMenu, SellList(Goods(3)), {FIRST_ROW}, {247, 3, 253, 9}, {}, CLOSES},
        {CnltBuyPersonalSell, StallList(PLAYER, Goods(3)), {FIRST_ROW}, LIST_OK, {149, 3}, CLOSES},
        {CnltTradeLeft, Message(323), {}, TRADE_STEP, {129, 0}},
        {CnltTradeLeft, Message(323), {{160, 300}}, TRADE_STEP, {}},
        {CnltTradeLeft, Join({Message(323), PartnerOffer({}, 5)}), {{160, 300}}, TRADE_STEP, {130}},
        {CnltTradeLeft, Join({Message(323), PartnerOffer({}, 5)}), {}, TRADE_STEP, {129, 0}},
        {CnltTradeLeft, Message(323), {}, {195, 293, 235, 313}, {128}, CLOSES},
        {CnltBank, Message(270), {}, {192, 292, 239, 312}, {131}},
        {CnltPersonalSell, {}, {}, {160, 294, 194, 308}, {146, 0}},
        {CnltPersonalSell, {}, {}, {202, 294, 236, 308}, {}, CLOSES},
        {CnltPersonalSell, {}, {{170, 300}}, {202, 294, 236, 308}, {147}, CLOSES},
        {CnltPersonalSell, {}, {{170, 300}}, {247, 3, 253, 9}, {147}, CLOSES},
        {CnltComposite, PairMessage(275, 4, 0), {}, LIST_OK, {123, 4}},
        {CnltComposite, PairMessage(275, 4, 0), {{170, 300}}, LIST_OK, {124, 4}, CLOSES},
        {CnltComposite, PairMessage(275, 4, 0), {}, LIST_CANCEL, {}, CLOSES},
        {CnltCompositeReport, CombineReport(GEM, ""), {}, DIALOG, {}, CLOSES},
        {CnltPlayerInfo, company, {}, {117, 133, 157, 153}, {100, 12}},
        {CnltPlayerInfo, company, {}, {159, 133, 199, 153}, {116, PLAYER}},
        {CnltPlayerInfo, company, {}, {201, 132, 241, 153}, {118, PLAYER}},
        {CnltPlayerInfo, company, {}, {201, 107, 241, 127}, {126, PLAYER}},
        {CnltPlayerInfo, company, {}, {247, 5, 253, 11}, {}, CLOSES},
        {CnltPartyInfo, party, {}, {216, 141, 229, 153}, {120}},
        {CnltPartyInfo, party, {}, {216, 111, 229, 123}, {121}},
        {CnltPartyInfo, party, {THIRD_NAME}, {204, 45, 244, 65}, {122, 2}},
        {CnltPartyInfo, party, {THIRD_NAME}, {204, 70, 244, 90}, {122, 0}},
        {CnltPartyInfo, party, {FRIEND_TAB}, {204, 20, 244, 40}, {137}},
        {CnltPartyInfo, party, {FRIEND_TAB}, {204, 70, 244, 90}, {}},
        {CnltPartyInfo, party, {FRIEND_TAB, THIRD_NAME}, {204, 70, 244, 90}, {138, 0}},
        {CnltGuildInfo, company, {THIRD_MEMBER}, {199, 62, 239, 82}, {140, 2}},
        {CnltGuildInfo, company, {}, {199, 87, 239, 107}, {141}},
        {CnltGuildInfo, company, {}, {199, 112, 239, 132}, {142}},
        {CnltGuildInfo, company, {}, {199, 237, 239, 257}, {143}, CLOSES},
        {CnltGuildInfo, company, {THIRD_MEMBER}, {199, 262, 239, 282}, {144, 2}},
        {CnltGuildInfo, company, {}, {199, 287, 239, 307}, {145}, CLOSES},
        {CnltGuildInfo, Guild(3).U16(6, 0), {}, {199, 287, 239, 307}, {}},
        {CnltGuildInfo, Message(335, 632), {}, {199, 237, 239, 257}, {}},
        {CnltInviteParty, Invites(TO_PARTY, "Bryn"), {}, ACCEPT, {117, 1}, CLOSES},
        {CnltInviteParty, Invites(TO_PARTY, "Bryn"), {}, DIALOG, {117, 0}, CLOSES},
        {CnltInviteGuild, Invites(TO_GUILD, "Bryn"), {}, ACCEPT, {119, 1}, CLOSES},
        {CnltInviteGuild, Invites(TO_GUILD, "Bryn"), {}, DIALOG, {119, 0}, CLOSES},
        {CnltInviteTrade, Invites(TO_TRADE, "Bryn"), {}, ACCEPT, {127, 1}, CLOSES},
        {CnltInviteTrade, Invites(TO_TRADE, "Bryn"), {}, DIALOG, {127, 0}, CLOSES},
        {CnltInvitePtBattle, Invites(TO_BATTLE, "Bryn"), {}, ACCEPT, {134, 1}, CLOSES},
        {CnltInvitePtBattle, Invites(TO_BATTLE, "Bryn"), {}, DIALOG, {134, 0}, CLOSES},
        {CnltEventMessage, NpcSays(GUIDE_GREETS), {}, DIALOG, {105, 0}, CLOSES},
        {CnltEventSelect, choices, {}, {23, 196, 233, 212}, {105, 0}, CLOSES},
        {CnltEventSelect, choices, {}, {23, 221, 233, 237}, {}},
        {CnltEventSelect, choices, {}, {23, 246, 233, 262}, {105, 2}, CLOSES},
        {CnltEventSelect, choices, {}, {23, 271, 233, 287}, {}},
        {CnltEventSelect, choices, {}, {23, 296, 233, 312}, {105, 4}, CLOSES},
        {CnltAskGuildName, Prompt("Well?", SAY_YES, SAY_NO), {}, {23, 221, 233, 237}, {105, 1}, CLOSES},
        {CnltAskGuildName, Prompt("Well?", SAY_YES, SAY_NO), {}, {23, 246, 233, 262}, {}},
        {CnltGameOption, Dies(OWN_ID), {}, {42, 17, 108, 28}, {133}, CLOSES},
        {CnltGameOption, Dies(OWN_ID, false), {}, {42, 17, 108, 28}, {}, CLOSES},
        {CnltGameOption, {}, {}, {141, 5, 147, 11}, {}, CLOSES},
    };

    // A double click asks once, as a single press does: its second press only completes the first.
    g_wInspectSlot = FindActorSlot(PLAYER);
    for (const bool twice : {false, true})
    {
        for (const Case& test : cases)
            for (const Point corner :
                 {Point{test.button.left, test.button.top}, {test.button.right, test.button.bottom}})
            {
                SCOPED_TRACE(testing::Message() << "case " << &test - cases << " at " << corner.x << ", " << corner.y
                                                << (twice ? ", double-clicked" : ""));
                CloseEverything();
                g_iSelectedFriend = -1;
                g_bOwnShop = OWN_SHOP_SETTING_UP;
                Receive(test.messages);
                OpenPanel(test.panel);
                for (const Point click : test.clicksBefore)
                    ClickOn(test.panel, click);
                Sent();

                if (twice)
                    DoubleClick(At(test.panel, corner));
                else
                    ClickOn(test.panel, corner);
                EXPECT_EQ(Asked(), test.asked);
                EXPECT_EQ(IsPanelOpen(test.panel), !test.closes);
            }
    }
}

TEST_F(DealingsPanels, QuantitiesStayWithinTheirLimitsAndTheTotalWithinItsOwn)
{
    constexpr Point ICON{30, 30}, MINUS{182, 37}, PLUS{217, 37};
    const u16& quantity = g_aShopRow[0].m_wQuantity;

    Receive(BuyList({{HERB, 1}}).U8(10, 10).U16(14, 980).U32(20, 99'999'999));
    ClickOn(CnltBuyMenu, ICON);
    EXPECT_EQ(quantity, 990);
    ClickOn(CnltBuyMenu, ICON);
    EXPECT_EQ(quantity, 999);
    EXPECT_EQ(g_iShopTotal, INT_MAX);

    Receive(SellList({{HERB, 6}}));
    for (const auto& [click, expected] : {std::pair{MINUS, 0}, {PLUS, 1}, {ICON, 6}, {PLUS, 6}, {MINUS, 5}})
    {
        ClickOn(CnltSellMenu, click);
        EXPECT_EQ(quantity, expected);
        EXPECT_EQ(g_iShopTotal, expected * 4);
    }

    Receive(StallList(PLAYER, {{HERB, 6}}).U32(20, 0));
    ClickOn(CnltBuyPersonalSell, PLUS);
    EXPECT_EQ(quantity, 0);
}

// A merchant's list of what the player may sell names each row by its place in the bag as the bag was when the list
// came. Once goods change places, or are used up, the rows no longer show what lies there: the list closes unsold, and
// the merchant is asked again.
TEST_F(DealingsPanels, ASellListClosesUnsoldWhenTheBagChangesUnderIt)
{
    constexpr Point FIRST_ICON{30, 30};
    constexpr Point LIST_OK{170, 300};
    std::vector<Stack> bag = Goods(30);

    Receive(SellList(bag));
    Receive(Inventory(bag));
    ASSERT_TRUE(IsPanelOpen(CnltSellMenu)) << "a bag sent again as it was changes nothing";

    std::swap(bag[0], bag[2]);
    Receive(Inventory(bag));
    EXPECT_FALSE(IsPanelOpen(CnltSellMenu));
    Sent();
    ClickOn(CnltSellMenu, FIRST_ICON);
    ClickOn(CnltSellMenu, LIST_OK);
    const auto sent = Sent();
    EXPECT_FALSE(std::ranges::any_of(sent, [](const Bytes& request) { return request.U16At(4) == SHOP_SELL; }))
        << "what now lies where the first row's goods were is not sold";

    Receive(SellList(bag));
    bag[1] = {};
    Receive(Inventory(bag));
    EXPECT_FALSE(IsPanelOpen(CnltSellMenu)) << "a row would still offer the goods that were used up";
}

// What stays where it was is still the goods that the list names: a potion drunk from a stack, or something picked up
// into an empty slot, leaves the list open with what the player chose in it.
TEST_F(DealingsPanels, ASellListStaysOpenWhileItsGoodsStayInTheirPlaces)
{
    constexpr Point FIRST_ICON{30, 30};
    constexpr Point LIST_OK{170, 300};
    std::vector<Stack> bag = Goods(28);
    bag[1] = {RED_POTION, 5};
    bag.resize(30);
    Receive(Inventory(bag));
    AssignShortCutSlot(0, SHORT_CUT_ITEM, 1);

    const std::pair<std::function<void()>, std::string_view> changes[] = {
        {[&]
         {
             Press(Key::F1);
             bag[1].count -= 1;
         },
         "a potion drunk with F1"},
        {[&] {
             bag[28] = {HERB, 1};
         },
         "an item picked up into an empty slot"},
        {[&] { bag[0].count += 2; }, "more of the same goods onto their stack"},
    };
    for (const auto& [change, what] : changes)
    {
        Receive(SellList(bag));
        ClickOn(CnltSellMenu, FIRST_ICON);
        const int chosen = g_aShopRow[0].m_wQuantity;
        change();
        Receive(Inventory(bag));
        EXPECT_TRUE(IsPanelOpen(CnltSellMenu)) << what;

        Sent();
        ClickOn(CnltSellMenu, LIST_OK);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u) << what;
        EXPECT_EQ(sent[0].U16At(4), SHOP_SELL) << what;
        EXPECT_EQ(sent[0].U16At(14), chosen) << what << ": the first row's goods, as chosen";
    }
}

// What a list brings is held to what the spinners allow, and the total shown is that of the rows shown.
TEST_F(DealingsPanels, AListsOwnQuantitiesAreHeldToTheSpinnersLimits)
{
    constexpr Point LIST_OK{170, 300};
    Receive(SellList({{HERB, 6}, {ORE, 2}}).U16(14, 50).U16(34, 1));
    EXPECT_EQ(g_aShopRow[0].m_wQuantity, 6);
    EXPECT_EQ(g_iShopTotal, 6 * 4 + 1 * g_aShopRow[1].m_iSellPrice);
    Sent();
    ClickOn(CnltSellMenu, LIST_OK);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ((std::pair<int, int>{sent[0].U16At(14), sent[0].U16At(18)}), (std::pair{6, 1}));

    Receive(BuyList({{HERB, 1}}).U16(14, 5000));
    EXPECT_EQ(g_aShopRow[0].m_wQuantity, 999);
    EXPECT_EQ(g_iShopTotal, 999 * g_aShopRow[0].m_iPrice);
}

TEST_F(DealingsPanels, AHeldSpinnerRepeatsOnTheScrolledRow)
{
    Receive(BuyList(Goods(9)));
    ClickOn(CnltBuyMenu, {232, 267});
    const Point plus = At(CnltBuyMenu, {217, 37 + 7 * 32});
    MoveMouse(plus);
    Post({.type = MessageType::LeftDown, .pos = plus});
    RunFrames(19 + 7);
    Post({.type = MessageType::LeftUp, .pos = plus});
    RunFrames(8);
    EXPECT_EQ(g_aShopRow[8].m_wQuantity, 3);
    EXPECT_EQ(g_iShopTotal, 3 * 2600);
}

// A spinner held down stands for the goods of its row: a list that comes meanwhile, with other goods in that row,
// gets none of the repeats.
TEST_F(DealingsPanels, AHeldSpinnerStopsWhenANewListComes)
{
    Receive(StallList(PLAYER, {{HERB, 9}}));
    const Point plus = At(CnltBuyPersonalSell, {217, 37});
    MoveMouse(plus);
    Post({.type = MessageType::LeftDown, .pos = plus});
    RunFrames(5);
    Receive(StallList(PLAYER, {{ORE, 9}}));
    RunFrames(19 + 7 * 3);
    Post({.type = MessageType::LeftUp, .pos = plus});
    RunFrames(1);
    EXPECT_EQ(g_aShopRow[0].m_wQuantity, 0);
    EXPECT_EQ(g_iShopTotal, 0);
}

// A player prices goods at 1 to 99,999,999 money; goods of another player's shop at any other price are garbled, and
// are neither shown nor bought.
TEST_F(DealingsPanels, GoodsOfAPlayersShopAtAPriceNoPlayerCanSetAreNotOffered)
{
    constexpr Point PLUS{217, 37};
    for (const int price : {-5, 100'000'000})
    {
        SCOPED_TRACE(price);
        Receive(StallList(PLAYER, {{HERB, 6}}).U32(20, static_cast<u32>(price)).U16(14, 3));
        EXPECT_EQ(g_aShopRow[0].m_wQuantity, 0);
        EXPECT_EQ(g_iShopTotal, 0);
        ClickOn(CnltBuyPersonalSell, PLUS);
        EXPECT_EQ(g_aShopRow[0].m_wQuantity, 0);
    }
}

// The goods of another player's shop are shown only while that shop is open; another's closing leaves them.
TEST_F(DealingsPanels, AShopOnViewClosesWithItsSellersShop)
{
    constexpr int OTHER = 21;
    Receive(Join({PlayerAppears({.id = OTHER, .name = "Ann", .effects = KEEPS_SHOP}), HasStatus(PLAYER, 0, KEEPS_SHOP),
                  StallList(PLAYER, {{HERB, 9}})}));
    ASSERT_TRUE(IsPanelOpen(CnltBuyPersonalSell));
    Receive(HasStatus(OTHER, 0, 0));
    EXPECT_TRUE(IsPanelOpen(CnltBuyPersonalSell));
    Receive(HasStatus(PLAYER, 0, 0));
    EXPECT_FALSE(IsPanelOpen(CnltBuyPersonalSell));
}

TEST_F(DealingsPanels, ATradeOffersPartOfAStackAndMoneyAndThenLocks)
{
    Receive(Message(323));
    const auto dragSecondStack = [&] { Drag(At(CnltTradeRight, {70, 50}), At(CnltTradeLeft, {100, 200})); };
    dragSecondStack();
    Type("3");
    Press(Key::Enter);
    Type("250");
    ClickOn(CnltTradeLeft, {160, 300});
    EXPECT_EQ(Sent(), std::vector<Bytes>{Message(REQUEST, 60).U32(4, TRADE_OFFER).U32(8, 250).U16(12, 1).U8(44, 3)});
    EXPECT_EQ(g_aTradeInventory[1].count, 5);

    dragSecondStack();
    EXPECT_FALSE(IsPanelOpen(CnltAskDragAmount));
}

TEST_F(DealingsPanels, TheMoneyOfferTakesNoMoreDigitsThanMoneyCanHave)
{
    Receive(Message(323));
    Type("123456789012");
    EXPECT_EQ(GetTextInput(TEXT_INPUT_TRADE_MONEY), std::string_view("12345678"));
    ClickOn(CnltTradeLeft, {160, 300});
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].U32At(8), 12'345'678u);
}

// A title set in the middle of a trade gives the keyboard back to the money line, not to the chat line.
TEST_F(DealingsPanels, ATitleSetDuringATradeLeavesTheMoneyLineTyping)
{
    Receive(Message(323));
    OpenPanel(CnltState);
    ClickOn(CnltState, {50, 145});
    Type("Smith");
    Press(Key::Enter);
    Sent();
    Type("250");
    ClickOn(CnltTradeLeft, {160, 300});
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].U32At(8), 250u);
    EXPECT_EQ(GetTextInput(TEXT_INPUT_CHAT), std::string_view());
}

// The state panel shows the title whichever line has the keys, as long as the title is not being typed.
TEST_F(DealingsPanels, TheTitleStaysInSightWhileAnotherLineIsTyped)
{
    g_aPanelState[CnltState].m_iX = 520; // beside the trade, which opens where the state panel is
    const Point title = At(CnltState, {150, 18});
    const auto titleArea = [&]
    {
        OpenPanel(CnltState);
        RunFrames(10);
        // The text's own pixels: the panel lets the world behind it show through.
        const std::vector<u32> picture = Picture();
        std::vector<bool> text;
        for (int y = 0; y < 16; ++y)
        {
            for (int x = 0; x < 96; ++x)
                text.push_back(picture[(title.y + y) * PICTURE_WIDTH + title.x + x] == g_dwPanelTextColour);
        }
        return text;
    };
    const std::vector<bool> shown = titleArea();
    ASSERT_NE(std::ranges::count(shown, true), 0);

    Receive(Message(323));
    ASSERT_EQ(g_iActiveTextInput, TEXT_INPUT_TRADE_MONEY);
    EXPECT_EQ(titleArea(), shown);
    Drag(At(CnltTradeRight, {70, 50}), At(CnltTradeLeft, {100, 200}));
    ASSERT_EQ(g_iActiveTextInput, TEXT_INPUT_AMOUNT);
    EXPECT_EQ(titleArea(), shown);
}

// No one can offer more money than a character may hold; beyond it the offer is garbled and is neither shown nor
// confirmed, where it would read as a negative sum or another than the server holds.
TEST_F(DealingsPanels, APartnersMoneyBeyondWhatMoneyCanBeIsNoOffer)
{
    for (const auto& [money, confirms] : {std::pair{99'999'999, true}, {100'000'000, false}, {-1, false}})
    {
        SCOPED_TRACE(money);
        Receive(Message(323));
        ClickOn(CnltTradeLeft, {160, 300});
        Receive(PartnerOffer({{APPLE, 1}}, money));
        ClickOn(CnltTradeLeft, {160, 300});
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), confirms ? 2u : 1u);
        EXPECT_EQ(sent.back().U32At(4), confirms ? TRADE_CONFIRM : TRADE_OFFER);
        Receive(Message(324));
    }
}

// The offer and the confirmation take the keyboard from the money line only.
TEST_F(DealingsPanels, TheStepsOfATradeLeaveTheTitleLineTyping)
{
    Receive(Message(323));
    Type("250");
    OpenPanel(CnltState);
    ClickOn(CnltState, {50, 145});
    ClickOn(CnltTradeLeft, {160, 300});
    EXPECT_EQ(g_iActiveTextInput, TEXT_INPUT_STATE_FIELD);
    Receive(PartnerOffer({}, 10));
    ClickOn(CnltTradeLeft, {160, 300});
    EXPECT_EQ(g_iActiveTextInput, TEXT_INPUT_STATE_FIELD);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].U32At(8), 250u);
}

TEST_F(DealingsPanels, ABankRowDragsTheSlotThatItShows)
{
    Receive(Join({Message(270), BankContents({{HERB, 0}, {ORE, 1}, {TEA, 0}, {GEM, 1}})}));
    Drag(At(CnltBank, {100, 60}), At(CnltItem, {30, 50}));
    Drag(At(CnltBank, {100, 90}), At(CnltItem, {30, 50}));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].U16At(12), 3);
}

TEST_F(DealingsPanels, MaterialsAreChosenFromTheScrolledInventory)
{
    Receive(Join({Inventory({{HERB, 0}}).U16(8, 28), PairMessage(275, 0, 0)}));
    Drag(At(CnltComposite, {490, 50}), At(CnltComposite, {490, 160}));
    EXPECT_EQ(g_aPanelState[CnltComposite].m_iFirstRow, 3);
    for (const int column : {2, 2, 3, 4})
        ClickOn(CnltComposite, {290 + 42 * column, 120});
    EXPECT_EQ(std::ranges::count(g_abCompositeSelect, true), 1);
    EXPECT_TRUE(g_abCompositeSelect[29]);
    DoubleClick(At(CnltComposite, {290 + 42 * 4, 120}));
    EXPECT_FALSE(g_abCompositeSelect[29]);
}

// A material stays chosen while its slot holds the same item; another item in the slot is not combined unchosen.
TEST_F(DealingsPanels, AMaterialIsUnchosenWhenItsSlotTakesAnotherItem)
{
    Receive(PairMessage(275, 0, 0));
    for (const int column : {0, 1, 2})
        ClickOn(CnltComposite, {290 + 42 * column, 50});
    ASSERT_EQ(std::ranges::count(g_abCompositeSelect, true), 3);

    Receive(Inventory({{ITEMS[0].id, 1}, {ITEMS[2].id, 4}, {}}));
    EXPECT_TRUE(g_abCompositeSelect[0]);
    EXPECT_FALSE(g_abCompositeSelect[1]);
    EXPECT_FALSE(g_abCompositeSelect[2]);
}

// The report answers for the materials chosen when the button asked: once they change, by the player or because a
// slot took another item, the button asks again before anything is combined.
TEST_F(DealingsPanels, MaterialsChangedAfterTheReportAreAskedAboutBeforeTheyAreCombined)
{
    constexpr int ASK = 123, COMBINE = 124;
    constexpr Point BUTTON{170, 300};
    const auto choose = [&](int column) { ClickOn(CnltComposite, {290 + 42 * column, 50}); };
    Receive(PairMessage(275, 4, 0));
    choose(0);
    choose(1);
    ClickOn(CnltComposite, BUTTON);
    Receive(CombineReport(GEM, "These make a gem."));
    ClickOn(CnltCompositeReport, {210, 138});
    Sent();

    choose(2);
    ClickOn(CnltComposite, BUTTON);
    EXPECT_EQ(Asked(), (std::vector{ASK, 4})) << "a third material is asked about";
    EXPECT_TRUE(IsPanelOpen(CnltComposite));

    Receive(Inventory({{ITEMS[0].id, 3}, {ITEMS[2].id, 4}}));
    ClickOn(CnltComposite, BUTTON);
    EXPECT_EQ(Asked(), (std::vector{ASK, 4})) << "the second material's slot holds another item now";

    ClickOn(CnltComposite, BUTTON);
    EXPECT_EQ(Asked(), (std::vector{COMBINE, 4}));
    EXPECT_FALSE(IsPanelOpen(CnltComposite));
}

// The combining panel works with the item that opened it, which the server names by its slot: once that item has left
// the slot, by being used up or moved, the panel closes rather than combine with whatever comes there.
TEST_F(DealingsPanels, CombiningEndsWhenTheItemThatOpenedItLeavesItsSlot)
{
    constexpr Point BUTTON{170, 300};
    std::vector<Stack> bag = Goods(6);
    bag[4] = {MORTAR, 1};
    Receive(Inventory(bag));
    const auto open = [&]
    {
        Receive(PairMessage(275, 4, 0));
        ClickOn(CnltComposite, {290, 50});
    };

    open();
    bag[0].count -= 1;
    Receive(Inventory(bag));
    EXPECT_TRUE(IsPanelOpen(CnltComposite)) << "a material's stack changed, the mortar did not";

    const std::pair<Stack, std::string_view> changes[] = {
        {{}, "the mortar used up or moved away"},
        {{HERB, 2}, "other goods put where the mortar was"},
    };
    for (const auto& [now, what] : changes)
    {
        bag[4] = {MORTAR, 1};
        Receive(Inventory(bag));
        open();
        bag[4] = now;
        Receive(Inventory(bag));
        EXPECT_FALSE(IsPanelOpen(CnltComposite)) << what;
        Sent();
        ClickOn(CnltComposite, BUTTON);
        const std::vector<int> asked = Asked();
        EXPECT_EQ(std::ranges::count_if(asked, [](int kind) { return kind == 123 || kind == 124; }), 0) << what;
    }
}

TEST_F(DealingsPanels, TheFriendListScrollsFromEightRowsOnAndFillsTheChatLine)
{
    constexpr Point DOWN_ARROW{194, 153};
    Receive(Join({FriendList(People(7)), Message(313)}));
    ClickOn(CnltPartyInfo, {220, 30});
    EXPECT_EQ(GetTextInput(TEXT_INPUT_CHAT), "+party ");
    ClickOn(CnltPartyInfo, {20, 50});
    ClickOn(CnltPartyInfo, {220, 55});
    EXPECT_EQ(GetTextInput(TEXT_INPUT_CHAT), "+friend ");
    ClickOn(CnltPartyInfo, DOWN_ARROW);
    EXPECT_EQ(g_aPanelState[CnltPartyInfo].m_iFirstRow, 0);

    Receive(FriendList(People(9)));
    for (int i = 0; i < 3; ++i)
        ClickOn(CnltPartyInfo, DOWN_ARROW);
    DoubleClick(At(CnltPartyInfo, {100, 36 + 3 * 17 + 1}));
    EXPECT_EQ(GetTextInput(TEXT_INPUT_CHAT), "/Fenn ");
}

// A double click on a friend writes the whisper into the chat line only while the chat line has the keys, as the
// friend and party buttons do: with the title or a trade's money being typed, what is typed next goes on where the
// cursor is, and the chat line shows nothing that it would not send.
TEST_F(DealingsPanels, AWhisperToAFriendWaitsForTheChatLineToHaveTheKeys)
{
    Receive(Join({FriendList(People(3)), Message(313)}));
    g_aPanelState[CnltPartyInfo].m_iX = 260; // clear of the state panel and both halves of the trade
    const Point ann = At(CnltPartyInfo, {100, 37});
    ClickOn(CnltPartyInfo, {20, 50}); // the friends
    OpenPanel(CnltState);
    ClickOn(CnltState, {50, 145});
    DoubleClick(ann);
    EXPECT_EQ(GetTextInput(TEXT_INPUT_CHAT), "");
    Press(Key::Enter);

    Receive(Message(323));
    ASSERT_EQ(g_iActiveTextInput, TEXT_INPUT_TRADE_MONEY);
    DoubleClick(ann);
    EXPECT_EQ(GetTextInput(TEXT_INPUT_CHAT), "");
    ClickOn(CnltTradeLeft, {215, 300});
    DoubleClick(ann);
    EXPECT_EQ(GetTextInput(TEXT_INPUT_CHAT), "/Ann ");
}

// A row takes the clicks from the top to the bottom of its selection bar, where its name is drawn, in either list.
TEST_F(DealingsPanels, AFriendOrMemberRowTakesTheClicksWhereItIsDrawn)
{
    constexpr int ROW_STEP = 17;
    constexpr int BAR_HEIGHT = 17;
    Receive(Join({FriendList(People(7)), Party(6), Message(313)}));
    for (const auto& [tab, selected] :
         {std::pair{Point{20, 50}, &g_iSelectedFriend}, {Point{20, 120}, &g_iSelectedPartyMember}})
    {
        SCOPED_TRACE(tab.y);
        ClickOn(CnltPartyInfo, tab);
        for (int row = 0; row < 7; ++row)
        {
            for (const int y : {36 + ROW_STEP * row, 36 + ROW_STEP * row + BAR_HEIGHT - 1})
            {
                ClickOn(CnltPartyInfo, {100, y});
                EXPECT_EQ(*selected, row) << "at y " << y;
            }
        }
        ClickOn(CnltPartyInfo, {100, 36 + ROW_STEP * 7});
        EXPECT_EQ(*selected, -1) << "below the last row";
    }
}

// The server sends the friend list again whenever a friend comes or goes online: the player stays where they scrolled.
TEST_F(DealingsPanels, AFriendListOfTheSameLengthKeepsItsScroll)
{
    constexpr Point DOWN_ARROW{194, 153};
    Receive(Join({FriendList(People(10)), Message(313)}));
    ClickOn(CnltPartyInfo, {20, 50});
    ClickOn(CnltPartyInfo, DOWN_ARROW);
    ClickOn(CnltPartyInfo, DOWN_ARROW);
    ASSERT_EQ(g_aPanelState[CnltPartyInfo].m_iFirstRow, 2);

    Receive(FriendList(People(10)));
    EXPECT_EQ(g_aPanelState[CnltPartyInfo].m_iFirstRow, 2);
    const std::vector<Figure> friends = People(10);
    Receive(Join({FriendList({friends.begin(), friends.begin() + 4}, 0, true),
                  FriendList({friends.begin() + 4, friends.end()}, 4)}));
    EXPECT_EQ(g_aPanelState[CnltPartyInfo].m_iFirstRow, 2) << "nor when the list comes in pages";
    Receive(FriendList(People(9)));
    EXPECT_EQ(g_aPanelState[CnltPartyInfo].m_iFirstRow, 0);
    EXPECT_EQ(g_aPanelState[CnltPartyInfo].m_iRange, 2);
}

// A list that comes again while the player drags its thumb keeps the thumb in hand: the rest of the drag scrolls the
// new list, and does not carry the panel off.
TEST_F(DealingsPanels, AThumbHeldWhileItsListComesAgainStaysInHand)
{
    const struct
    {
        PanelId panel;
        Bytes opens;
        Point thumb;
        Bytes again;
    } CASES[] = {
        {CnltPartyInfo, Join({FriendList(People(12)), Message(313)}), {194, 50}, FriendList(People(13))},
        {CnltBuyMenu, BuyList(Goods(12)), {233, 35}, BuyList(Goods(14))},
    };
    for (const auto& [panel, opens, thumb, again] : CASES)
    {
        SCOPED_TRACE(panel);
        Receive(opens);
        if (panel == CnltPartyInfo)
            ClickOn(CnltPartyInfo, {20, 50});
        const Point origin = g_aPanelState[panel].Origin();
        MoveMouse(At(panel, thumb));
        Post({.type = MessageType::LeftDown, .pos = At(panel, thumb)});
        RunFrames(1);
        Receive(again);
        for (int y = 10; y <= 40; y += 10)
            MoveMouse(origin + thumb + Point{0, y});
        Post({.type = MessageType::LeftUp, .pos = origin + thumb + Point{0, 40}});
        RunFrames(1);
        EXPECT_EQ(g_aPanelState[panel].Origin(), origin);
        EXPECT_GT(g_aPanelState[panel].m_iFirstRow, 0);
        CloseEverything();
    }
}

// A friend removed from a scrolled list of eight leaves seven, which need no scroll bar: all of them are shown.
TEST_F(DealingsPanels, AFriendRemovedFromAScrolledListLeavesTheRestInView)
{
    constexpr Point DOWN_ARROW{194, 153};
    constexpr Point REMOVE_BUTTON{220, 80};
    Receive(Join({FriendList(People(8)), Message(313)}));
    ClickOn(CnltPartyInfo, {20, 50});
    ClickOn(CnltPartyInfo, DOWN_ARROW);
    ClickOn(CnltPartyInfo, {100, 36 + 6 * 17 + 5});
    ASSERT_EQ(g_iSelectedFriend, 7);
    ClickOn(CnltPartyInfo, REMOVE_BUTTON);
    ASSERT_EQ(g_nFriends, 7);

    ClickOn(CnltPartyInfo, {100, 36 + 5});
    EXPECT_EQ(g_iSelectedFriend, 0) << "the first row shows the first friend";
}

// Both invitations lie at the same place; the one beneath still names whoever sent it.
TEST_F(DealingsPanels, PartyPositionsLeaveAShownFriendListAsItIs)
{
    constexpr Point FRIEND_TAB{20, 50};
    constexpr Point DOWN_ARROW{194, 153};
    const Bytes noOneAnywhere = Message(314, 148);
    for (const Bytes& party : {Party(3), Party(0)})
    {
        SCOPED_TRACE(party.U8At(4));
        Receive(Join({FriendList(People(20)), Message(313)}));
        ClickOn(CnltPartyInfo, FRIEND_TAB);
        for (int i = 0; i < 3; ++i)
            ClickOn(CnltPartyInfo, DOWN_ARROW);
        Receive(party);
        ASSERT_EQ(g_aPanelState[CnltPartyInfo].m_iFirstRow, 3);

        Receive(noOneAnywhere);
        ASSERT_TRUE(IsPanelOpen(CnltPartyInfo));
        EXPECT_EQ(g_aPanelState[CnltPartyInfo].m_iFirstRow, 3);
        ClickOn(CnltPartyInfo, DOWN_ARROW);
        EXPECT_EQ(g_aPanelState[CnltPartyInfo].m_iFirstRow, 4) << "the friend list still scrolls to its end";
    }

    ClickOn(CnltPartyInfo, {20, 120});
    Receive(noOneAnywhere);
    EXPECT_FALSE(IsPanelOpen(CnltPartyInfo)) << "the party tab closes with the party";
}

// The buttons act on the selected row, so a list that a new one moves back to its top still shows it.
TEST_F(DealingsPanels, ANewListStillShowsTheSelectedRow)
{
    constexpr Point DOWN_ARROW{186, 310};
    std::vector<std::string> names;
    for (int i = 0; i < 21; ++i)
        names.push_back("Member" + std::to_string(i));
    std::vector<Figure> members;
    for (int i = 0; i < 20; ++i)
        members.push_back({.id = 100 + i, .name = names[i]});

    Receive(GuildList(server.characters[0], members, "Lanterns"));
    OpenPanel(CnltGuildInfo);
    for (int i = 0; i < 5; ++i)
        ClickOn(CnltGuildInfo, DOWN_ARROW);
    ClickOn(CnltGuildInfo, {100, 59 + 12 * 17 + 5});
    ASSERT_EQ(g_Guild.members[g_iSelectedGuildMember].name.View(), "Member16");

    members.push_back({.id = 120, .name = names[20]});
    Receive(GuildList(server.characters[0], members, "Lanterns"));
    EXPECT_EQ(g_aPanelState[CnltGuildInfo].m_iFirstRow, 3);
}

// A list as long as the last one keeps its scroll, but still shows the selected row when it moved that row away.
TEST_F(DealingsPanels, AListOfTheSameLengthStillShowsTheSelectedRow)
{
    std::deque<std::string> names;
    const auto named = [&](std::string_view prefix, int count)
    {
        std::vector<Figure> people;
        for (int i = 0; i < count; ++i)
            people.push_back({.id = 100 + i, .name = names.emplace_back(std::string(prefix) + std::to_string(i))});
        return people;
    };
    const auto toFront = [](std::vector<Figure> people, int entry)
    {
        std::rotate(people.begin(), people.begin() + entry, people.begin() + entry + 1);
        return people;
    };
    const auto shown = [](PanelId panel, int entry, int rows)
    {
        const int first = g_aPanelState[panel].m_iFirstRow;
        return entry >= first && entry < first + rows;
    };

    const std::vector<Figure> friends = named("Friend", 10);
    Receive(Join({FriendList(friends), Message(313)}));
    ClickOn(CnltPartyInfo, {20, 50});
    ClickOn(CnltPartyInfo, {194, 153});
    ClickOn(CnltPartyInfo, {194, 153});
    ClickOn(CnltPartyInfo, {100, 36 + 5 * 17 + 5});
    ASSERT_EQ(g_aFriend[g_iSelectedFriend].name.View(), "Friend7");
    Receive(FriendList(toFront(friends, 7)));
    ASSERT_EQ(g_iSelectedFriend, 0);
    EXPECT_TRUE(shown(CnltPartyInfo, g_iSelectedFriend, 7)) << "first row " << g_aPanelState[CnltPartyInfo].m_iFirstRow;

    const std::vector<Figure> members = named("Member", 20);
    Receive(GuildList(server.characters[0], members, "Lanterns"));
    OpenPanel(CnltGuildInfo);
    for (int i = 0; i < 5; ++i)
        ClickOn(CnltGuildInfo, {186, 310});
    ClickOn(CnltGuildInfo, {100, 59 + 12 * 17 + 5});
    ASSERT_EQ(g_Guild.members[g_iSelectedGuildMember].name.View(), "Member16");
    Receive(GuildList(server.characters[0], toFront(members, 16), "Lanterns"));
    ASSERT_EQ(g_Guild.members[g_iSelectedGuildMember].name.View(), "Member16");
    EXPECT_TRUE(shown(CnltGuildInfo, g_iSelectedGuildMember, 15))
        << "first row " << g_aPanelState[CnltGuildInfo].m_iFirstRow;
}

// A new list keeps the selection with the one who was selected, or drops it when they have gone: a kick or a removal
// never reaches whoever the new list put on the selected row.
TEST_F(DealingsPanels, ASelectionStaysWithTheOneSelectedWhenANewListComes)
{
    const std::vector<Figure> before = People(3);
    const std::vector<Figure> reordered{before[0], before[2], before[1]};
    const std::vector<Figure> without{before[0], before[2]};

    Receive(GuildList(server.characters[0], before, "Lanterns"));
    OpenPanel(CnltGuildInfo);
    ClickOn(CnltGuildInfo, {100, 59 + 2 * 17 + 5});
    ASSERT_EQ(g_Guild.members[g_iSelectedGuildMember].name.View(), "Bryn");
    Receive(GuildList(server.characters[0], reordered, "Lanterns"));
    EXPECT_EQ(g_iSelectedGuildMember, 3);
    Receive(GuildList(server.characters[0], without, "Lanterns"));
    EXPECT_EQ(g_iSelectedGuildMember, -1);

    Receive(Join({FriendList(before), Message(313)}));
    ClickOn(CnltPartyInfo, {20, 50});
    ClickOn(CnltPartyInfo, {100, 36 + 16 + 5});
    ASSERT_EQ(g_aFriend[g_iSelectedFriend].name.View(), "Bryn");
    Receive(FriendList(reordered));
    EXPECT_EQ(g_iSelectedFriend, 2);
    Receive(FriendList(without));
    EXPECT_EQ(g_iSelectedFriend, -1);

    // A list in pages: the selected friend may come only with a later page.
    Receive(FriendList(before));
    ClickOn(CnltPartyInfo, {100, 36 + 16 + 5});
    ASSERT_EQ(g_aFriend[g_iSelectedFriend].name.View(), "Bryn");
    Receive(Join({FriendList({before[0]}, 0, true), FriendList({before[2], before[1]}, 1)}));
    EXPECT_EQ(g_iSelectedFriend, 2);

    Receive(Party(3));
    ClickOn(CnltPartyInfo, {20, 120});
    ClickOn(CnltPartyInfo, {100, 36 + 2 * 16 + 5});
    ASSERT_EQ(g_Party.members[g_iSelectedPartyMember].name.View(), "Bryn");
    Receive(PartyList(server.characters[0], reordered, g_iZone, 1));
    EXPECT_EQ(g_iSelectedPartyMember, 3);
}

// Outside a party, or in one that has no members, the party list takes no clicks but leaves nothing selected.
TEST_F(DealingsPanels, APartyListWithoutMembersSendsNothing)
{
    constexpr Point PARTY_TAB{20, 120};
    constexpr Point BUTTONS_AND_ROWS[] = {{220, 145}, {220, 115}, {220, 55}, {220, 80}, {100, 40}};
    Receive(Message(313));
    for (const bool inParty : {false, true})
    {
        SCOPED_TRACE(inParty);
        g_Party = {.inParty = inParty};
        g_iSelectedPartyMember = 2;
        ClickOn(CnltPartyInfo, PARTY_TAB);
        EXPECT_EQ(g_iSelectedPartyMember, -1);
        for (const Point at : BUTTONS_AND_ROWS)
        {
            g_iSelectedPartyMember = 2;
            ClickOn(CnltPartyInfo, at);
            EXPECT_EQ(g_iSelectedPartyMember, -1);
        }
    }
    EXPECT_EQ(Asked(), std::vector<int>{});
}

TEST_F(DealingsPanels, AnInvitationThatCannotBeSentIsExplainedInTheChat)
{
    constexpr Point PARTY{180, 140}, GUILD{220, 140};
    const std::tuple<int, Bytes, Point, int> cases[] = {
        {PLAYER, {}, PARTY, 26},
        {PLAYER, Guild(1), GUILD, 777},
        {PLAYER, Party(1).Text(36, "X"), PARTY, 27},
        {PLAYER, Guild(1).U16(6, 0), GUILD, 778},
        {MONSTER, {}, {130, 140}, 713},
        {MONSTER, {}, PARTY, 178},
        {MONSTER, {}, GUILD, 776},
        {MONSTER, {}, {220, 115}, 179},
    };
    for (const auto& [id, messages, button, text] : cases)
    {
        Receive(messages);
        Inspect(id);
        ClickOn(CnltPlayerInfo, button);
        EXPECT_TRUE(LastChatLineIs(text)) << text;
    }
    EXPECT_TRUE(Sent().empty());
}

// Another player's shop is shown only while it is there to buy from: it closes when its keeper closes it or leaves.
TEST_F(DealingsPanels, AnotherPlayersShopClosesWithTheShopOrWhenTheKeeperLeaves)
{
    constexpr int SHOP = 0x0010;
    constexpr int OTHER_SELLER = 21;
    Receive(PlayerAppears({.id = OTHER_SELLER, .name = "Cato"}));
    for (const Bytes& ending : {HasStatus(PLAYER, 0, 0), Leaves(PLAYER)})
    {
        Receive(Join({HasStatus(PLAYER, 0, SHOP), HasStatus(OTHER_SELLER, 0, SHOP), StallList(PLAYER, Goods(3))}));
        Receive(HasStatus(OTHER_SELLER, 0, 0));
        ASSERT_TRUE(IsPanelOpen(CnltBuyPersonalSell)) << "another's shop closes";
        Receive(ending);
        EXPECT_FALSE(IsPanelOpen(CnltBuyPersonalSell));
    }
}

// The server may say something, or ask for a guild's name, while a question waits: the question beneath keeps its own
// text and choices.
TEST_F(DealingsPanels, NpcDialogsOpenTogetherKeepTheirOwnTextsAndChoices)
{
    constexpr Point SELECT_FIRST_CHOICE{100, 200};
    const auto questionText = [this]
    {
        BringPanelToTop(CnltEventSelect);
        RunFrames(2);
        const std::vector<u32> picture = Picture();
        const Point corner = g_aPanelState[CnltEventSelect].Origin() + DIALOG_TEXT;
        std::vector<bool> text;
        for (int y = corner.y; y < corner.y + 12; ++y)
        {
            for (int x = corner.x; x < corner.x + 200; ++x)
                text.push_back((picture[y * PICTURE_WIDTH + x] & 0x80) != 0);
        }
        return text;
    };
    Receive(NpcAsks(GUIDE_GREETS, {0, 0, ASK_THE_WAY}));
    const std::vector<bool> greeting = questionText();

    Receive(NpcSays(GUIDE_EXPLAINS));
    ClickOn(CnltEventMessage, {200, 135});
    ASSERT_FALSE(IsPanelOpen(CnltEventMessage));
    EXPECT_EQ(questionText(), greeting);

    Receive(Prompt("Well?", SAY_YES, SAY_NO));
    ClickOn(CnltAskGuildName, {100, 225});
    ASSERT_FALSE(IsPanelOpen(CnltAskGuildName));
    Sent();
    ClickOn(CnltEventSelect, SELECT_FIRST_CHOICE);
    EXPECT_EQ(Asked(), std::vector<int>{}) << "the question offers no first choice";
    EXPECT_TRUE(IsPanelOpen(CnltEventSelect));
}

// Texts from a text file older than the server's: a dialog that would offer nothing to answer closes itself.
TEST_F(DealingsPanels, ADialogWithAnUnknownTextOrNoKnownChoiceClosesItself)
{
    const int beyond = g_iNpcTextMaxId + 1;
    const struct
    {
        PanelId panel;
        Bytes message;
        bool closes;
    } cases[] = {
        {CnltEventMessage, NpcSays(beyond), true},
        {CnltEventSelect, NpcAsks(beyond, {SAY_YES, SAY_NO}), true},
        {CnltEventSelect, NpcAsks(GUIDE_GREETS, {0, beyond, 0, beyond, 0}), true},
        {CnltEventSelect, NpcAsks(GUIDE_GREETS, {}), true},
        {CnltEventSelect, NpcAsks(GUIDE_GREETS, {0, 0, 0, 0, g_iNpcTextMaxId}), false},
        {CnltAskGuildName, Prompt("Well?", beyond, 0), true},
        {CnltAskGuildName, Prompt("Well?", 0, 0), true},
        {CnltAskGuildName, Prompt("Well?", 0, SAY_NO), false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const auto& [panel, message, closes] = cases[i];
        SCOPED_TRACE(testing::Message() << "case " << i);
        CloseEverything();
        ResetChatLog();
        Receive(message);
        RunFrames();
        EXPECT_EQ(IsPanelOpen(panel), !closes);
        EXPECT_EQ(LastChatLineIs(171), closes);
        EXPECT_TRUE(Sent().empty());
    }
}

TEST_F(DealingsPanels, EachInvitationNamesItsOwnInviter)
{
    // The letters of the first line, where the inviter is named, whatever the world shows through the panel.
    const auto firstLine = [&](PanelId panel)
    {
        std::vector<u32> picture(PICTURE_WIDTH * PICTURE_HEIGHT);
        DrawAloneInto(picture, panel, {});
        std::vector<bool> letters;
        for (int y = 20; y < 33; ++y)
            for (int x = 23; x < 220; ++x)
                letters.push_back((picture[y * PICTURE_WIDTH + x] & 0xFF) > 200);
        return letters;
    };
    Receive(Invites(TO_PARTY, "Ann"));
    const std::vector<bool> annsParty = firstLine(CnltInviteParty);
    Receive(Invites(TO_BATTLE, "Bryn"));
    const std::vector<bool> brynsBattle = firstLine(CnltInvitePtBattle);
    EXPECT_TRUE(firstLine(CnltInviteParty) == annsParty);

    Receive(Invites(TO_PARTY, "Cato"));
    EXPECT_TRUE(firstLine(CnltInvitePtBattle) == brynsBattle);
}

class LeavingByTheMenu : public DealingsPanels, public testing::WithParamInterface<int>
{
};

TEST_P(LeavingByTheMenu, WaitsForTheLockAndCancelsAnOpenTradeFirst)
{
    const Point item{70, GetParam()};
    Receive(Join({Message(323), Message(202)}));
    if (item.y > 50)
        OpenPanel(CnltInviteGuild); // quitting leaves it unanswered
    OpenPanel(CnltGameOption);
    SleepMs(5000);
    ClickOn(CnltGameOption, item);
    EXPECT_TRUE(LastChatLineIs(180));
    EXPECT_EQ(g_iClientScreen, SCREEN_IN_WORLD);

    SleepMs(1);
    ClickOn(CnltGameOption, item);
    RunFrames(2);
    EXPECT_EQ(g_hSocket, NO_SOCKET);
    EXPECT_EQ(Asked(), std::vector<int>{TRADE_CANCEL});
    EXPECT_EQ(g_iClientPhase == PHASE_EXIT, item.y > 50);
}

INSTANTIATE_TEST_SUITE_P(LogOutAndQuit, LeavingByTheMenu, testing::Values(40, 55));

TEST_F(DealingsPanels, TheErrorBoxLeadsToALoginAndBackIntoTheWorld)
{
    server.Disconnect();
    ASSERT_GE(RunUntil([] { return IsPanelOpen(CnltErrorMessage); }), 0);
    ClickOn(CnltErrorMessage, {210, 140});
    EXPECT_EQ(g_iClientScreen, SCREEN_LOGIN_INIT);
    GoToWorld();
    EXPECT_FALSE(IsPanelOpen(CnltErrorMessage));
}

// Each sheet is also saved for a person to look at.
TEST_F(DealingsPanels, EveryPanelShowsItsListFullAndEmpty)
{
    struct Shown
    {
        PanelId panel;
        Point pos;
        Rect list; // where full and empty must differ
    };
    constexpr Rect TALL{20, 19, 223, 270}, BAG{21, 40, 220, 135}, TEXT{23, 20, 220, 110}, NAMES_AREA{50, 38, 180, 150};
    const std::vector<std::vector<Shown>> sheets = {
        {{CnltBuyMenu, {0, 0}, TALL},
         {CnltSellMenu, {265, 0}, TALL},
         {CnltBuyPersonalSell, {530, 0}, TALL},
         {CnltPlayerInfo, {0, 335}, {20, 20, 110, 120}},
         {CnltPartyInfo, {265, 335}, NAMES_AREA}},
        {{CnltBank, {0, 0}, TALL},
         {CnltPersonalSell, {265, 0}, TALL},
         {CnltGuildInfo, {530, 0}, TALL},
         {CnltInviteParty, {0, 335}, TEXT},
         {CnltInviteGuild, {265, 335}, TEXT},
         {CnltInviteTrade, {530, 335}, TEXT}},
        {{CnltComposite, {0, 0}, TALL},
         {CnltTradeLeft, {530, 0}, TALL},
         {CnltTradeRight, {265, 180}, BAG},
         {CnltCompositeReport, {0, 335}, TEXT},
         {CnltInvitePtBattle, {530, 335}, TEXT}},
        {{CnltEventSelect, {0, 0}, TALL},
         {CnltAskGuildName, {265, 0}, TALL},
         {CnltEventMessage, {530, 0}, TEXT},
         {CnltErrorMessage, {530, 175}, TEXT},
         {CnltStore, {0, 345}, {}},
         {CnltGameOption, {300, 360}, {}},
         {CnltPartyInfo, {530, 350}, NAMES_AREA}},
    };
    const auto drawSheets = [&](const std::string& name)
    {
        std::vector<std::vector<u32>> pictures;
        for (const auto& sheet : sheets)
        {
            g_bFriendListMode = &sheet == &sheets.back();
            std::vector<u32>& picture = pictures.emplace_back(PICTURE_WIDTH * PICTURE_HEIGHT);
            for (const auto& [panel, pos, list] : sheet)
                DrawAloneInto(picture, panel, pos);
            WritePng("dealings-" + name + "-" + std::to_string(pictures.size()), picture);
        }
        return pictures;
    };

    g_iFadeLevel = 0;
    g_aInventory = {};
    g_wEventTextId = 0;
    Inspect(MONSTER);
    const auto empty = drawSheets("empty");

    Receive(Join({Inventory(Goods(30)), BuyList(Goods(20)), BankContents(Goods(50)), Party(11), Guild(29),
                  FriendList(People(50)), Message(323), PartnerOffer(Goods(15), 4321), PairMessage(275, 19, 85),
                  CombineReport(GEM, "It worked!\n"), Invites(TO_PARTY, "Ann"), Invites(TO_GUILD, "Bryn"),
                  Invites(TO_TRADE, "Cato"), Prompt("Found a guild?", SAY_YES, SAY_NO),
                  NpcAsks(GUIDE_EXPLAINS, {ASK_THE_WAY, ASK_COMPANY, ASK_WONDERS, ASK_MISFORTUNE, SAY_GOODBYE})}));
    std::copy_n(g_aInventory.begin() + 15, 15, g_aTradeOffer.begin());
    std::fill_n(g_abCompositeSelect.begin() + 2, 11, true);
    g_aiOwnShopSlot = {20, 21, 22, 23, 24, 25, 26, 27};
    g_aiOwnShopPrice = {1, 20, 300, 4000, 50'000, 600'000, 7'000'000, 99'999'999};
    g_bOwnShop = OWN_SHOP_SETTING_UP;
    g_iSelectedFriend = g_iSelectedPartyMember = g_iSelectedGuildMember = 2;
    g_szErrorPanelText = MessageText(157);
    Inspect(PLAYER);
    const auto full = drawSheets("full");

    for (size_t sheet = 0; sheet < sheets.size(); ++sheet)
    {
        for (const auto& [panel, pos, list] : sheets[sheet])
        {
            int changed = 0;
            for (int y = pos.y + list.top; y < pos.y + list.bottom; ++y)
                for (int x = pos.x + list.left; x < pos.x + list.right; ++x)
                    changed += empty[sheet][y * PICTURE_WIDTH + x] != full[sheet][y * PICTURE_WIDTH + x];
            EXPECT_TRUE(list.right == 0 || changed > 40) << "panel " << panel;
        }
    }
}

} // namespace
