#include "fuzz/panel_visit.h"

#include "app/startup.h"
#include "app/world_frame/passes.h"
#include "fuzz/drawn_rules.h"
#include "platform/messages.h"
#include "render/render_device.h"
#include "render/texture_manager.h"
#include "ui/layouts.h"
#include "ui/mouse.h"
#include "ui/panel_table.h"
#include "ui/ui_sprites.h"

#include <vector>

namespace
{

// Far enough to reach either end of the longest list.
constexpr int WHEEL_NOTCHES_TO_END = 1000;

// The rows of the tall lists, as describing and the rows' own clicks see them.
constexpr CellGrid LIST_ENTRY_ROWS{.x = 20, .y = 23, .rows = LIST_ROWS, .stepY = 32, .width = 204, .height = 25};
constexpr CellGrid EQUIPMENT_CELLS{
    .x = 77, .y = 16, .columns = 2, .rows = 5, .stepX = 72, .stepY = 28, .width = 32, .height = 24};
constexpr CellGrid GUILD_NAME_CHOICES{.x = 23, .y = 196, .rows = 2, .stepY = 25, .width = 211, .height = 17};
constexpr CellGrid NO_ROWS{.rows = 0};

// Where the party panel's tabs are pressed.
constexpr Point FRIEND_TAB{21, 50};
constexpr Point PARTY_TAB{21, 120};
constexpr Point NO_TAB{-1, -1};

struct Visit
{
    PanelId panel;
    CellGrid rows;
    CellGrid moreRows = NO_ROWS;
    Point tab = NO_TAB; // pressed first, when there is one
};

constexpr Visit VISITS[] = {
    {CnltItem, BAG_HOVER_CELLS},
    {CnltEQ, EQUIPMENT_CELLS},
    {CnltBank, LIST_ENTRY_ROWS},
    {CnltSkill, LIST_ENTRY_ROWS},
    {CnltStore, NO_ROWS},
    {CnltBuyMenu, LIST_ENTRY_ROWS},
    {CnltSellMenu, LIST_ENTRY_ROWS},
    {CnltBuyPersonalSell, LIST_ENTRY_ROWS},
    {CnltTradeRight, BAG_HOVER_CELLS},
    {CnltTradeLeft, OWN_OFFER_CELLS, PARTNER_OFFER_CELLS},
    {CnltPersonalSell, LIST_ENTRY_ROWS},
    {CnltPartyInfo, PARTY_INFO_ROWS, NO_ROWS, FRIEND_TAB},
    {CnltPartyInfo, PARTY_INFO_ROWS, NO_ROWS, PARTY_TAB},
    {CnltGuildInfo, GUILD_INFO_ROWS},
    {CnltPlayerInfo, NO_ROWS},
    {CnltEventMessage, NO_ROWS},
    {CnltEventSelect, CHOICE_ROWS},
    {CnltAskGuildName, GUILD_NAME_CHOICES},
    {CnltInviteParty, NO_ROWS},
    {CnltInvitePtBattle, NO_ROWS},
    {CnltInviteTrade, NO_ROWS},
    {CnltInviteGuild, NO_ROWS},
    {CnltComposite, BAG_HOVER_CELLS, COMPOSITE_CELLS},
    {CnltCompositeReport, NO_ROWS},
    {CnltItemDesc, NO_ROWS},
};

void Send(const WindowMessage& message)
{
    PostWindowMessage(message);
    PumpMessages();
}

void MoveTo(Point at)
{
    MoveMouseTo(at);
}

void Press(MessageType down, MessageType up, Point at)
{
    PressMouseAt(down, up, at);
}

Point CentreOf(const CellGrid& grid, int cell)
{
    return grid.Corner(cell) + Point{grid.width / 2, grid.height / 2};
}

// The panel is raised after each press, since a description that the press opens would cover the rows below it.
void PressRows(PanelId panel, const CellGrid& rows)
{
    for (int cell = 0; cell < rows.Count(); ++cell)
    {
        Press(MessageType::RightDown, MessageType::RightUp, g_aPanelState[panel].Origin() + CentreOf(rows, cell));
        BringPanelToTop(panel);
    }
}

void ScrollToEnd(PanelId panel, int notchesAway)
{
    const PanelState& state = g_aPanelState[panel];
    MoveTo(state.Origin() + Point{g_aPanelDefaultRect[panel].width / 2, g_aPanelDefaultRect[panel].height / 2});
    Send({.type = MessageType::MouseWheel, .wheelDelta = notchesAway * WHEEL_NOTCH});
}

// The interface alone: the world's draw lists belong to the last frame, not to this state.
void DrawInterface()
{
    BeginDrawnFrame();
    BeginScreenDrawing();
    DrawMiniMapPass();
    DrawPanelPass();
    g_pDevice->Present();
}

// The panel opens under a cursor that stays where the last visit left it. The halves of a trade open together, as the
// server opens them.
void VisitPanel(const Visit& visit)
{
    if (TRADE_PANELS.Holds(visit.panel))
        OpenPanel(visit.panel == TRADE_PANELS.lower ? TRADE_PANELS.upper : TRADE_PANELS.lower);
    OpenPanel(visit.panel);
    if (visit.tab != NO_TAB)
        Press(MessageType::LeftDown, MessageType::LeftUp, g_aPanelState[visit.panel].Origin() + visit.tab);
    if (HoverPanelAt(CursorPos()) == visit.panel) // else no hover could be stale on it
    {
        DrawPanel(visit.panel);
        CheckHoverOnTopPanel(visit.panel);
    }
    for (const int towards : {WHEEL_NOTCHES_TO_END, -WHEEL_NOTCHES_TO_END})
    {
        if (!IsPanelOpen(visit.panel))
            return;
        ScrollToEnd(visit.panel, towards);
        DrawPanel(visit.panel);
        CheckPressesReachEntries(visit.panel);
        PressRows(visit.panel, visit.rows);
        PressRows(visit.panel, visit.moreRows);
        if (g_aPanelState[visit.panel].m_fRatio <= 0) // the wheel moves nothing: the last rows are these
            break;
    }
}

} // namespace

void DrawPanel(PanelId panel)
{
    BeginDrawnFrame();
    BeginScreenDrawing();
    g_pDevice->state.stage[0].UsePointFilter();
    BindTexture(g_iInterFaceTexture);
    g_aPanelInfo[panel].draw(false);
    g_pDevice->Present();
}

void MoveMouseTo(Point at)
{
    Send({.type = MessageType::MouseMove, .pos = at});
}

void PressMouseAt(MessageType down, MessageType up, Point at)
{
    MoveMouseTo(at);
    Send({.type = down, .pos = at});
    Send({.type = up, .pos = at});
}

void VisitPanels()
{
    WatchDrawnParts();
    for (const Visit& visit : VISITS)
        VisitPanel(visit);
    DrawInterface();
    CheckHoverUnderCursor();
    CheckPressesReachWhatIsDrawn();
}

void CloseEveryPanel()
{
    const std::vector<PanelId> open(PanelStack().begin(), PanelStack().end());
    for (const PanelId id : open)
        ClosePanel(id);
    ResetMouseState();
    DiscardWindowMessages();
}
