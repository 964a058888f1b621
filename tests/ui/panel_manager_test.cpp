/*
 * Checks how open panels share the screen: their order, fading, dragging, scrolling and saved
 * places, and which of them a press reaches. PanelStack gives the open panels from bottom to top,
 * while g_aPanelState holds each one's place, brightness and scroll position, which some tests
 * write directly to lay one panel over another. Presses then go through the normal mouse messages,
 * and the stack and the requests sent show where they landed. The last tests follow the input
 * method's box beside the state panel's title line.
 */
#include "app/input/ime.h"
#include "app/input/text_input.h"
#include "common/friends.h"
#include "common/own_values.h"
#include "common/registry.h"
#include "common/trade.h"
#include "interface_test.h"
#include "platform/input_method.h"
#include "ui/chat.h"
#include "ui/item_description.h"
#include "ui/raise_costs.h"
#include "ui/targeting.h"

namespace
{

using namespace sample;
using Panels = InterfaceTest;
using Ids = std::vector<PanelId>;

// A copy of the stack, with the topmost panel last.
Ids OpenIds()
{
    return {PanelStack().begin(), PanelStack().end()};
}

TEST_F(Panels, KeepTheirOrderThroughOpeningRaisingAndClosing)
{
    // Opening the state panel a second time raises it to the top instead of listing it twice.
    Open({CnltState, CnltItem, CnltEQ, CnltState});
    EXPECT_EQ(OpenIds(), (Ids{CnltItem, CnltEQ, CnltState}));
    Click(In(CnltItem, {5, 5}));
    EXPECT_EQ(OpenIds(), (Ids{CnltEQ, CnltState, CnltItem}));
    Click(In(CnltState, {250, 8}));
    // The bank is not open, and closing it must leave the stack as it is.
    ClosePanel(CnltBank);
    EXPECT_EQ(OpenIds(), (Ids{CnltEQ, CnltItem}));

    Open({CnltBank, CnltSkill, CnltShortCut});
    // The stack is now equipment, bag, bank, skills, short cuts. Escape closes the equipment, bag
    // and skill panels together but spares the bank and the short cuts.
    Press(Key::Escape);
    EXPECT_EQ(OpenIds(), (Ids{CnltBank, CnltShortCut}));
}

TEST_F(Panels, AllButTheTopOneFadeToGrey)
{
    Open({CnltState, CnltItem});
    const Point onItem = In(CnltItem, {120, 20});
    RunFrames(3);
    const u32 bright = PixelAt(onItem);
    // A covered panel loses 10 a frame: 255 - 3 * 10 = 225.
    EXPECT_EQ(g_aPanelState[CnltState].m_iBrightness, 225);

    OpenPanel(CnltState);
    RunFrames(10);
    EXPECT_EQ(g_aPanelState[CnltState].m_iBrightness, 255);
    // Ten frames would take the bag to 155, but fading stops at 175. The red channel shrinks in
    // that proportion, and the margin of 2 allows for rounding.
    EXPECT_NEAR(PixelAt(onItem) >> 16, (bright >> 16) * 175 / 255, 2);
}

TEST_F(Panels, TheMainBarTogglesThem)
{
    const std::pair<Point, PanelId> BUTTONS[] = {
        {{629, 509}, CnltState},     {{691, 532}, CnltEQ},        {{695, 532}, CnltItem},       {{757, 509}, CnltSkill},
        {{658, 553}, CnltPartyInfo}, {{662, 576}, CnltGuildInfo}, {{728, 576}, CnltGameOption},
    };
    for (const auto& [button, panel] : BUTTONS)
    {
        Click(button);
        EXPECT_EQ(OpenIds(), Ids{panel});
        Click(button);
        // Were the second press of a double click to toggle as well, the panel would end up
        // closed.
        DoubleClick(button);
        EXPECT_EQ(OpenIds(), Ids{panel});
        Click(button);
    }
    const Point help{700, 560};
    const int before = g_nChatLines;
    Click(help);
    const int helpLines = g_nChatLines - before;
    DoubleClick(help);
    // One click and one double click print the help twice in all, so the second press of the
    // double click adds nothing.
    EXPECT_EQ(g_nChatLines - before, 2 * helpLines);
    OpenPanel(CnltComposite);
    Click({700, 520});
    Click({660, 520});
    EXPECT_EQ(OpenIds(), Ids{CnltComposite});
}

TEST_F(Panels, AMovedPanelTakesTheNextClickAndKeepsItsPlace)
{
    Open({CnltItem, CnltStore});
    const Point dropped{305, 205};
    // Gripped at {5, 5} and dropped at {305, 205}, the panel's origin comes to {300, 200}.
    Drag(In(CnltItem, {5, 5}), dropped);
    Post({.type = MessageType::LeftDown, .pos = dropped});
    EXPECT_EQ(g_iGrabbedPanel, CnltItem);
    Release(dropped);
    SavePanelLayout();

    RegistryKey key = OpenGameKey();
    key.WriteRegistryDword("CnltEQX", 40);
    // A text where a number belongs. The place then falls back to the default as a whole, {510,
    // 3}, and the valid x of 40 is not used alone.
    key.WriteRegistryString("CnltEQY", "lost");
    key.Save();
    LoadPanelLayout();
    RestoreOpenPanels();
    // The store was open too when the layout was saved, but only the bag comes back.
    EXPECT_EQ(OpenIds(), Ids{CnltItem});
    EXPECT_EQ(In(CnltItem, {}), (Point{300, 200}));
    EXPECT_EQ(In(CnltEQ, {}), (Point{510, 3}));
}

// The double click that follows a press on a close or OK button belongs to that press, not to what lies beneath.
TEST_F(Panels, ADoubleClickThatClosesAPanelReachesNothingBeneathIt)
{
    // With a full bag, the cell beneath the close button holds something that a stray press could
    // use or drag.
    Receive(Join({Inventory(std::vector<Stack>(30, {APPLE, 1})), FriendList({{.id = 100, .name = "Ann"}})}));
    g_bFriendListMode = true;
    const Point CLOSE{250, 8};
    const struct
    {
        const char* name;
        PanelId beneath;
        PanelId top;
        Point button;
        std::optional<Point> movedOnto; // the default layout without one
    } CASES[] = {
        {"a bag cell", CnltItem, CnltPartyInfo, CLOSE},
        {"another close button", CnltSkill, CnltState, CLOSE},
        {"a skill row", CnltSkill, CnltItemDesc, {214, 138}, SkillRowAt(HEAL, 100)},
        {"a friend's name", CnltPartyInfo, CnltState, CLOSE, In(CnltPartyInfo, {100, 40})},
    };
    for (const auto& [name, beneath, top, button, movedOnto] : CASES)
    {
        SCOPED_TRACE(name);
        ResetPanelPositions();
        Open({beneath, top});
        if (top == CnltItemDesc)
            ShowItemDescription("A description.");
        if (movedOnto)
        {
            // Shifts the top panel so that its button lies exactly on the chosen point. Those
            // points were worked out while the panels stood at their default places, which is why
            // each case resets them first.
            g_aPanelState[top].m_iX = movedOnto->x - button.x;
            g_aPanelState[top].m_iY = movedOnto->y - button.y;
        }
        // Held and moved, the second press drags nothing either.
        const Point at = In(top, button);
        const Point place = In(beneath, {});
        Click(at);
        // The click has already closed the top panel, so this second press arrives with only the
        // lower panel there.
        Post({.type = MessageType::LeftDoubleClick, .pos = at});
        MoveMouse(at + Point{30, 20});
        Release(at + Point{30, 20});
        EXPECT_EQ(OpenIds(), Ids{beneath});
        EXPECT_EQ(In(beneath, {}), place);
        EXPECT_EQ(SentRequests(), Requests{});
        EXPECT_FALSE(g_bTargeting);
        EXPECT_EQ(GetTextInput(TEXT_INPUT_CHAT), "");
        ClosePanel(beneath);
    }
}

TEST_F(Panels, AClickAfterAKeyClosedThePanelUnderTheCursorReachesThePanelBeneath)
{
    constexpr int CLOSE_BANK = 131;
    Receive(Message(270));
    const Point bankOk = In(CnltBank, {215, 300});
    OpenPanel(CnltSkill);
    // Puts the skill panel's point {100, 100} over the bank's OK button.
    g_aPanelState[CnltSkill].m_iX = bankOk.x - 100;
    g_aPanelState[CnltSkill].m_iY = bankOk.y - 100;
    MoveMouse(bankOk);
    PressWithCtrl(KeyOf('K'));
    // The mouse has not moved since the key closed the skill panel, so the press itself must find
    // the bank there.
    Post({.type = MessageType::LeftDown, .pos = bankOk});
    Release(bankOk);
    EXPECT_EQ(SentRequests(), Requests{{CLOSE_BANK}});
}

// The two halves of a trade are drawn together above whatever else is open, so they take the clicks and drops there.
TEST_F(Panels, BothHalvesOfATradeRiseTogether)
{
    // Makes the first stat's raise button live, so a press that fell through the trade to the
    // state panel would send a request.
    g_iStatPoints = 6;
    g_iStat1Base = g_iStat1Total = 50;
    UpdateRaiseableStats();
    Receive(Message(323));
    const Point partnerCellOverRaise = In(CnltState, {75, 48});
    const Point ownOffer = In(CnltTradeLeft, {40, 200});
    const Point apple = In(CnltTradeRight, {77, 52});

    OpenPanel(CnltState);
    // A press on the right half must raise the left one too, since the next click lands where the
    // left half covers the raise button.
    Click(In(CnltTradeRight, {200, 150}));
    Click(partnerCellOverRaise);
    EXPECT_EQ(SentRequests(), Requests{});

    OpenPanel(CnltSkill);
    // The skill panel was opened last and lies on top. Pressing the apple raises both halves, so
    // the drop reaches the offer on the left.
    Drag(apple, ownOffer);
    EXPECT_EQ(g_aTradeOffer[0].itemId, APPLE);
}

TEST_F(Panels, ADialogThatWasOpenAtAMapChangeBlocksNothingAfterwards)
{
    Open({CnltItem, CnltBuyMenu});
    ResetPanelStack();
    RestoreOpenPanels();
    EXPECT_EQ(OpenIds(), Ids{CnltItem});
    // The open flag is checked as well as the stack, because a dialog still marked open could go
    // on holding back input.
    EXPECT_FALSE(IsPanelOpen(CnltBuyMenu));
}

TEST_F(Panels, ThumbArrowsAndWheelScrollWithinTheList)
{
    OpenPanel(CnltSkill);
    const PanelState& panel = g_aPanelState[CnltSkill];
    // Eight rows are in view, so the last possible first row is the number of skills less 8.
    const int lastRow = SKILLS.size() - 8;

    Click(In(CnltSkill, {233, 20}));
    EXPECT_EQ(panel.m_iFirstRow, 0);
    Click(In(CnltSkill, {233, 270}));
    Wheel(-2);
    EXPECT_EQ(panel.m_iFirstRow, 3);
    // The thumb travels 215 pixels in proportion to the first row, rounded down.
    EXPECT_EQ(panel.m_iThumb, 3 * 215 / lastRow);

    Hold(In(CnltSkill, {233, 30 + panel.m_iThumb}));
    // Far below the track: row and thumb stop at their ends, and the move to y = 0 brings them
    // back to the top.
    MoveMouse({233, 450});
    EXPECT_EQ(panel.m_iFirstRow, lastRow);
    EXPECT_EQ(panel.m_iThumb, 215);
    MoveMouse({233, 0});
    Release({233, 0});
    EXPECT_EQ(panel.m_iFirstRow, 0);
    // Dragging the thumb must not drag the panel along.
    EXPECT_EQ(panel.Origin(), (Point{0, 3}));
}

// The server sends the skill list again after every raise.
TEST_F(Panels, ASkillListThatComesAgainLeavesTheSkillPanelWhereItWasScrolled)
{
    OpenPanel(CnltSkill);
    const PanelState& panel = g_aPanelState[CnltSkill];
    Click(In(CnltSkill, {233, 270}));
    Wheel(-2);
    ASSERT_EQ(panel.m_iFirstRow, 3);

    Receive(SkillList({SKILLS.begin(), SKILLS.end()}, 2));
    EXPECT_EQ(panel.m_iFirstRow, 3);
    EXPECT_EQ(panel.m_iThumb, 3 * 215 / (static_cast<int>(SKILLS.size()) - 8));

    // Ten skills leave 10 - 8 = 2 as the last first row, so row 3 is pulled back to 2.
    Receive(SkillList({SKILLS.begin(), SKILLS.begin() + 10}, 2));
    EXPECT_EQ(panel.m_iFirstRow, 2) << "as far as the shorter list reaches";
    Click(In(CnltSkill, {233, 270}));
    EXPECT_EQ(panel.m_iFirstRow, 2);

    // A thumb being dragged goes on following the pointer.
    Receive(SkillList({SKILLS.begin(), SKILLS.end()}, 2));
    // The thumb is read afresh, since the longer list has moved it up from the end of its track.
    Hold(In(CnltSkill, {233, 30 + panel.m_iThumb}));
    Receive(SkillList({SKILLS.begin(), SKILLS.end()}, 2));
    MoveMouse({233, 450});
    EXPECT_EQ(panel.m_iFirstRow, static_cast<int>(SKILLS.size()) - 8);
    Release({233, 450});
}

TEST_F(Panels, ClosingTheStatePanelDropsTheTitleThatWasBeingTyped)
{
    OpenPanel(CnltState);
    Click(In(CnltState, {50, 145}));
    EXPECT_EQ(g_iActiveTextInput, TEXT_INPUT_STATE_FIELD);
    Press(Key::Escape);
    EXPECT_EQ(g_iActiveTextInput, TEXT_INPUT_CHAT);
    // The title is abandoned, not sent.
    EXPECT_EQ(SentRequests(), Requests{});
}

} // namespace

namespace
{

// The input method stands beside the title line wherever the state panel has been moved.
TEST_F(Panels, TheInputMethodFollowsTheMovedStatePanel)
{
    OpenPanel(CnltState);
    Click(In(CnltState, {50, 145}));
    RunFrames();
    const std::optional<Rect> atHome = InputMethodArea();
    ASSERT_TRUE(atHome);

    g_aPanelState[CnltState].m_iX += 300;
    g_aPanelState[CnltState].m_iY += 200;
    RunFrames();
    EXPECT_EQ(InputMethodArea(), atHome->MovedBy({300, 200}));
}

// A state panel moved to the right edge of the picture leaves the composition no room beside its title line: the box
// then stands as far right as it can, so that the end of what is being composed, where its cursor is, stays in sight.
TEST_F(Panels, TheInputMethodBesideAStatePanelAtTheEdgeStaysInThePicture)
{
    OpenPanel(CnltState);
    Click(In(CnltState, {50, 145}));
    // Leaves 259 pixels from the panel's left edge to the picture's.
    g_aPanelState[CnltState].m_iX = PICTURE_WIDTH - 259;
    g_bImeComposing = true;
    const std::string twenty = Big5("一二三四五六七八九十一二三四五六七八九十");
    g_szImeComposition = std::string_view(twenty);
    RunFrames();
    const std::optional<Rect> area = InputMethodArea();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->right, PICTURE_WIDTH - 1);
    // Twenty Big5 characters are 40 bytes of 6 pixels each, with 3 pixels of border on either
    // side: 246. The right edge is inclusive, hence the + 1.
    EXPECT_EQ(area->right - area->left + 1, 2 * 3 + 40 * 6) << "the whole composition is beside it";
}

} // namespace
