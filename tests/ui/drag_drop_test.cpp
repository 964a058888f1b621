#include "app/input/keyboard.h"
#include "app/input/text_input.h"
#include "common/shop.h"
#include "common/trade.h"
#include "interface_test.h"
#include "ui/drag_drop.h"
#include "ui/short_cuts.h"

namespace
{

using namespace sample;
class DragDrop : public InterfaceTest
{
protected:
    // The first item of the bag laid out at 15 apiece, and the shop opened.
    void OpenShopSellingTheFirstItem()
    {
        Enter("/sell");
        Drag(BagCell(0), In(CnltPersonalSell, {100, 100}));
        Enter("15");
        Click(In(CnltPersonalSell, {170, 300}));
    }
};

constexpr int START_TRADE = 323;
constexpr int END_TRADE = 324;

Requests Move(PanelId from, int fromSlot, PanelId to, int toSlot, int amount)
{
    return {{MOVE_ITEM, from, fromSlot, to, toSlot, amount}};
}

TEST_F(DragDrop, EveryDropSendsWhatItsRuleSays)
{
    Receive(BankContents({{}, {}, {ORE, 7}}));
    Open({CnltItem, CnltEQ, CnltBank, CnltShortCut});
    const Point bank = In(CnltBank, {100, 30});
    const Point helmet = In(CnltEQ, {90, 28});
    const Point secondRing = In(CnltEQ, {160, 110});
    const Point offHand = In(CnltEQ, {160, 85});
    const Point mainBar{500, 550};

    const struct
    {
        const char* name;
        int tab;
        Point from;
        Point to;
        Requests sent;
        const char* typed = nullptr; // null: the amount box must stay closed
        bool ctrl = false;
        bool refused = false; // the box stays open with what was typed, to be put right or cancelled
    } CASES[] = {
        {"one piece to the ground", 0, BagCell(1), OPEN_GROUND, Move(CnltItem, 1, CnltNone, 0, 1)},
        {"part of a stack to the ground", 0, BagCell(0), OPEN_GROUND, Move(CnltItem, 0, CnltNone, 0, 12), "12"},
        {"onto another stack", 0, BagCell(1), BagCell(2), Move(CnltItem, 1, CnltItem, 8, 1)},
        {"onto an empty cell", 0, BagCell(1), BagCell(13), Move(CnltItem, 1, CnltItem, 9, 1)},
        {"onto itself", 0, BagCell(0), BagCell(0) + Point{2, 2}, {}},
        {"from an empty cell", 0, BagCell(7), BagCell(7), {}},
        {"onto the main bar", 0, BagCell(1), mainBar, {}},
        {"weapon", 1, BagCell(0), helmet, Move(CnltItem, 2, CnltEQ, 8, 1)},
        {"ring", 1, BagCell(1), helmet, Move(CnltItem, 3, CnltEQ, 6, 1)},
        {"ring on the other hand", 1, BagCell(1), secondRing, Move(CnltItem, 3, CnltEQ, 7, 1)},
        {"all the arrows", 1, BagCell(2), helmet, Move(CnltItem, 4, CnltEQ, 9, 50)},
        {"one pair of two", 1, BagCell(3), helmet, Move(CnltItem, 5, CnltEQ, 5, 1)},
        {"amulet", 1, BagCell(4), secondRing, Move(CnltItem, 6, CnltEQ, 9, 1)},
        {"nothing to wear", 2, BagCell(0), helmet, {}},
        {"take off", 0, helmet, BagCell(13), Move(CnltEQ, 0, CnltItem, 9, 1)},
        {"take off onto a stack", 0, helmet, BagCell(0), Move(CnltEQ, 0, CnltItem, 0, 1)},
        {"arrows come off whole", 0, offHand, BagCell(13), Move(CnltEQ, 9, CnltItem, 9, 30)},
        {"worn arrows to the ground", 0, offHand, OPEN_GROUND, Move(CnltEQ, 9, CnltNone, 0, 4), "4"},
        {"worn things do not bank", 0, helmet, bank, {}},
        {"bank all by Ctrl", 0, BagCell(0), bank, Move(CnltItem, 0, CnltBank, 0, 20), nullptr, true},
        {"bank the maximum", 0, BagCell(0), bank, Move(CnltItem, 0, CnltBank, 0, 20), "20"},
        {"0 counts as 1", 0, BagCell(0), bank, Move(CnltItem, 0, CnltBank, 0, 1), "0"},
        {"too many", 0, BagCell(0), bank, {}, "21", false, true},
        {"no minus is typed", 0, BagCell(0), bank, Move(CnltItem, 0, CnltBank, 0, 1), "-1"},
        {"overflowing", 0, BagCell(0), bank, {}, "4294967297", false, true},
        {"out of the bank", 0, bank, BagCell(2), Move(CnltBank, 2, CnltItem, 0, 3), "3"},
        {"bank to the ground", 0, bank, OPEN_GROUND, {}},
    };
    for (const auto& [name, tab, from, to, sent, typed, ctrl, refused] : CASES)
    {
        SCOPED_TRACE(name);
        Click(BagTab(tab));
        g_bCtrlDown = ctrl;
        Drag(from, to);
        ASSERT_EQ(IsPanelOpen(CnltAskDragAmount), typed != nullptr);
        if (typed)
            Enter(typed);
        if (refused)
        {
            EXPECT_TRUE(IsPanelOpen(CnltAskDragAmount));
            EXPECT_EQ(GetTextInput(TEXT_INPUT_AMOUNT), typed);
            Click(In(CnltAskDragAmount, {100, 50}));
        }

        EXPECT_EQ(SentRequests(), sent);
        EXPECT_FALSE(g_bDragging || IsPanelOpen(CnltAskDragAmount));
        EXPECT_EQ(g_iActiveTextInput, TEXT_INPUT_CHAT);
    }
}

// The box holds a move to the stack as it is now: one that the server has made smaller meanwhile takes no more.
TEST_F(DragDrop, TheAmountBoxHoldsAMoveToWhatTheStackHoldsNow)
{
    const auto askAfterTheStackShrinks = [this](Point to)
    {
        Drag(BagCell(0), to);
        Receive(Inventory({{RED_POTION, 12}}));
        Enter("15");
        EXPECT_TRUE(IsPanelOpen(CnltAskDragAmount));
        Press(Key::Backspace);
        Press(Key::Enter);
        EXPECT_FALSE(IsPanelOpen(CnltAskDragAmount));
    };
    OpenPanel(CnltItem);
    askAfterTheStackShrinks(OPEN_GROUND);
    EXPECT_EQ(SentRequests(), Move(CnltItem, 0, CnltNone, 0, 1));

    Receive(Join({Inventory({{RED_POTION, 20}}), Message(START_TRADE)}));
    askAfterTheStackShrinks(In(CnltTradeLeft, {40, 200}));
    EXPECT_EQ(g_aTradeOffer[0].count, 1);
    EXPECT_EQ(g_aTradeInventory[0].count, 11);
}

// A stack dropped on an empty cell goes to the first empty slot, as it is when the amount is given: the server may have
// filled the one that was empty at the drop.
TEST_F(DragDrop, AStackDroppedOnAnEmptyCellGoesToASlotThatIsStillEmpty)
{
    OpenPanel(CnltItem);
    Drag(BagCell(0), BagCell(13));
    Receive(Inventory({{RED_POTION, 20},
                       {APPLE, 1},
                       {SWORD, 1},
                       {RING, 1},
                       {ARROWS, 50},
                       {BOOTS, 2},
                       {AMULET, 1},
                       {HERB, 1},
                       {BOMB, 3},
                       {ORE, 4}}));
    Enter("5");
    EXPECT_EQ(SentRequests(), Move(CnltItem, 0, CnltItem, 10, 5));

    // None is left: the box has nothing more to ask.
    Drag(BagCell(0), BagCell(13));
    std::vector<Stack> full(INVENTORY_ROWS, {HERB, 1});
    full[0] = {RED_POTION, 20};
    Receive(Inventory(full));
    RunFrames(1);
    EXPECT_FALSE(IsPanelOpen(CnltAskDragAmount));
    EXPECT_EQ(SentRequests(), Requests{});
}

TEST_F(DragDrop, TheAmountBoxConfirmsAndCancelsByItsButtons)
{
    OpenPanel(CnltItem);
    Drag(BagCell(0), OPEN_GROUND);
    Type("3");
    Click(In(CnltAskDragAmount, {100, 50}));
    EXPECT_EQ(SentRequests(), Requests{});

    Drag(BagCell(0), OPEN_GROUND);
    Type("4");
    Click(In(CnltAskDragAmount, {60, 50}));
    EXPECT_EQ(SentRequests(), Move(CnltItem, 0, CnltNone, 0, 4));
}

TEST_F(DragDrop, ATradeMovesPiecesLocallyAndGivesTheMoneyLineBack)
{
    Receive(Message(START_TRADE));
    const Point offer = In(CnltTradeLeft, {40, 200});
    Drag(BagCell(0), offer);
    Enter("3");
    EXPECT_EQ(g_aTradeOffer[0].count, 3);
    EXPECT_EQ(g_aTradeInventory[0].count, 17);
    EXPECT_EQ(g_iActiveTextInput, TEXT_INPUT_TRADE_MONEY);

    Drag(BagCell(2), offer);
    EXPECT_EQ(g_aTradeOffer[1].itemId, SWORD);
    EXPECT_EQ(g_awTradeOfferSlot[1], 2);

    // The stack leaves while the box asks about it: no piece may come out of nothing.
    Drag(offer, BagCell(0));
    g_bCtrlDown = true;
    Drag(offer, BagCell(0));
    g_bCtrlDown = false;
    Enter("2");
    EXPECT_EQ(g_aTradeOffer[0].count, 0);
    EXPECT_EQ(g_aTradeInventory[0].count, 20);
    EXPECT_TRUE(g_aTradeInventory[2].IsEmpty());
    EXPECT_TRUE(g_aTradeInventory[9].IsEmpty());
    EXPECT_EQ(SentRequests(), Requests{});
}

// The trade's copy of the bag shows a row for each slot of the bag and no more. What is taken back from the offer goes
// to the row that it came from, with what is left there, also when the bag is full.
TEST_F(DragDrop, PiecesTakenBackFromAnOfferReturnToTheRowTheyCameFrom)
{
    std::vector<Stack> full(INVENTORY_ROWS, {HERB, 1});
    full[0] = {RED_POTION, 20};
    Receive(Join({Inventory(full), Message(START_TRADE)}));
    const Point offer = In(CnltTradeLeft, {40, 200});
    const Point secondOffer = offer + Point{42, 0};
    Drag(BagCell(0), offer);
    Enter("3");
    Drag(BagCell(1), offer);
    Drag(offer, BagCell(7));
    Enter("2");
    Drag(secondOffer, BagCell(7));

    EXPECT_EQ(g_aTradeInventory[0].count, 19);
    EXPECT_EQ(g_aTradeInventory[1].itemId, HERB);
    EXPECT_EQ(g_aTradeInventory[1].count, 1);
    EXPECT_EQ(g_aTradeOffer[0].count, 1);
    EXPECT_TRUE(g_aTradeOffer[1].IsEmpty());
    for (size_t row = INVENTORY_ROWS; row < g_aTradeInventory.size(); ++row)
        EXPECT_TRUE(g_aTradeInventory[row].IsEmpty()) << row;

    // Offered again from the rows where they are shown.
    Drag(BagCell(1), offer + Point{84, 0});
    EXPECT_EQ(g_aTradeOffer[1].itemId, HERB);
    EXPECT_EQ(g_awTradeOfferSlot[1], 1);
}

TEST_F(DragDrop, TheOwnShopTakesARowPerStackAndAsksItsPrice)
{
    Enter("/sell");
    const Point shop = In(CnltPersonalSell, {100, 100});
    for (const auto& [cell, price] : {std::pair{1, "5"}, {0, "99999999"}, {1, "70"}, {2, "100000000"}})
    {
        Drag(BagCell(cell), shop);
        Enter(price);
    }
    // The price above the highest stays to be put right.
    ASSERT_TRUE(IsPanelOpen(CnltAskDragAmount));
    Press(Key::Backspace);
    Press(Key::Enter);
    EXPECT_EQ(g_aiOwnShopSlot, (std::array{1, 0, 8, -1, -1, -1, -1, -1}));
    EXPECT_EQ(g_aiOwnShopPrice, (std::array{70, 99'999'999, 10'000'000, 0, 0, 0, 0, 0}));

    Press(Key::Escape);
    EXPECT_TRUE(IsPanelOpen(CnltPersonalSell));
    EXPECT_FALSE(IsPanelOpen(CnltItem));
}

// The server sells what lies in an open shop's slots at the prices that the player set for the goods laid out there:
// while the shop is open those goods stay where they are, and nothing else is put in their place.
TEST_F(DragDrop, GoodsInAnOpenShopStayInTheirSlots)
{
    OpenShopSellingTheFirstItem();
    ASSERT_EQ(g_bOwnShop, OWN_SHOP_OPEN);
    OpenPanel(CnltEQ);
    SentRequests();

    g_bCtrlDown = true;
    Drag(BagCell(0), BagCell(13));
    Drag(BagCell(0), OPEN_GROUND);
    Drag(In(CnltEQ, {90, 28}), BagCell(0));
    g_bCtrlDown = false;
    Drag(BagCell(0), OPEN_GROUND);
    EXPECT_FALSE(IsPanelOpen(CnltAskDragAmount));
    EXPECT_EQ(SentRequests(), Requests{});

    Drag(BagCell(1), BagCell(13));
    EXPECT_EQ(SentRequests(), Move(CnltItem, 1, CnltItem, 9, 1)) << "what is not for sale moves as ever";
}

// Goods sold out of an open shop leave their slot empty but still named by the shop, which would show anything put
// there as on sale at their price: what goes to no slot in particular goes to the first slot that is free of the shop.
TEST_F(DragDrop, GoodsSoldOutOfAnOpenShopLeaveTheRestOfTheBagFree)
{
    OpenShopSellingTheFirstItem();
    ASSERT_EQ(g_bOwnShop, OWN_SHOP_OPEN);
    OpenPanel(CnltEQ);
    Receive(Inventory({{}}));
    SentRequests();

    Drag(In(CnltEQ, {90, 28}), BagCell(13));
    EXPECT_EQ(SentRequests(), Move(CnltEQ, 0, CnltItem, 9, 1)) << "the helmet taken off";
    Drag(BagCell(0), BagCell(13));
    EXPECT_EQ(SentRequests(), Move(CnltItem, 1, CnltItem, 9, 1)) << "an apple moved to an empty cell";
}

// A trade would hand over the goods laid out in the open shop as well: they stay out of its offer, and the rest of the
// bag goes into it as ever.
TEST_F(DragDrop, GoodsInAnOpenShopStayOutOfATrade)
{
    OpenShopSellingTheFirstItem();
    ASSERT_EQ(g_bOwnShop, OWN_SHOP_OPEN);
    Receive(Message(START_TRADE));
    const Point offer = In(CnltTradeLeft, {40, 200});

    Drag(In(CnltTradeRight, {40, 50}), offer);
    g_bCtrlDown = true;
    Drag(In(CnltTradeRight, {40, 50}), offer);
    g_bCtrlDown = false;
    EXPECT_FALSE(IsPanelOpen(CnltAskDragAmount));
    EXPECT_TRUE(g_aTradeOffer[0].IsEmpty());
    EXPECT_EQ(g_aTradeInventory[0].count, 20);

    Drag(In(CnltTradeRight, {80, 50}), offer);
    EXPECT_EQ(g_aTradeOffer[0].count, 1) << "what is not for sale is offered as ever";
    EXPECT_EQ(g_awTradeOfferSlot[0], 1);
}

// A trade that starts or ends while the player types elsewhere takes the keys only from a line that it owns.
TEST_F(DragDrop, ATradeThatStartsOrEndsLeavesTheKeysWithTheLineBeingTyped)
{
    OpenPanel(CnltItem);
    Drag(BagCell(0), OPEN_GROUND);
    Receive(Message(START_TRADE));
    Enter("3");
    EXPECT_EQ(SentRequests(), Move(CnltItem, 0, CnltNone, 0, 3));
    EXPECT_EQ(g_iActiveTextInput, TEXT_INPUT_TRADE_MONEY);

    OpenPanel(CnltState);
    Click(In(CnltState, {50, 145}));
    Type("Sir");
    Receive(Message(END_TRADE));
    EXPECT_EQ(g_iActiveTextInput, TEXT_INPUT_STATE_FIELD);
    EXPECT_EQ(GetTextInput(TEXT_INPUT_STATE_FIELD), "WandererSir");
}

// The server knows of the shop only once it has been opened, and until it says so it cannot have closed it.
TEST_F(DragDrop, TheOwnShopIsDroppedOnlyWhenTheServerClosesTheShopItOpened)
{
    constexpr int AURA = 0x10;
    Enter("/sell");
    Drag(BagCell(1), In(CnltPersonalSell, {100, 100}));
    Receive(HasStatus(OWN_ID, AURA, 0));
    ASSERT_TRUE(IsPanelOpen(CnltAskDragAmount));
    Enter("70");
    Receive(HasStatus(OWN_ID, 0, 0));
    EXPECT_TRUE(IsPanelOpen(CnltPersonalSell));
    EXPECT_EQ(g_bOwnShop, OWN_SHOP_SETTING_UP);
    EXPECT_EQ(g_aiOwnShopPrice[0], 70);

    // Opened, but what the server says about the time before is no closing.
    Click(In(CnltPersonalSell, {170, 300}));
    Receive(HasStatus(OWN_ID, AURA, 0));
    EXPECT_EQ(g_bOwnShop, OWN_SHOP_OPEN);
    Receive(Join({HasStatus(OWN_ID, 0, KEEPS_SHOP), HasStatus(OWN_ID, 0, 0)}));
    EXPECT_FALSE(IsPanelOpen(CnltPersonalSell));
    EXPECT_EQ(g_bOwnShop, OWN_SHOP_NONE);
}

// A box whose question has gone away with the trade or the shop closes; what is typed next is no answer to it.
TEST_F(DragDrop, TheAmountBoxClosesWhenWhatItAsksAboutIsGone)
{
    constexpr int CLOSE_TRADE_AND_SHOPS = 320;
    for (const int end : {END_TRADE, CLOSE_TRADE_AND_SHOPS})
    {
        SCOPED_TRACE(end);
        Receive(Message(START_TRADE));
        Drag(BagCell(0), In(CnltTradeLeft, {40, 200}));
        ASSERT_TRUE(IsPanelOpen(CnltAskDragAmount));
        Receive(Message(end));
        RunFrames(1);
        EXPECT_FALSE(IsPanelOpen(CnltAskDragAmount));
        Enter("3");
        EXPECT_EQ(g_aTradeOffer[0].count, 0);
    }

    Enter("/sell");
    Drag(BagCell(1), In(CnltPersonalSell, {100, 100}));
    ASSERT_TRUE(IsPanelOpen(CnltAskDragAmount));
    Click(In(CnltPersonalSell, {215, 300}));
    RunFrames(1);
    EXPECT_FALSE(IsPanelOpen(CnltPersonalSell));
    EXPECT_FALSE(IsPanelOpen(CnltAskDragAmount));
}

// A move that asks nothing leaves the keyboard where it was: here with the title being typed.
TEST_F(DragDrop, AMoveThatAsksNothingLeavesTheKeyboardAlone)
{
    Open({CnltItem, CnltEQ, CnltState});
    Click(BagTab(1));
    Click(In(CnltState, {50, 145}));
    Drag(BagCell(1), In(CnltEQ, {90, 28}));
    ASSERT_EQ(SentRequests().size(), 1u);
    EXPECT_EQ(g_iActiveTextInput, TEXT_INPUT_STATE_FIELD);
}

// A title typed while the box asks gives the keys back to the box once it is set, as also when its panel closes: the
// number typed next is the amount, not a chat line.
TEST_F(DragDrop, TheAmountBoxTakesTheKeysBackFromATitleTypedMeanwhile)
{
    Open({CnltItem, CnltState});
    for (const auto leaveTitle :
         {+[](DragDrop& test) { test.Press(Key::Enter); }, +[](DragDrop& test) { test.PressWithCtrl(KeyOf('S')); }})
    {
        if (!IsPanelOpen(CnltState))
            OpenPanel(CnltState);
        Drag(BagCell(0), OPEN_GROUND);
        Click(In(CnltState, {50, 145}));
        Type("Sir");
        leaveTitle(*this);
        Enter("5");
        Requests sent = SentRequests();
        std::erase_if(sent, [](const Request& request) { return request[0] == SET_TITLE; });
        EXPECT_EQ(sent, Move(CnltItem, 0, CnltNone, 0, 5));
        EXPECT_FALSE(IsPanelOpen(CnltAskDragAmount));
    }
}

// A box that closes by itself, as when its trade ends, takes the keys from no other line: the title goes on.
TEST_F(DragDrop, AnAmountBoxThatClosesLeavesATitleBeingTyped)
{
    Receive(Message(START_TRADE));
    g_aPanelState[CnltState].m_iX = 520; // beside the trade
    OpenPanel(CnltState);
    Drag(In(CnltTradeRight, {40, 50}), In(CnltTradeLeft, {40, 200}));
    ASSERT_TRUE(IsPanelOpen(CnltAskDragAmount));
    Click(In(CnltState, {50, 145}));
    Type("Sir");
    Receive(Message(END_TRADE));
    RunFrames(1);
    ASSERT_FALSE(IsPanelOpen(CnltAskDragAmount));
    Type("e");
    EXPECT_EQ(GetTextInput(TEXT_INPUT_STATE_FIELD), "WandererSire");
}

// The box asks about one move; another that asks nothing, made meanwhile, neither closes it nor takes its keyboard.
TEST_F(DragDrop, AMoveThatAsksNothingLeavesTheBoxOfAnotherOpen)
{
    Open({CnltItem, CnltEQ});
    Drag(BagCell(0), OPEN_GROUND);
    ASSERT_TRUE(IsPanelOpen(CnltAskDragAmount));
    Click(BagTab(1));
    Drag(BagCell(1), In(CnltEQ, {90, 28}));
    EXPECT_TRUE(IsPanelOpen(CnltAskDragAmount));
    Enter("5");
    EXPECT_EQ(SentRequests(), (Requests{Move(CnltItem, 3, CnltEQ, 6, 1)[0], Move(CnltItem, 0, CnltNone, 0, 5)[0]}));
    EXPECT_FALSE(IsPanelOpen(CnltAskDragAmount));
}

// A price, an amount and a sum of money are typed as digits alone: "1,000" is a thousand, never a one followed by what
// the number could not read.
TEST_F(DragDrop, TheNumberLinesTakeOnlyDigits)
{
    Enter("/sell");
    Drag(BagCell(1), In(CnltPersonalSell, {100, 100}));
    Enter("1,000");
    EXPECT_EQ(g_aiOwnShopPrice[0], 1000);
    Click(In(CnltPersonalSell, {215, 300}));

    Receive(Message(START_TRADE));
    Type("2 500");
    Click(In(CnltTradeLeft, {160, 300}));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].U32At(8), 2500u);
}

// The own shop and the bank open the inventory by the inventory's own rule: not over the trade's copy of it.
TEST_F(DragDrop, TheOwnShopAndTheBankOpenTheInventoryOnlyWhereItMayOpen)
{
    constexpr int OPEN_BANK = 270;
    for (const PanelId panel : {CnltPersonalSell, CnltBank})
    {
        SCOPED_TRACE(panel);
        Receive(Message(START_TRADE));
        Click(In(CnltTradeLeft, {160, 300}));
        if (panel == CnltBank)
            Receive(Message(OPEN_BANK));
        else
            Enter("/sell");
        EXPECT_TRUE(IsPanelOpen(panel));
        EXPECT_FALSE(IsPanelOpen(CnltItem));
        EXPECT_EQ(PanelAt(BagCell(0)), CnltTradeRight);
        Receive(Message(END_TRADE));
        CloseAllPanels();
    }
}

// What is carried out of a panel that closes meanwhile (by Esc, or by the trade that starts) comes down nowhere.
TEST_F(DragDrop, AnIconWhosePanelClosesIsDroppedNowhere)
{
    for (const auto close : {+[](DragDrop& test) { test.Press(Key::Escape); },
                             +[](DragDrop& test) { test.Receive(Message(START_TRADE)); }})
    {
        OpenPanel(CnltItem);
        Hold(BagCell(1));
        close(*this);
        MoveMouse(OPEN_GROUND);
        RunFrames(1);
        Release(OPEN_GROUND);
        EXPECT_EQ(SentRequests(), Requests{});
        EXPECT_FALSE(g_bDragging);
    }
}

// A priced row of the shop being set up is the item that was priced: another item in its slot frees the row.
TEST_F(DragDrop, AnOwnShopRowIsFreedWhenItsSlotTakesAnotherItem)
{
    Enter("/sell");
    const Point shop = In(CnltPersonalSell, {100, 100});
    Drag(BagCell(0), shop);
    Enter("5");
    Drag(BagCell(1), shop);
    Enter("7");
    Receive(Inventory({{RED_POTION, 15}, {HERB, 1}}));
    EXPECT_EQ(g_aiOwnShopSlot, (std::array{0, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(g_aiOwnShopPrice, (std::array{5, 0, 0, 0, 0, 0, 0, 0}));
}

// What is offered in a trade is the item that was offered: another item in its slot leaves the offer.
TEST_F(DragDrop, AnOfferedItemLeavesTheOfferWhenItsSlotTakesAnotherItem)
{
    Receive(Message(START_TRADE));
    Drag(BagCell(2), In(CnltTradeLeft, {40, 200}));
    Drag(BagCell(1), In(CnltTradeLeft, {40, 200}));
    ASSERT_EQ(g_aTradeOffer[0].itemId, SWORD);
    Receive(Inventory({{RED_POTION, 20}, {APPLE, 1}, {HERB, 1}}));
    EXPECT_EQ(g_aTradeOffer[0].count, 0);
    EXPECT_EQ(g_aTradeOffer[1].count, 1);
    EXPECT_EQ(g_aTradeInventory[2].count, 0);
}

// A trade not yet offered takes no more from a slot than the slot holds now: what the server has taken out of a stack
// leaves the offer first and then the rest that could still be offered.
TEST_F(DragDrop, AnOfferIsHeldToWhatItsSlotStillHolds)
{
    Receive(Message(START_TRADE));
    const Point offer = In(CnltTradeLeft, {40, 200});
    Drag(BagCell(0), offer);
    Enter("8");
    Receive(Inventory({{RED_POTION, 10}}));
    EXPECT_EQ(g_aTradeOffer[0].count, 8);
    EXPECT_EQ(g_aTradeInventory[0].count, 2);
    Receive(Inventory({{RED_POTION, 5}}));
    EXPECT_EQ(g_aTradeOffer[0].count, 5);
    EXPECT_EQ(g_aTradeInventory[0].count, 0);
}

// A trade that ends takes back the keyboard only from its money line, not from the line of another question.
TEST_F(DragDrop, ATradeThatEndsLeavesTheKeyboardOfAnotherLine)
{
    Receive(Message(START_TRADE));
    OpenPanel(CnltEQ);
    Drag(In(CnltEQ, {160, 85}), OPEN_GROUND);
    ASSERT_EQ(g_iActiveTextInput, TEXT_INPUT_AMOUNT);
    Receive(Message(END_TRADE));
    RunFrames(1);
    Enter("5");
    EXPECT_EQ(SentRequests(), Move(CnltEQ, 9, CnltNone, 0, 5));
}

// The box asks about the item that was carried. Once the server has put another item into that slot, or emptied it,
// the box closes: no amount is dropped from the item that came instead, and no price is left on a freed row of the
// shop for the next item that takes the row.
TEST_F(DragDrop, TheAmountBoxClosesWhenItsItemLeavesItsSlot)
{
    const auto sentMoves = [this]
    {
        Requests moves = SentRequests();
        std::erase_if(moves, [](const Request& request) { return request[0] != MOVE_ITEM; });
        return moves;
    };

    OpenPanel(CnltItem);
    Drag(BagCell(0), OPEN_GROUND);
    ASSERT_TRUE(IsPanelOpen(CnltAskDragAmount));
    Receive(Inventory({{HERB, 20}}));
    Enter("3");
    EXPECT_EQ(sentMoves(), Requests{});
    EXPECT_FALSE(IsPanelOpen(CnltAskDragAmount));

    Receive(Inventory({{RED_POTION, 20}}));
    Enter("/sell");
    const Point shop = In(CnltPersonalSell, {100, 100});
    Drag(BagCell(0), shop);
    ASSERT_TRUE(IsPanelOpen(CnltAskDragAmount));
    Receive(Inventory({{HERB, 20}}));
    Enter("500");
    Drag(BagCell(1), shop);
    Press(Key::Escape);
    ASSERT_NE(g_aiOwnShopSlot[0], -1);
    EXPECT_EQ(g_aiOwnShopPrice, (std::array{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(IsPanelOpen(CnltAskDragAmount));
}

// A move into or out of the bank can be made only while the bank is open; once the server has closed it the box that
// asks how many closes too, and what is typed next moves nothing.
TEST_F(DragDrop, TheAmountBoxOfABankMoveClosesWithTheBank)
{
    constexpr int OPEN_BANK = 270;
    constexpr int CLOSE_BANK = 271;
    for (const bool intoTheBank : {true, false})
    {
        SCOPED_TRACE(intoTheBank);
        Receive(Join({Message(OPEN_BANK), BankContents({{ORE, 7}})}));
        const Point bank = In(CnltBank, {100, 30});
        Drag(intoTheBank ? BagCell(0) : bank, intoTheBank ? bank : BagCell(3));
        ASSERT_TRUE(IsPanelOpen(CnltAskDragAmount));
        Receive(Message(CLOSE_BANK));
        Enter("2");
        EXPECT_FALSE(IsPanelOpen(CnltAskDragAmount));
        for (const Request& request : SentRequests())
            EXPECT_NE(request[0], MOVE_ITEM);
    }
}

// A release may come at a place to which no move led, as from a tablet or a remote desktop: what is carried comes
// down where the button is released, not where the cursor was last seen.
TEST_F(DragDrop, AnIconComesDownWhereTheButtonIsReleased)
{
    Open({CnltItem, CnltBank});
    Hold(BagCell(1));
    MoveMouse(OPEN_GROUND);
    RunFrames(1);
    Release(In(CnltBank, {100, 30}));
    EXPECT_EQ(SentRequests(), Move(CnltItem, 1, CnltBank, 0, 1));
}

// A panel that another closes, as an invitation that lapses, lets go of nothing that the held button holds elsewhere:
// the carried icon is still drawn where it will come down, and a panel that is being moved still follows the cursor.
TEST_F(DragDrop, APanelThatClosesLeavesWhatIsHeldElsewhere)
{
    constexpr int PARTY_INVITATION_LAPSES = 312;
    const Point carried = OPEN_GROUND - Point{5, 5};
    OpenPanel(CnltItem);
    Receive(Invites(TO_PARTY, "Bryn"));
    Hold(BagCell(1));
    MoveMouse(OPEN_GROUND);
    RunFrames(1);
    const u32 withIcon = PixelAt(carried);
    Receive(Message(PARTY_INVITATION_LAPSES));
    ASSERT_FALSE(IsPanelOpen(CnltInviteParty));
    RunFrames(1);
    EXPECT_EQ(PixelAt(carried), withIcon);
    Release(OPEN_GROUND);
    EXPECT_EQ(SentRequests(), Move(CnltItem, 1, CnltNone, 0, 1));

    Receive(Invites(TO_PARTY, "Bryn"));
    const Point corner = g_aPanelState[CnltItem].Origin();
    const Point header = In(CnltItem, {100, 5});
    Hold(header);
    MoveMouse(header + Point{10, 0});
    Receive(Message(PARTY_INVITATION_LAPSES));
    MoveMouse(header + Point{20, 0});
    Release(header + Point{20, 0});
    EXPECT_EQ(g_aPanelState[CnltItem].Origin(), (corner + Point{20, 0}));
}

// What a press picks up is the thing in its slot at that moment. When the server puts something else there while the
// button is held, the release drops, banks or wears nothing, and no short-cut row is overwritten; a stack that only
// grows or shrinks is still what was picked up.
TEST_F(DragDrop, ACarriedIconStandsForWhatWasPickedUpNotForItsSlot)
{
    Receive(Join({Message(270), BankContents({{ORE, 7}})}));
    Open({CnltItem, CnltEQ, CnltSkill, CnltShortCut});
    Drag(SkillRowAt(FIRE_BOLT, 30), ShortCutCell(0));
    Drag(BagCell(0), ShortCutCell(1));
    const auto shortCuts = g_aShortCut;
    const Point bank = In(CnltBank, {100, 30});
    const Point helmet = In(CnltEQ, {90, 28});
    const std::vector otherSkills(SKILLS.begin() + 1, SKILLS.end());
    std::vector firstSkillForgotten(SKILLS.begin(), SKILLS.end());
    firstSkillForgotten[0].id = 0;
    RunFrames(1);
    SentRequests();

    const struct
    {
        const char* name;
        Point from;
        Point to;
        sample::Bytes change;
        Requests sent = {};
    } CASES[] = {
        {"a bag slot given another item", BagCell(0), bank, Inventory({{HERB, 20}})},
        {"a bag slot emptied", BagCell(0), bank, Inventory({{}})},
        {"a worn slot given another item", helmet, BagCell(13), Equipment({{BOOTS, 1}})},
        {"a bank slot given another item", bank, BagCell(13), BankContents({{HERB, 7}})},
        {"a skill row given another skill", SkillRowAt(FIRE_BOLT, 30), ShortCutCell(2), SkillList(otherSkills, 5)},
        {"a short-cut row whose skill is gone", ShortCutCell(0), ShortCutCell(1), SkillList(firstSkillForgotten, 5)},
        {"a stack that shrinks", BagCell(0), bank, Inventory({{RED_POTION, 1}}), Move(CnltItem, 0, CnltBank, 0, 1)},
    };
    for (const auto& [name, from, to, change, sent] : CASES)
    {
        SCOPED_TRACE(name);
        g_aShortCut = shortCuts;
        Hold(from);
        MoveMouse(to);
        RunFrames(1);
        Receive(change);
        RunFrames(1);
        Release(to);
        EXPECT_EQ(SentRequests(), sent);
        EXPECT_FALSE(IsPanelOpen(CnltAskDragAmount));
        EXPECT_EQ(g_aShortCut[1].m_iClass, SHORT_CUT_ITEM);
        EXPECT_EQ(g_aShortCut[2].m_iClass, SHORT_CUT_EMPTY);
        EXPECT_FALSE(g_bDragging);
        Receive(Join({SkillList({SKILLS.begin(), SKILLS.end()}, SKILL_LEVEL), Equipment({{HELMET, 1}}),
                      Inventory({{RED_POTION, 20}}), BankContents({{ORE, 7}})}));
    }
}

} // namespace
