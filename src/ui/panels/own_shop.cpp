// The player's own shop: goods are dropped into it and priced, then it is opened.
#include "app/tables/tables.h"
#include "common/format.h"
#include "common/items.h"
#include "common/message_text.h"
#include "common/shop.h"
#include "net/requests.h"
#include "ui/panels/item_lists.h"
#include "ui/panels/panels.h"
#include "ui/ui_sprites.h"

namespace
{

constexpr int TEXT_OWN_PRICE = 801;

constexpr Rect OK_BUTTON{160, 294, 194, 308};
constexpr Rect CANCEL_BUTTON{202, 294, 236, 308};

// Goods are kept as inventory slot numbers with a price beside each, so icon, name and count are
// read from the bag on every draw. A row whose number finds no slot, whose slot has become empty
// or whose price is 0 draws nothing.
void DrawGoods(const PanelPainter& paint, int row)
{
    const InventorySlot* item = EntryAt(g_aInventory, g_aiOwnShopSlot[row]);
    const int price = g_aiOwnShopPrice[row];
    if (!item || item->IsEmpty() || price == 0)
        return;

    const Point offset = ListRowOffset(row);
    paint.ItemIcon(item->icon, offset + LIST_ICON);
    paint.Text(offset + Point{60, 19}, ItemName(item->itemId));
    paint.Text(offset + Point{75, 33}, Format(MessageText(TEXT_PIECES), item->count));
    paint.Text(offset + Point{135, 33}, Format(MessageText(TEXT_OWN_PRICE), price));
}

} // namespace

void DrawPersonalSellPanel(bool dimmed)
{
    const PanelPainter paint(CnltPersonalSell, dimmed);
    paint.Frame(g_pListBackSprite, LIST_BACKGROUND);
    paint.Sprite(g_pCloseButtonSprite, LIST_CLOSE_IMAGE);
    paint.Sprite(g_pListHeaderSprite, LIST_FOOTER);
    if (g_bOwnShop == OWN_SHOP_SETTING_UP)
        paint.Sprite(g_pOkButtonSprite, LIST_OK);
    paint.Sprite(g_pCancelButtonSprite, LIST_CANCEL);
    for (int row = 0; row < OWN_SHOP_ROWS; ++row)
        DrawGoods(paint, row);
}

// g_bOwnShop goes from setting up to open on OK, and from either of those to none on a close. With
// no shop at all, the close buttons are not even tested.
void OnClickPersonalSellPanel()
{
    const PanelClick click(CnltPersonalSell);
    if (g_bOwnShop == OWN_SHOP_SETTING_UP && click.Button(OK_BUTTON))
    {
        g_bOwnShop = OWN_SHOP_OPEN;
        SendPersonalShopOpen();
    }
    else if (g_bOwnShop != OWN_SHOP_NONE && (click.CloseButton(CANCEL_BUTTON) || click.CloseButton(LIST_CLOSE_BUTTON)))
    {
        // Only an open shop has been announced with SendPersonalShopOpen, so one that is still
        // being set up ends without a request.
        if (g_bOwnShop == OWN_SHOP_OPEN)
            SendPersonalShopClose();
        g_bOwnShop = OWN_SHOP_NONE;
    }
}
