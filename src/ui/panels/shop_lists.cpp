// The three lists of goods with a quantity spinner in each row: an NPC's, the player's own to sell, another player's.
#include "ui/panels/shop_lists.h"

#include "app/tables/tables.h"
#include "common/format.h"
#include "common/items.h"
#include "common/message_text.h"
#include "common/own_values.h"
#include "common/shop.h"
#include "net/requests.h"
#include "ui/panels/item_lists.h"
#include "ui/panels/panels.h"
#include "ui/ui_sprites.h"

#include <climits>

namespace
{

constexpr int TEXT_PRICE = 168;
constexpr int MAX_BUY_QUANTITY = 999;

// Of the first visible row.
constexpr Rect ICON{20, 19, 51, 46};
constexpr Rect MINUS{179, 32, 185, 42};
constexpr Rect PLUS{214, 32, 220, 42};
constexpr Rect ROW{55, 20, 223, 45};

// Sums in 64 bits and clamps to int: 999 pieces at 10,000,000 make 9,990,000,000, which is held to
// 2,147,483,647 instead of wrapping. The pointer to member chooses the price that is summed.
void SumBasket(int ShopRow::*price)
{
    i64 total = 0;
    for (const ShopRow& row : ShopRows())
        total += i64{row.m_wQuantity} * (row.*price);
    g_iShopTotal = static_cast<int>(std::clamp<i64>(total, INT_MIN, INT_MAX));
}

void SumBasketBuyPrice()
{
    SumBasket(&ShopRow::m_iPrice);
}

void SumBasketSellPrice()
{
    SumBasket(&ShopRow::m_iSellPrice);
}

// What sets the three lists apart. The held rows are references to globals, counted from 1 among
// the visible rows with 0 for none, so a copy of a ShopList still changes the same spinners.
struct ShopList
{
    PanelId panel;
    void (*sumBasket)();
    int& heldPlusRow;
    int& heldMinusRow;
    void (*sendBasket)();

    bool Scrolls() const { return panel != CnltBuyPersonalSell && g_nShopRows > LIST_ROWS; }

    // Null past the end of the list.
    ShopRow* VisibleRow(int i) const
    {
        const auto rows = ShopRows();
        return EntryAt(rows, g_aPanelState[panel].m_iFirstRow + i);
    }

    // A player's shop also lists the rows that are sold out or were never filled.
    bool HasGoods(const ShopRow& row) const { return panel != CnltBuyPersonalSell || IsPlayerShopRowOnSale(row); }

    int Price(const ShopRow& row) const { return panel == CnltSellMenu ? row.m_iSellPrice : row.m_iPrice; }
    // The most pieces a row may have in the basket: 999 from an NPC, otherwise the count the row
    // holds. Goods that are not on sale give 0, which forces their quantity to 0 in ChangeQuantity
    // and FitShopQuantities.
    int Limit(const ShopRow& row) const
    {
        if (panel == CnltBuyMenu)
            return MAX_BUY_QUANTITY;
        return HasGoods(row) ? row.m_byCount : 0;
    }
};

constexpr ShopList BUY_LIST{CnltBuyMenu, SumBasketBuyPrice, g_iSpinUpRow, g_iSpinDownRow, SendShopBuy};
constexpr ShopList SELL_LIST{CnltSellMenu, SumBasketSellPrice, g_iSellSpinUpRow, g_iSellSpinDownRow, SendShopSell};
// Shares its held rows with BUY_LIST, so RepeatShopSpinner has to compare the panel before it
// acts.
constexpr ShopList PLAYER_LIST{CnltBuyPersonalSell, SumBasketBuyPrice, g_iSpinUpRow, g_iSpinDownRow,
                               SendPersonalShopBasket};

// The sum is made in int before it is clamped, so 0 less 1 becomes 0 and not 65535, and 995 plus
// 10 from an NPC becomes 999. The click sounds even when the limit leaves the quantity as it was.
void ChangeQuantity(const ShopList& list, ShopRow& row, int change)
{
    row.m_wQuantity = static_cast<u16>(std::clamp(row.m_wQuantity + change, 0, list.Limit(row)));
    list.sumBasket();
    PlayClickSound();
}

void DrawFrame(const PanelPainter& paint, bool selling)
{
    paint.Frame(g_pListBackSprite, LIST_BACKGROUND);
    paint.Sprite(g_pCloseButtonSprite, LIST_CLOSE_IMAGE);
    paint.Sprite(g_pTotalBoxSprite, LIST_TOTAL_BOX);
    paint.Sprite(g_pOkButtonSprite, LIST_OK);
    paint.Sprite(g_pCancelButtonSprite, LIST_CANCEL);
    paint.Sprite(selling ? g_pSellTitleSprite : g_pBuyTitleSprite, {105, 1});
    paint.Sprite(selling ? g_pSellTagSprite : g_pBuyTagSprite, {19, 281});
    paint.Sprite(g_pShopTagSprite, {19, 300});
    paint.Text({65, 283}, Format("%8d", g_iShopTotal));
    paint.Text({65, 302}, Format("%8d", g_iMoney));
}

void DrawSpinners(const PanelPainter& paint, const ShopList& list, int i)
{
    // The minus spinner uses the sprites named Up, the plus spinner those named Down.
    paint.Sprite(list.heldMinusRow == i + 1 ? g_pSpinUpPressedSprite : g_pSpinUpSprite,
                 Point{MINUS.left, MINUS.top} + ListRowOffset(i));
    paint.Sprite(list.heldPlusRow == i + 1 ? g_pSpinDownPressedSprite : g_pSpinDownSprite,
                 Point{PLUS.left, PLUS.top} + ListRowOffset(i));
}

void DrawGoods(const PanelPainter& paint, const ShopList& list, const ShopRow& row, Point offset)
{
    const u32 colour = GradeColour(row.m_byGrade);
    paint.ItemIcon(row.m_wIcon, offset + LIST_ICON);
    paint.Text(offset + Point{60, 18}, ItemLongName(row.m_wItemId), colour);
    paint.Text(offset + Point{85, 32}, Format(MessageText(TEXT_PRICE), list.Price(row)));
    paint.Text(offset + Point{188, 31}, Format("%4d", row.m_wQuantity));
    if (list.panel == CnltSellMenu)
        paint.Text(offset + Point{130, 18}, Format(MessageText(TEXT_PIECES), row.m_byCount));
    else if (list.panel == CnltBuyPersonalSell)
        paint.Text(offset + Point{158, 18}, Format(MessageText(TEXT_PIECES), row.m_byCount), colour);
}

void Draw(const ShopList& list, bool dimmed)
{
    const PanelPainter paint(list.panel, dimmed);
    DrawFrame(paint, list.panel == CnltSellMenu);
    if (list.Scrolls())
        paint.Scroll(LIST_SCROLL);
    for (int i = 0; i < LIST_ROWS && list.VisibleRow(i); ++i)
    {
        // A sold-out row keeps its place and its spinners; only its goods are left out, and Click
        // passes it over.
        DrawSpinners(paint, list, i);
        if (const ShopRow& row = *list.VisibleRow(i); list.HasGoods(row))
            DrawGoods(paint, list, row, ListRowOffset(i));
    }
}

// MINUS lies within ROW, so it is tested first; otherwise a press on it would add a piece.
// Anywhere else in ROW adds one, but only PLUS is remembered as held. The icon adds one step from
// an NPC and the full count elsewhere, which the limit then caps.
void ClickRow(const PanelClick& click, const ShopList& list, ShopRow& row, int i)
{
    const Point offset = ListRowOffset(i);
    if (click.In(ICON.MovedBy(offset)))
    {
        ChangeQuantity(list, row, list.panel == CnltBuyMenu ? row.m_byStep : row.m_byCount);
    }
    else if (click.In(MINUS.MovedBy(offset)))
    {
        ChangeQuantity(list, row, -1);
        list.heldMinusRow = i + 1;
    }
    else if (click.In(ROW.MovedBy(offset)))
    {
        ChangeQuantity(list, row, 1);
        if (click.In(PLUS.MovedBy(offset)))
            list.heldPlusRow = i + 1;
    }
}

void Click(const ShopList& list)
{
    const PanelClick click(list.panel);
    if (click.CloseButton(LIST_CLOSE_BUTTON) || click.CloseButton(ButtonRect(LIST_CANCEL)))
        return;
    if (click.In(ButtonRect(LIST_OK)))
    {
        ClosePanel(list.panel);
        list.sendBasket();
        click.State().ResetScroll();
        // Emptied only once sendBasket has run, because the chosen quantities live in these rows.
        g_nShopRows = 0;
        return;
    }
    if (list.Scrolls() && click.Scroll(LIST_SCROLL))
        return;

    // A hold left from an earlier press ends here, so that it does not go on beside the new one.
    list.heldPlusRow = list.heldMinusRow = 0;
    for (int i = 0; i < LIST_ROWS; ++i)
    {
        if (ShopRow* row = list.VisibleRow(i); row && list.HasGoods(*row))
            ClickRow(click, list, *row, i);
    }
}

} // namespace

void RepeatShopSpinner(PanelId panel, int step)
{
    for (const ShopList& list : {BUY_LIST, SELL_LIST, PLAYER_LIST})
    {
        const int held = list.heldPlusRow ? list.heldPlusRow : list.heldMinusRow;
        if (list.panel != panel || held == 0)
            continue;
        // The held number counts from 1 among the visible rows: 3 with a first row of 5 is entry
        // 7. A list that has become too short gives null, and nothing changes.
        if (ShopRow* row = list.VisibleRow(held - 1))
            ChangeQuantity(list, *row, list.heldPlusRow ? step : -step);
    }
}

// Quantities are only ever lowered: 1200 from an NPC becomes 999, while 20 stays. The total is
// summed once, after the last row.
void FitShopQuantities(PanelId panel)
{
    for (const ShopList& list : {BUY_LIST, SELL_LIST, PLAYER_LIST})
    {
        if (list.panel != panel)
            continue;
        for (ShopRow& row : ShopRows())
            row.m_wQuantity = static_cast<u16>(std::min<int>(row.m_wQuantity, list.Limit(row)));
        list.sumBasket();
    }
}

void DrawBuyMenuPanel(bool dimmed)
{
    Draw(BUY_LIST, dimmed);
}

void OnClickBuyMenuPanel()
{
    Click(BUY_LIST);
}

void DrawSellMenuPanel(bool dimmed)
{
    Draw(SELL_LIST, dimmed);
}

void OnClickSellMenuPanel()
{
    Click(SELL_LIST);
}

void DrawBuyPersonalSellPanel(bool dimmed)
{
    Draw(PLAYER_LIST, dimmed);
}

void OnClickBuyPersonalSellPanel()
{
    Click(PLAYER_LIST);
}
