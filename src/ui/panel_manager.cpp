#include "ui/panel_manager.h"

#include "app/input/text_input.h"
#include "common/friends.h"
#include "common/trade.h"
#include "platform/maths.h"
#include "ui/item_description.h"
#include "ui/mouse.h"
#include "ui/panel_table.h"
#include "ui/panels/party_panel.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace
{

// These close only by their own buttons or by the server.
constexpr auto PINNED_PANELS =
    PanelSet({CnltShortCut, CnltTradeLeft, CnltTradeRight, CnltStore, CnltEventMessage, CnltEventSelect, CnltBank,
              CnltErrorMessage, CnltAskGuildName, CnltPersonalSell, CnltBuyPersonalSell});

// From bottom to top. A panel is in the stack at most once, so the stack cannot overflow.
std::array<PanelId, PANEL_COUNT> g_aPanelStack{};
int g_nOpenPanels = 0;

bool g_bSecondPress = false;

// False when it was not there.
bool RemoveFromStack(PanelId id)
{
    const auto end = std::remove(g_aPanelStack.begin(), g_aPanelStack.begin() + g_nOpenPanels, id);
    const int left = static_cast<int>(end - g_aPanelStack.begin());
    return std::exchange(g_nOpenPanels, left) != left;
}

void MoveToTop(PanelId id)
{
    if (RemoveFromStack(id))
        g_aPanelStack[g_nOpenPanels++] = id;
}

// Both halves of a pair go up, whichever was meant.
void RaiseOnStack(PanelId id)
{
    if (TRADE_PANELS.Holds(id))
    {
        MoveToTop(TRADE_PANELS.lower);
        MoveToTop(TRADE_PANELS.upper);
    }
    else
    {
        MoveToTop(id);
    }
}

void PutOnStack(PanelId id)
{
    if (std::ranges::find(PanelStack(), id) == PanelStack().end())
    {
        g_aPanelState[id].m_iBrightness = FULL_BRIGHTNESS;
        g_aPanelStack[g_nOpenPanels++] = id;
    }
    g_aPanelState[id].m_bOpen = true;
    RaiseOnStack(id);
}

// Lets go of what the panel held: the keyboard, or its text.
void OnPanelClosed(PanelId id)
{
    if ((id == CnltAskDragAmount && g_iActiveTextInput == TEXT_INPUT_AMOUNT) ||
        (id == CnltTradeLeft && g_iActiveTextInput == TEXT_INPUT_TRADE_MONEY) ||
        (id == CnltState && g_iActiveTextInput == TEXT_INPUT_STATE_FIELD))
    {
        SelectUsualTextInput();
    }
    else if (id == CnltItemDesc)
    {
        g_iItemDescPanel = CnltNone;
        ClearItemDescription();
    }
}

// False when the panel was not in the stack.
bool TakeOffStack(PanelId id)
{
    if (std::exchange(g_aPanelState[id].m_bOpen, false))
        OnPanelClosed(id);
    return RemoveFromStack(id);
}

} // namespace

void PanelState::ResetScroll(int rows, int visibleRows)
{
    ResetScroll();
    m_iRange = rows - visibleRows;
    m_fRatio = m_iRange > 0 && m_iTrack > 0 ? static_cast<float>(m_iRange) / static_cast<float>(m_iTrack) : 0;
}

void PanelState::ResetScroll()
{
    // A thumb that the button holds stays in hand, so that the rest of the drag scrolls the new list rather than carry
    // the panel off; the release lets it go.
    m_iThumb = 0;
    m_iFirstRow = 0;
}

void PanelState::ScrollToRow(int row)
{
    m_iFirstRow = std::clamp(row, 0, std::max(m_iRange, 0));
    m_iThumb = m_fRatio > 0 ? std::min(Truncate(static_cast<float>(m_iFirstRow) / m_fRatio), m_iTrack) : 0;
}

void PanelState::MoveThumb(int pixels)
{
    m_iThumb = std::clamp(m_iThumb + pixels, 0, m_iTrack);
    // The ratio's rounding must not keep the last row out of reach.
    const int row = m_iThumb == m_iTrack ? m_iRange : Truncate(static_cast<float>(m_iThumb) * m_fRatio);
    m_iFirstRow = std::clamp(row, 0, std::max(m_iRange, 0));
}

std::span<const PanelId> PanelStack()
{
    return std::span(g_aPanelStack).first(g_nOpenPanels);
}

PanelId PanelAt(Point point)
{
    PanelId topMost = CnltNone;
    for (const PanelId id : PanelStack())
    {
        const PanelRect& rect = g_aPanelDefaultRect[id];
        const Point offset = point - g_aPanelState[id].Origin();
        if (Rect{0, 0, rect.width, rect.height}.Contains(offset) &&
            (!g_aPanelInfo[id].holds || g_aPanelInfo[id].holds(offset)))
            topMost = id;
    }
    return topMost;
}

void OpenPanel(PanelId id)
{
    if (id == CnltPartyInfo && g_bFriendListMode)
        ResetFriendScroll();
    else if (id == CnltPartyInfo)
        FitPartyScroll();
    PutOnStack(id);
    LookUpHover();
}

void ClosePanel(PanelId id)
{
    if (!TakeOffStack(id))
        return;

    // The held button lets go only of what it held here: an icon carried, a panel moved or a spinner held elsewhere
    // stays held.
    if (g_iGrabbedPanel == id)
    {
        g_iGrabbedPanel = CnltNone;
        ResetHeldButton();
    }
    if (g_iHoverPanel == id)
    {
        g_iHoverPanel = CnltNone;
        LookUpHover();
    }
}

void TogglePanel(PanelId id)
{
    if (IsPanelOpen(id))
        ClosePanel(id);
    else
        OpenPanel(id);
}

void ToggleItemPanel()
{
    if (IsPanelOpen(CnltItem) || !(IsPanelOpen(CnltTradeRight) || IsPanelOpen(CnltComposite)))
        TogglePanel(CnltItem);
}

void ShowItemPanel()
{
    if (IsPanelOpen(CnltItem))
        OpenPanel(CnltItem);
    else
        ToggleItemPanel();
}

void BringPanelToTop(PanelId id)
{
    const auto before = g_aPanelStack;
    RaiseOnStack(id);
    if (g_aPanelStack != before)
        LookUpHover();
}

void SelectUsualTextInput()
{
    if (IsPanelOpen(CnltAskDragAmount))
        SelectTextInput(TEXT_INPUT_AMOUNT);
    else if (IsPanelOpen(CnltTradeLeft) && g_iTradeState == TRADE_OPEN)
        SelectTextInput(TEXT_INPUT_TRADE_MONEY);
    else
        SelectTextInput(TEXT_INPUT_CHAT);
}

void CloseAllPanels()
{
    const auto before = g_aPanelStack;
    for (const PanelId id : std::span(before).first(g_nOpenPanels))
    {
        if (PINNED_PANELS[id])
            continue;
        TakeOffStack(id);
        g_aPanelState[id].m_iHover = NO_HOVER;
        g_aPanelState[id].m_bThumbDrag = false;
        g_aPanelState[id].ResetScroll();
    }
    // As ClosePanel does: a press held on a panel that closed lets go, so that it never turns into a walk, and one held
    // on a panel that stays open keeps it.
    if (g_iGrabbedPanel > CnltChatLog && !IsPanelOpen(g_iGrabbedPanel))
    {
        g_iGrabbedPanel = CnltNone;
        ResetHeldButton();
    }
    g_iHoverPanel = CnltNone;
    LookUpHover();
}

void ResetPanelStack()
{
    for (int id = 0; id < PANEL_COUNT; ++id)
        g_aPanelState[id].m_bOpen &= g_abPanelSaveOpen[id];
    ClearPanelHover();
    g_nOpenPanels = 0;
    g_iHoverPanel = g_iGrabbedPanel = CnltNone;
}

void RestoreOpenPanels()
{
    ClosePanel(CnltGameOption);
    for (int id = 0; id < PANEL_COUNT; ++id)
    {
        if (g_abPanelSaveOpen[id] && g_aPanelState[id].m_bOpen)
            PutOnStack(static_cast<PanelId>(id));
    }
}

void DrawOpenPanels()
{
    // A drawer may close its own panel.
    const auto before = g_aPanelStack;
    for (const PanelId id : std::span(before).first(g_nOpenPanels))
    {
        if (const auto draw = g_aPanelInfo[id].draw; draw && IsPanelOpen(id))
            draw(id != PanelStack().back());
    }
}

void ClickPanel(PanelId id, bool doubleClick)
{
    BringPanelToTop(id);
    if (const auto click = g_aPanelInfo[id].click)
    {
        g_bSecondPress = doubleClick;
        click(doubleClick);
        g_bSecondPress = false;
    }
}

bool IsSecondPress()
{
    return g_bSecondPress;
}
