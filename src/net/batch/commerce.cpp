// NPC dialogs, shops and trades.
#include "app/input/text_input.h"
#include "common/npc_event.h"
#include "common/own_limits.h"
#include "common/shop.h"
#include "common/trade.h"
#include "net/batch/fields.h"
#include "net/batch/handlers.h"
#include "ui/layouts.h"
#include "ui/panels/shop_lists.h"

#include <numeric>

namespace
{

// Resets the position first, so the panel does not open where it was last left.
void OpenAtDefaultPosition(PanelId panel)
{
    ResetPanelPosition(panel);
    OpenPanel(panel);
}

// Reads 20 bytes, the record size ReadShopList passes to Records: three single bytes and one
// skipped, three u16, two skipped, and two prices of four bytes.
ShopRow ReadShopRow(ByteReader& body)
{
    ShopRow row{.m_byGrade = body.U8(), .m_byCount = body.U8(), .m_byStep = body.U8()};
    body.Skip(1);
    row.m_wItemId = body.U16();
    row.m_wQuantity = body.U16();
    row.m_wIcon = body.U16();
    body.Skip(2);
    row.m_iPrice = body.I32();
    row.m_iSellPrice = body.I32();
    return row;
}

// Shared by the buy, sell and personal shop lists, which differ only in the panel. Nothing changes
// until the body has been checked.
bool ReadShopList(ByteReader& body, PanelId panel)
{
    const u16 count = body.U16();
    const u16 sellerId = body.U16();
    ByteReader records = body.Records(count, 20);
    if (!body.Ok())
        return false;

    // Rows beyond what g_aShopRow can hold are dropped.
    g_nShopRows = std::min<int>(count, g_aShopRow.size());
    for (ShopRow& row : ShopRows())
        row = ReadShopRow(records);
    // A spinner that is held down was pressed for the goods of the list before; its row may hold others now.
    ReleaseShopSpinners();
    FitShopQuantities(panel);
    // Remembered for a player's shop only. SetEffects compares it with the actor whose shop
    // closes, to know whether this panel must go too.
    if (panel == CnltBuyPersonalSell)
        g_iShopSellerId = sellerId;

    g_aPanelState[panel].ResetScroll(g_nShopRows, LIST_ROWS);
    // The lists share g_aShopRow, so a panel left open from an earlier list would stand over rows
    // that are no longer its own.
    for (const PanelId other : {CnltStore, CnltBuyMenu, CnltSellMenu, CnltBuyPersonalSell})
    {
        if (other != panel)
            ClosePanel(other);
    }
    OpenPanel(panel);
    return true;
}

void CloseTradePanels()
{
    ClosePanel(CnltTradeLeft);
    ClosePanel(CnltTradeRight);
}

} // namespace

bool OnEventMessage(ByteReader& body)
{
    body.Skip(2);
    const u16 text = body.U16();
    if (!body.Ok())
        return false;

    g_wEventTextId = text;
    OpenAtDefaultPosition(CnltEventMessage);
    return true;
}

bool OnEventSelect(ByteReader& body)
{
    body.Skip(4);
    const u16 text = body.U16();
    // The braces fix the order of the five reads, so choice 0 is the first on the wire.
    const std::array choices{body.U16(), body.U16(), body.U16(), body.U16(), body.U16()};
    if (!body.Ok())
        return false;

    g_wEventSelectTextId = text;
    g_awEventChoice = choices;
    OpenAtDefaultPosition(CnltEventSelect);
    return true;
}

bool OnAskGuildName(ByteReader& body)
{
    body.Skip(2);
    const std::array choices{body.U16(), body.U16()};
    const std::string_view prompt = body.Text(body.U16());
    if (!body.Ok())
        return false;

    g_awGuildNameChoice = choices;
    g_szAskGuildNameText = prompt;
    OpenAtDefaultPosition(CnltAskGuildName);
    return true;
}

bool OnStoreOpen(ByteReader&)
{
    OpenAtDefaultPosition(CnltStore);
    return true;
}

bool OnBuyList(ByteReader& body)
{
    return ReadShopList(body, CnltBuyMenu);
}

bool OnSellList(ByteReader& body)
{
    return ReadShopList(body, CnltSellMenu);
}

bool OnPersonalShopList(ByteReader& body)
{
    return ReadShopList(body, CnltBuyPersonalSell);
}

bool OnCloseTradeShop(ByteReader&)
{
    // Leaves CnltStore and CnltBuyPersonalSell as they are.
    CloseTradePanels();
    ClosePanel(CnltBuyMenu);
    ClosePanel(CnltSellMenu);
    return true;
}

bool OnTradeStart(ByteReader&)
{
    ClearTrade();
    // The trade works on a copy of the inventory, with row i standing for slot i at first: 0, 1, 2
    // and so on up to INVENTORY_ROWS.
    std::ranges::copy(g_aInventory, g_aTradeInventory.begin());
    std::iota(g_awTradeInventorySlot.begin(), g_awTradeInventorySlot.begin() + INVENTORY_ROWS, 0);
    g_iTradeState = g_iTradePartnerState = TRADE_OPEN;
    // An amount or a title that is being typed keeps the keys; the money line has them once its box or panel closes.
    ClearTextInput(TEXT_INPUT_TRADE_MONEY);
    // Only the chat line gives up the keys.
    if (g_iActiveTextInput == TEXT_INPUT_CHAT)
        SelectTextInput(TEXT_INPUT_TRADE_MONEY);

    ClosePanel(CnltInviteTrade);
    ClosePanel(CnltItem);
    OpenPanel(CnltTradeLeft);
    OpenPanel(CnltTradeRight);
    return true;
}

bool OnTradeEnd(ByteReader&)
{
    ClearTrade();
    CloseTradePanels();
    return true;
}

bool OnTradePartnerOffer(ByteReader& body)
{
    const u32 money = body.U32();
    // Has the type of the global it will replace. Reading into a local first means that a short
    // body leaves the offer on show untouched.
    decltype(g_aTradePartnerOffer) offer;
    for (InventorySlot& cell : offer)
        cell = ReadInventorySlot(body);
    if (!body.Ok())
        return false;

    // No character holds more money than that: an offer of more is garbled, and is neither shown nor confirmed.
    if (!AllWithin(MAX_MONEY, {money}))
        return true;
    g_iTradePartnerMoney = money;
    g_aTradePartnerOffer = offer;
    // Set again by each offer that is taken over, whatever state the partner was in before.
    g_iTradePartnerState = TRADE_OFFERED;
    return true;
}
