// Which panels are open, in which order and where. Only the functions here change the first two.
#pragma once

#include "platform/types.h"

#include <array>
#include <span>

// The numbers go to the server in item requests; the names prefix the saved layout's entries.
enum PanelId : int
{
    NO_PANEL = -1,
    CnltNone, // the world
    CnltMain,
    CnltChatLog,
    CnltShortCut,
    CnltState,
    CnltSkill,
    CnltItem,
    CnltEQ,
    CnltTradeLeft,
    CnltTradeRight,
    CnltBuyMenu,
    CnltSellMenu,
    CnltStore,
    CnltEventMessage,
    CnltEventSelect,
    CnltPlayerInfo,
    CnltPartyInfo,
    CnltInviteParty,
    CnltInviteGuild,
    CnltInviteTrade,
    CnltItemDesc,
    CnltComposite,
    CnltCompositeReport,
    CnltAskDragAmount,
    CnltBank,
    CnltErrorMessage,
    CnltGameOption,
    CnltInvitePtBattle,
    CnltAskGuildName,
    CnltGuildInfo,
    CnltPersonalSell,
    CnltBuyPersonalSell,
    PANEL_COUNT,
};

enum ScrollArrow
{
    ARROW_NONE,
    ARROW_UP,
    ARROW_DOWN,
};

constexpr int FULL_BRIGHTNESS = 255;
constexpr int NO_HOVER = -1;

// The hover values of the partner's cells in CnltTradeLeft start here.
constexpr int HOVER_PARTNER_OFFER = 50;

struct PanelState
{
    bool m_bOpen = false;
    int m_iHover = NO_HOVER; // the cell or choice under the cursor
    bool m_bThumbDrag = false;
    int m_iThumb = 0; // pixels from the top of the track
    int m_iTrack = 0; // the thumb's travel
    int m_iFirstRow = 0;
    int m_iRange = 0;   // the highest first row; 0 or less when everything fits
    float m_fRatio = 0; // rows per thumb pixel; 0 when nothing scrolls
    ScrollArrow m_iArrowPressed = ARROW_NONE;
    int m_iX = 0;
    int m_iY = 0;
    int m_iBrightness = FULL_BRIGHTNESS;

    Point Origin() const { return {m_iX, m_iY}; }

    // Back to the top of a list that now has that many rows.
    void ResetScroll(int rows, int visibleRows);

    // Back to the top; the range stays, and so does a thumb being dragged.
    void ResetScroll();

    // Both keep first row and thumb together and within their limits.
    void ScrollToRow(int row);
    void MoveThumb(int pixels);
};

inline std::array<PanelState, PANEL_COUNT> g_aPanelState;

inline PanelId g_iHoverPanel = CnltNone;

// What was under the cursor at the last left press; NO_PANEL after the release.
inline PanelId g_iGrabbedPanel = CnltNone;

inline bool IsPanelOpen(PanelId id)
{
    return g_aPanelState[id].m_bOpen;
}

// The open panels from bottom to top. The main bar and the chat area are never among them.
std::span<const PanelId> PanelStack();

// The top-most open panel at that point, or CnltNone.
PanelId PanelAt(Point point);

// Opens the panel on top, or raises it when it is open.
void OpenPanel(PanelId id);
void ClosePanel(PanelId id);
void TogglePanel(PanelId id);
void BringPanelToTop(PanelId id);

// The inventory does not open beside a panel that shows its own copy of it.
void ToggleItemPanel();

// Brings the inventory up for a panel that works with it: an open one is raised, a closed one opens by the rule of
// ToggleItemPanel, so that it never covers the copy that a trade or a combination shows.
void ShowItemPanel();

// Typing goes back to the amount box while it asks, to the money line while a trade offer is being made, and else to
// the chat line.
void SelectUsualTextInput();

// Leaves the short-cut bar and every panel that waits for an answer.
void CloseAllPanels();

// World entry: after the reset only the panels whose open state is saved remember it, and they are then restored.
void ResetPanelStack();
void RestoreOpenPanels();

void LoadPanelLayout();
void SavePanelLayout();
void ResetPanelPositions();
void ResetPanelPosition(PanelId id);

void ClearPanelHover();
void UpdatePanelHover(PanelId id);

// Bottom to top, all dimmed but the top one. The caller has set the render states for 2D images.
void DrawOpenPanels();

// Raises the panel and runs its click handler.
void ClickPanel(PanelId id, bool doubleClick);

// True while ClickPanel hands a panel the second press of a double click. That press completes the one before it, which
// has acted already: a button that toggles, answers or sends something leaves it alone, and only arrows, spinners and
// what a double click uses act on it.
bool IsSecondPress();
