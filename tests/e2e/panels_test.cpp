#include "e2e/play_test.h"
#include "platform/clock.h"
#include "sample/writers/bytes.h"
#include "support/png.h"

#include <algorithm>

using namespace sample;

namespace
{

constexpr Point ITEMS_AT{510, 184};
constexpr Sight EQUIPMENT_PANEL = Interface({2 + 100, 476}, {60, 15}, {510 + 100, 3});
constexpr Sight SKILL_PANEL = Interface({707, 278}, {98, 18}, {128, 3 + 289});
constexpr Sight AMOUNT_OK_BUTTON = Interface({784 + 40, 301 + 44}, {49, 20}, {617 + 40, 365 + 44});
constexpr Sight LIST_OK_BUTTON = OkButton({157, 3 + 291});
constexpr Sight CHOICE_DIALOG = Interface({264, 474}, {257, 16}, {255, 144 + 170});
constexpr Sight CROSSHAIR_WITH_LEVEL{"Mouse", {64, 32}, {18, 32}, {-16, -16}};

constexpr Point BagCell(int cell)
{
    return ITEMS_AT + Point{37 + 42 * (cell % 5), 54 + 34 * (cell / 5)};
}

constexpr Sight ItemIcon(ItemId item, Point at)
{
    return {"Item", {1 + 33 * (item % 30), 1 + 29 * (item / 30)}, {32, 14}, at};
}

class PanelPlay : public PlayTest
{
protected:
    void Say(std::string_view line)
    {
        desktop.Type(line);
        desktop.Press("Return");
    }

    void EnterAmount(std::string_view amount)
    {
        AwaitNewFrame();
        See(AMOUNT_OK_BUTTON);
        Say(amount);
    }

    void AskTheGuide(int topic, int choice)
    {
        TalkTo(GUIDE_ID);
        Choose(topic);
        Choose(choice);
    }

    // The kinds of the requests heard up to the next one of that kind, which ends the list.
    std::vector<int> KindsHeardUntil(int kind)
    {
        std::vector<Bytes>& heard = server.received;
        const auto isIt = [=](const Bytes& message) { return message.U32At(0) == REQUEST && message.U16At(4) == kind; };
        Await([&] { return std::ranges::any_of(heard, isIt); });

        const auto found = std::ranges::find_if(heard, isIt);
        std::vector<int> kinds;
        for (auto message = heard.begin(); message != found + 1; ++message)
        {
            if (message->U32At(0) == REQUEST)
                kinds.push_back(message->U16At(4));
        }
        heard.erase(heard.begin(), found + 1);
        return kinds;
    }

    // So that the next click at the place of an earlier one does not make a double click of them, which acts once on a
    // button that sends.
    void AwaitDoubleClickTime()
    {
        constexpr u32 DOUBLE_CLICK_MS = 600;
        const u32 start = NowMs();
        Await([&] { return NowMs() - start > DOUBLE_CLICK_MS; });
    }

    // Without moving the mouse, and late enough after an earlier click there not to make a double click of it.
    void ClickWhereTheCursorStays()
    {
        AwaitDoubleClickTime();
        desktop.Xdotool({"click", "1"});
    }

    void UseFirstShortCutOnTheSlime()
    {
        desktop.Press("F1");
        ClickInWorld(Where(BLUE_SLIME_ID), 1.5f, CROSSHAIR_WITH_LEVEL);
        const Bytes request = Hear(USE_SKILL);
        EXPECT_EQ(request.U8At(13), SKILLS[0].id);
        EXPECT_EQ(request.U16At(14), BLUE_SLIME_ID);
    }
};

class Restart : public PanelPlay, public testing::WithParamInterface<bool>
{
};

} // namespace

TEST_P(Restart, BringsBackLayoutShortCutsAndWhisperNames)
{
    desktop.AddKeys(U"你好");
    StartInWorld();

    desktop.Press("ctrl+e");
    See(EQUIPMENT_PANEL);
    desktop.Click({710, 520});
    See(ITEM_PANEL);
    desktop.Click(ITEMS_AT + Point{128, 26});
    desktop.Drag(BagCell(2), {640, 90});
    EXPECT_EQ(Hear(MOVE_ITEM).U16At(16), 0);
    desktop.Click({640, 12});
    See(ItemIcon(HELMET, {510 + 77, 3 + 16}));
    desktop.Press("Escape");

    desktop.Press("ctrl+f");
    desktop.Press("ctrl+k");
    See(SKILL_PANEL);
    desktop.Drag({36, 3 + 34}, {482 + 18, 447 + 15});
    constexpr Point MOVED{40, 60};
    desktop.Drag({60, 10}, Point{60, 10} + MOVED);
    See(SKILL_PANEL.MovedBy(MOVED));
    UseFirstShortCutOnTheSlime();

    Say("/Borin 你好");
    EXPECT_EQ(Hear(CHAT).TextAt(12, 99), Big5("/Borin 你好"));
    Say("你好");
    Hear(CHAT);
    Await(
        [&]
        {
            Say("/savechat");
            const auto holdsTheLine = [](const auto& file)
            { return ReadText(file).find(Big5(":你好")) != std::string::npos; };
            return std::filesystem::exists("ChatLog") &&
                   std::ranges::any_of(std::filesystem::directory_iterator("ChatLog"), holdsTheLine);
        });

    if (GetParam())
        desktop.CloseWindow();
    else
        desktop.Press("F12");
    ExpectCleanEnd();

    StartInWorld();
    See(SKILL_PANEL.MovedBy(MOVED));
    UseFirstShortCutOnTheSlime();

    // Mira has whispered too, before or after.
    std::vector<std::string> recalled;
    for (const std::string_view steps : {"1", "2"})
    {
        desktop.Xdotool({"key", "--repeat", std::string(steps), "Up"});
        Say("again");
        recalled.push_back(Hear(CHAT).TextAt(12, 99));
    }
    EXPECT_EQ(std::ranges::count(recalled, "/Borin again"), 1);
}

INSTANTIATE_TEST_SUITE_P(After, Restart, testing::Bool(), [](const auto& way) { return way.param ? "Close" : "F12"; });

TEST_F(PanelPlay, BuyingSellingBankingAndKeepingAShop)
{
    StartInWorld();
    constexpr Sight BUY_BUTTON = Interface({264 + 102, 301 + 136}, {45, 17}, {102, 183 + 136});
    constexpr Sight SELL_BUTTON = Interface({264 + 150, 301 + 136}, {41, 17}, {150, 183 + 136});

    TalkTo(MERCHANT_ID);
    Click(BUY_BUTTON);
    See(LIST_OK_BUTTON);
    desktop.Click({36, 3 + 32});
    Click(LIST_OK_BUTTON);
    const Bytes basket = Hear(SHOP_BUY);
    EXPECT_EQ(basket.U16At(12), BLUE_POTION);
    EXPECT_EQ(basket.U16At(14), 5);

    TalkTo(MERCHANT_ID);
    Click(SELL_BUTTON);
    See(LIST_OK_BUTTON);
    desktop.Click({36, 3 + 64});
    Click(LIST_OK_BUTTON);
    EXPECT_EQ(Hear(SHOP_SELL).U16At(18), 6 + 5);

    TalkTo(BANKER_ID);
    Hear(BANK_LIST);
    desktop.Drag(BagCell(0), {340, 200});
    EnterAmount("4");
    EXPECT_EQ(Hear(MOVE_ITEM).U16At(18), 4);
    desktop.Click({340, 10});
    See(ItemIcon(RED_POTION, {220 + 20, 3 + 19 + 32}));
    Click(OkButton({220 + 199, 3 + 291}));
    Hear(BANK_CLOSE);
    Await([&] { return !Shows(OkButton({220 + 199, 3 + 291})); });

    Say("/sell");
    desktop.Drag(BagCell(0), {340, 200});
    EnterAmount("75");
    desktop.Click({340, 10});
    Click(OkButton({220 + 157, 3 + 291}));
    EXPECT_EQ(Hear(STALL_OPEN).U32At(20), 75);
    desktop.Click({220 + 219, 3 + 301});
    Hear(STALL_CLOSE);
}

// A potion drunk while the merchant's sell list is open leaves the list as it was, to sell what was chosen.
TEST_F(PanelPlay, APotionDrunkWhileSellingLeavesTheSellListOpen)
{
    StartInWorld();
    constexpr Sight SELL_BUTTON = Interface({264 + 150, 301 + 136}, {41, 17}, {150, 183 + 136});
    TalkTo(MERCHANT_ID);
    Click(SELL_BUTTON);
    See(LIST_OK_BUTTON);
    desktop.Click({36, 3 + 64});
    desktop.Click({710, 520});
    See(ITEM_PANEL);

    desktop.Click(BagCell(0), 1, 2);
    Hear(USE_ITEM);
    // The server answers in order: once the description has come, so has the bag with one potion fewer.
    desktop.Click(BagCell(1), 3);
    Hear(DESCRIBE_ITEM);
    See(OkButton({245 + 194, 310 + 128}));
    WritePng("selling-after-a-potion", desktop.Picture());
    desktop.Click({128, 10}); // the list comes to the front, no longer dimmed
    Click(LIST_OK_BUTTON);
    EXPECT_EQ(Hear(SHOP_SELL).U16At(18), 6) << "all the blue potions, as chosen";
}

// The server puts another item into the slot of the stack that is being carried to the bank: the carried icon goes,
// the arrow comes back, and the release over the bank banks nothing.
TEST_F(PanelPlay, AStackThatTheServerReplacesWhileCarriedIsNotBanked)
{
    StartInWorld();
    TalkTo(BANKER_ID);
    Hear(BANK_LIST);
    constexpr Point BANK{340, 200};
    const auto nearBank = [&]
    {
        const std::vector<u32> picture = desktop.Picture();
        std::vector<u32> near;
        for (int y = BANK.y - 15; y < BANK.y + 17; ++y)
            near.insert(near.end(), picture.begin() + y * PICTURE_WIDTH + BANK.x - 15,
                        picture.begin() + y * PICTURE_WIDTH + BANK.x + 17);
        return near;
    };
    desktop.MoveMouse(BANK);
    See(ARROW.MovedBy(BANK));
    const std::vector<u32> empty = nearBank();

    desktop.MoveMouse(BagCell(0));
    desktop.Xdotool({"mousedown", "1"});
    desktop.MoveMouse(BANK);
    Await([&] { return nearBank() != empty && !Shows(ARROW.MovedBy(BANK)); });
    WritePng("carried-stack", desktop.Picture());

    server.Client()->Send(Batch(Inventory({{GEM, 1}})));
    See(ARROW.MovedBy(BANK));
    WritePng("carried-stack-replaced", desktop.Picture());
    desktop.Xdotool({"mouseup", "1"});
    Say("done");
    EXPECT_EQ(KindsHeardUntil(CHAT), std::vector<int>{CHAT});
}

TEST_F(PanelPlay, ATradeAndAParty)
{
    StartInWorld();
    constexpr Sight ACCEPT_BUTTON = OkButton({418 + 149, 292 + 128});

    AskTheGuide(1, 2);
    Click(ACCEPT_BUTTON);
    EXPECT_EQ(Hear(TRADE_ANSWER).U16At(10), 1);
    See(OkButton({152, 3 + 293}));
    desktop.Drag(BagCell(0), {130, 240});
    EnterAmount("3");
    desktop.Type("1,200");
    Click(OkButton({152, 3 + 293}));
    const Bytes offer = Hear(TRADE_OFFER);
    EXPECT_EQ(offer.U32At(8), 1200);
    EXPECT_EQ(offer.U8At(44), 3);
    See(ItemIcon(GEM, {29, 3 + 33}));
    AwaitDoubleClickTime();
    Click(Interface({577, 2}, {41, 21}, {152, 3 + 293}));
    Hear(TRADE_CONFIRM);
    Await([&] { return !Shows(ItemIcon(GEM, {29, 3 + 33})); });

    AskTheGuide(1, 0);
    Click(ACCEPT_BUTTON);
    EXPECT_EQ(Hear(PARTY_ANSWER).U16At(10), 1);
    See(Interface({902, 2}, {16, 70}, {418 + 14, 292 + 88}));
}

// With the store open, another NPC clicked is not talked to: the store's choice still answers the merchant.
TEST_F(PanelPlay, TheStoreAnswersTheMerchantWhoOpenedIt)
{
    StartInWorld();
    constexpr Sight BUY_BUTTON = Interface({264 + 102, 301 + 136}, {45, 17}, {102, 183 + 136});

    // Over the guide, the cursor offers to talk until the store holds the world, and then no more.
    const auto awaitCursorOverGuide = [&](const Sight& cursor)
    {
        Await(
            [&]
            {
                const Point guide = OnScreen(Where(GUIDE_ID), 3);
                desktop.MoveMouse(guide);
                return Shows(cursor.MovedBy(guide));
            });
    };
    awaitCursorOverGuide(SPEECH);
    TalkTo(MERCHANT_ID);
    See(BUY_BUTTON);
    awaitCursorOverGuide(ARROW);
    desktop.Xdotool({"click", "1"});
    AwaitNewFrame();
    WritePng("store-and-the-guide-clicked", desktop.Picture());
    desktop.Click(BUY_BUTTON.Middle()); // where it is, whether or not something has come over it
    EXPECT_EQ(KindsHeardUntil(NPC_CHOICE), std::vector<int>{NPC_CHOICE}) << "no talk to the guide";
    See(LIST_OK_BUTTON);
}

// A name pressed on the lower part of its row is the one selected: the kick and the whisper reach that one.
TEST_F(PanelPlay, APartyMemberOrFriendIsTakenWhereTheirNameIsDrawn)
{
    StartInWorld();
    constexpr Point PARTY_PANEL{418, 292};
    constexpr Point FIFTH_ROW_LOW = PARTY_PANEL + Point{100, 36 + 17 * 4 + 14};

    AskTheGuide(1, 0);
    Click(OkButton(PARTY_PANEL + Point{149, 128}));
    Hear(PARTY_ANSWER);
    See(Interface({902, 2}, {16, 70}, PARTY_PANEL + Point{14, 88}));
    desktop.Click(FIFTH_ROW_LOW);
    AwaitNewFrame();
    WritePng("party-fifth-member-selected", desktop.Picture());
    desktop.Click(PARTY_PANEL + Point{220, 55});
    EXPECT_EQ(Hear(PARTY_REMOVE).U16At(10), 4);

    desktop.Click(PARTY_PANEL + Point{21, 50});
    desktop.Click(FIFTH_ROW_LOW, 1, 2);
    AwaitNewFrame();
    WritePng("friend-fifth-double-clicked", desktop.Picture());
    Say("hello");
    const Bytes whisper = Hear(CHAT);
    EXPECT_EQ(whisper.TextAt(12, whisper.U16At(10)), "/Bram hello");
}

// Mira's party invitation lies beneath Grusk's invitation to a party battle, and still names Mira.
TEST_F(PanelPlay, TwoInvitationsAtOnceEachNameTheirOwnInviter)
{
    StartInWorld();
    constexpr Point INVITATION{418, 292};

    // Where the two lines of the invitation on top, which name the inviter, are lit: the letters are light on the dark
    // back, through which a little of the world shows.
    const auto invitationText = [&]
    {
        const std::vector<u32> picture = desktop.Picture();
        std::vector<bool> lit;
        for (int y = INVITATION.y + 18; y < INVITATION.y + 48; ++y)
            for (int x = INVITATION.x + 20; x < INVITATION.x + 240; ++x)
                lit.push_back((picture[y * PICTURE_WIDTH + x] & 0xFF) > 0xA0);
        return lit;
    };

    AskTheGuide(1, 0);
    See(OkButton(INVITATION + Point{149, 128}));
    AwaitNewFrame();
    const std::vector<bool> fromMira = invitationText();
    AskTheGuide(1, 3);
    AwaitNewFrame();
    WritePng("battle-invitation-over-a-party-invitation", desktop.Picture());
    EXPECT_NE(invitationText(), fromMira) << "Grusk's invitation to a party battle is on top";
    Click(Interface({577, 98}, {41, 21}, INVITATION + Point{194, 128}));
    EXPECT_EQ(Hear(BATTLE_ANSWER).U16At(10), 0);
    AwaitNewFrame();
    WritePng("party-invitation-left-beneath", desktop.Picture());
    EXPECT_EQ(invitationText(), fromMira) << "the party invitation beneath still names Mira";
    Click(OkButton(INVITATION + Point{149, 128}));
    EXPECT_EQ(Hear(PARTY_ANSWER).U16At(10), 1);
}

// A panel that opens under a cursor that stays where it is takes the next click there, and shows the arrow over it.
TEST_F(PanelPlay, APanelOpenedUnderAStillCursorTakesItsClick)
{
    StartInWorld();
    constexpr Sight STORE_LEAVE = Interface({264 + 194, 301 + 138}, {43, 14}, {194, 183 + 138});

    // The store opens over the merchant, under the cursor that has just talked to him.
    TalkTo(MERCHANT_ID);
    See(STORE_LEAVE);
    WritePng("store-under-the-cursor", desktop.Picture());
    ClickWhereTheCursorStays();
    Click(STORE_LEAVE);
    EXPECT_EQ(KindsHeardUntil(NPC_CHOICE), std::vector<int>{NPC_CHOICE});

    // The bag opens over the slime that the cursor points at.
    Point slime;
    Await(
        [&]
        {
            desktop.MoveMouse(slime = OnScreen(Where(SLIME_ID), 1.0f));
            return Shows(BLADE.MovedBy(slime));
        });
    desktop.Press("ctrl+i");
    See(ITEM_PANEL);
    Await([&] { return Shows(ARROW.MovedBy(slime)); });
    WritePng("bag-over-the-slime", desktop.Picture());
    ClickWhereTheCursorStays();
    Say("here");
    EXPECT_EQ(KindsHeardUntil(CHAT), std::vector<int>{CHAT});
}

// The two halves of a trade are drawn above the skill list, and take the drop there.
TEST_F(PanelPlay, ATradeRisesAsAPair)
{
    StartInWorld();
    AskTheGuide(1, 2);
    Click(OkButton({418 + 149, 292 + 128}));
    Hear(TRADE_ANSWER);
    See(OkButton({152, 3 + 293}));
    desktop.Press("ctrl+k");
    See(SKILL_PANEL);
    desktop.Click(ITEMS_AT + Point{240, 160});
    AwaitNewFrame();
    WritePng("trade-over-the-skill-list", desktop.Picture());
    desktop.Drag(BagCell(0), {130, 240});
    EnterAmount("3");
    desktop.Type("120");
    Click(OkButton({152, 3 + 293}));
    EXPECT_EQ(Hear(TRADE_OFFER).U8At(44), 3);
}

TEST_F(PanelPlay, DyingAndLosingTheConnection)
{
    StartInWorld();
    AskTheGuide(3, 0);
    Click(Interface({784 + 42, 381 + 18}, {67, 12}, {324 + 42, 210 + 18}));
    Hear(RESPAWN);

    AskTheGuide(3, 1);
    Click(OkButton({255 + 194, 181 + 128}));
    AwaitLoginDialog();
    LogIn();
    StartCharacter();
    TalkTo(GUIDE_ID);
    Choose(0);
    Click(OkButton({255 + 194, 181 + 128}));
    Hear(NPC_CHOICE);
}

// A text file older than the server's: it holds the guide's greeting but none of the answers that the server offers.
TEST_F(PanelPlay, AGuideWhoseAnswersTheTextsLackLetsThePlayerWalkOn)
{
    Save("Data/NPCClientData.cat", Deflate(BytesOf("1\tWelcome, traveller.#\r\n")));
    StartInWorld();
    TalkTo(GUIDE_ID);
    AwaitNewFrame();
    AwaitNewFrame();
    WritePng("npc-no-known-choice", desktop.Picture());
    EXPECT_FALSE(Shows(CHOICE_DIALOG));

    const Spot goal = Where(OWN_ID) + Spot{3, 5};
    ClickInWorld(goal, 0, ARROW);
    const Bytes move = Hear(MOVE);
    EXPECT_EQ((Spot{move.U16At(10), move.U16At(12)}), goal);
    AwaitNewFrame();
    WritePng("npc-no-known-choice-walking", desktop.Picture());
}

// The minimap lies over the world: a click on it walks nowhere, until Ctrl+M has switched it off.
TEST_F(PanelPlay, TheMinimapTakesTheClicksThatLandOnItWhileItShows)
{
    StartInWorld();
    // Two neighbouring spots of the grass that the lower left of the minimap covers.
    constexpr Rect GRASS_UNDER_THE_MAP{640, 110, 700, 160};
    const Spot own = Where(OWN_ID);
    Spot spot{};
    for (int dy = -30; dy <= 30 && spot == Spot{}; ++dy)
    {
        for (int dx = -30; dx <= 30; ++dx)
        {
            const Spot here = own + Spot{dx, dy};
            if (GRASS_UNDER_THE_MAP.Contains(OnScreen(here, 0)) &&
                GRASS_UNDER_THE_MAP.Contains(OnScreen(here + Spot{1, 0}, 0)))
            {
                spot = here;
                break;
            }
        }
    }
    ASSERT_NE(spot, Spot{});

    ClickInWorld(spot + Spot{1, 0}, 0, ARROW);
    WritePng("minimap-over-the-grass", desktop.Picture());
    for (int mode = 2; mode != 0; mode = (mode + 1) % 4)
        desktop.Press("ctrl+m");
    AwaitNewFrame();
    WritePng("minimap-switched-off", desktop.Picture());
    ClickInWorld(spot, 0, ARROW);
    const Bytes move = Hear(MOVE);
    EXPECT_EQ((Spot{move.U16At(10), move.U16At(12)}), spot);
}

// The chat raised to 15 rows lies under the dialogs: the guide's farewell, drawn over its upper rows, takes the click.
TEST_F(PanelPlay, ADialogOverTheRaisedChatTakesItsClicks)
{
    StartInWorld();
    TalkTo(GUIDE_ID);
    AwaitNewFrame();
    See(CHOICE_DIALOG);
    for (int rows = 5; rows < 15; ++rows)
        desktop.Click({468, 578});
    AwaitNewFrame();
    WritePng("dialog-over-the-raised-chat", desktop.Picture());
    Choose(4);
}
