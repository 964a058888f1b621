// The two panels of a trade: both offers on the left, the copy of the inventory on the right.
#include "common/trade.h"

#include "app/input/text_input.h"
#include "common/format.h"
#include "common/own_values.h"
#include "net/requests.h"
#include "ui/drag_drop.h"
#include "ui/drawn_part.h"
#include "ui/panels/item_lists.h"
#include "ui/panels/panels.h"
#include "ui/ui_sprites.h"

namespace
{

// Shared by two buttons: the OK sprite while the trade is open, then the confirm sprite. The click
// handler tells them apart by the trade state.
constexpr Point NEXT_STEP_BUTTON{152, 293};
constexpr Point CANCEL_BUTTON{195, 293};
constexpr Point OWN_MONEY{70, 298};
constexpr Point PARTNER_MONEY{70, 139};
constexpr Point OFFER_HOVER_NAME{174, 139};

// Used for both drawing and clicking, so the confirm button takes effect under the same condition
// that makes it visible.
bool CanConfirm()
{
    return g_iTradeState == TRADE_OFFERED && g_iTradePartnerState == TRADE_OFFERED;
}

void DrawMoney(const PanelPainter& paint)
{
    if (g_iTradePartnerState == TRADE_OFFERED)
        paint.Text(PARTNER_MONEY, Format("%6d", g_iTradePartnerMoney));
    // Until the own offer is made the amount is still being typed, so the input line is shown;
    // afterwards the number in g_iTradeMoney. The comparison relies on the order of the state
    // values.
    if (g_iTradeState < TRADE_OFFERED)
        paint.Text(OWN_MONEY, TextInputView(TEXT_INPUT_TRADE_MONEY));
    else
        paint.Text(OWN_MONEY, Format("%6d", g_iTradeMoney));
}

void DragFrom(PanelId panel, int slot)
{
    if (ItemAt(panel, slot))
        BeginDrag(panel, slot);
}

} // namespace

void DrawTradeLeftPanel(bool dimmed)
{
    const PanelPainter paint(CnltTradeLeft, dimmed);
    paint.Frame(g_pTradeBackSprite);
    if (g_iTradeState == TRADE_OPEN)
        paint.Sprite(g_pOkButtonSprite, NEXT_STEP_BUTTON);
    else if (CanConfirm())
        paint.Sprite(g_pButtonSpriteA, NEXT_STEP_BUTTON);
    DrawMoney(paint);

    const int hover = paint.State().m_iHover;
    DrawBag(paint, OWN_OFFER_CELLS, g_aTradeOffer, 0, "%3d");
    {
        // Lives only for this block, so that it covers the partner's cells and not the own offer
        // or the names.
        const DrawnEntry partner(HOVER_PARTNER_OFFER);
        DrawBag(paint, PARTNER_OFFER_CELLS, g_aTradePartnerOffer, 0, "%3d");
    }
    // One hover number serves both bags. The partner's entries are shifted by HOVER_PARTNER_OFFER,
    // which is subtracted again on the next line to get the index.
    DrawItemName(paint, OFFER_HOVER_NAME, EntryAt(g_aTradeOffer, hover));
    DrawItemName(paint, OFFER_HOVER_NAME, EntryAt(g_aTradePartnerOffer, hover - HOVER_PARTNER_OFFER));
}

void OnClickTradeLeftPanel()
{
    const PanelClick click(CnltTradeLeft);
    if (click.In(ButtonRect(NEXT_STEP_BUTTON)))
    {
        // Tested before the state: if the state moved on between the two presses, a double click
        // could otherwise offer and confirm in one go.
        if (click.SecondPress())
            return;
        if (g_iTradeState == TRADE_OPEN)
            SendTradeOffer();
        else if (CanConfirm())
            SendTradeConfirm();
    }
    else if (click.CloseButton(ButtonRect(CANCEL_BUTTON)))
    {
        // The trade spans two panels, and the button was clicked on the left one, so the right one
        // is closed here.
        ClosePanel(CnltTradeRight);
        SendTradeCancel();
    }
    else if (const auto cell = click.CellIn(OWN_OFFER_CELLS); cell && g_iTradeState == TRADE_OPEN)
    {
        DragFrom(CnltTradeLeft, *cell);
    }
}

void DrawTradeRightPanel(bool dimmed)
{
    const PanelPainter paint(CnltTradeRight, dimmed);
    paint.Frame(g_pItemBackSprite);
    paint.Scroll(BAG_SCROLL);
    paint.Text({67, 144}, Format("%d", g_iMoney));
    DrawBag(paint, BAG_CELLS, g_aTradeInventory, BagEntry(CnltTradeRight, 0), "%2d");
    if (const int hover = paint.State().m_iHover; hover != NO_HOVER)
        DrawItemName(paint, BAG_HOVER_NAME, EntryAt(g_aTradeInventory, BagEntry(CnltTradeRight, hover)));
}

void OnClickTradeRightPanel()
{
    const PanelClick click(CnltTradeRight);
    // The state is tested first, so after the offer a click here neither scrolls nor starts a
    // drag.
    if (g_iTradeState != TRADE_OPEN || click.Scroll(BAG_SCROLL))
        return;
    // The cell is a place on the screen; BagEntry turns it into an index of g_aTradeInventory, the
    // same way as for drawing.
    if (const auto cell = click.CellIn(BAG_CELLS))
        DragFrom(CnltTradeRight, BagEntry(CnltTradeRight, *cell));
}
