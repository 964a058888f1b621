// Items: worn, carried, banked, combined and on the ground.
#include "app/flow/loading.h"
#include "app/tables/tables.h"
#include "common/shop.h"
#include "common/trade.h"
#include "net/batch/fields.h"
#include "net/batch/handlers.h"
#include "ui/inventory_tabs.h"
#include "ui/item_description.h"
#include "ui/panels/composite.h"
#include "ui/short_cuts.h"
#include "ui/targeting.h"
#include "world/ground_items.h"

#include <algorithm>

namespace
{

// A list names only the rows that change, and may come in several parts.
struct ItemList
{
    u16 count = 0;
    bool moreFollows = false;
    ByteReader records;
};

ItemList ReadItemList(ByteReader& body)
{
    const u16 count = body.U16();
    return {.count = count, .moreFollows = body.U16() != 0, .records = body.Records(count, 12)};
}

struct ItemRecord
{
    InventorySlot* row = nullptr; // null: outside the table
    InventorySlot item;
};

ItemRecord ReadItemRecord(ByteReader& records, std::span<InventorySlot> table)
{
    const u16 row = records.U16();
    records.Skip(2);
    return {.row = EntryAt(table, row), .item = ReadInventorySlot(records)};
}

void BuildBankIndex()
{
    g_nBankItems = 0;
    for (int row = 0; row < BANK_ROWS; ++row)
    {
        if (!g_aBank[row].IsEmpty())
            g_aiBankIndex[g_nBankItems++] = row;
    }
}

GroundItemData ReadGroundItemData(ByteReader& body)
{
    body.Skip(2);
    GroundItemData data{.icon = body.U16(), .count = body.U8(), .grade = body.U8()};
    body.Skip(2);
    data.name = body.Text(12);
    return data;
}

// What a trade not yet offered takes from a slot is held to what the slot holds now: the offer first, then the copy of
// the inventory that more may be offered from.
void FitTradeToSlot(int slot, int count)
{
    if (g_iTradeState != TRADE_OPEN)
        return;
    int left = count;
    const auto fit = [&](auto& rows, const auto& slots)
    {
        for (size_t row = 0; row < rows.size(); ++row)
        {
            if (slots[row] != slot)
                continue;
            rows[row].count = static_cast<u8>(std::min<int>(rows[row].count, left));
            left -= rows[row].count;
        }
    };
    fit(g_aTradeOffer, g_awTradeOfferSlot);
    fit(g_aTradeInventory, g_awTradeInventorySlot);
}

// A chosen material, a row of the shop being priced, an item offered in a trade or an item being aimed is the item that
// was chosen, not whatever comes into its slot.
void ForgetChoicesOfSlot(int slot)
{
    ForgetMaterial(slot);
    FitTradeToSlot(slot, 0);
    if (g_bTargeting && g_byTargetingMode == TARGETING_ITEM && g_wTargetingSlot == slot)
        EndTargeting();
    for (int row = 0; row < OWN_SHOP_ROWS && g_bOwnShop == OWN_SHOP_SETTING_UP; ++row)
    {
        if (g_aiOwnShopSlot[row] == slot)
        {
            g_aiOwnShopSlot[row] = -1;
            g_aiOwnShopPrice[row] = 0;
        }
    }
}

// The goods that a slot held are gone from it: taken away, used up or replaced. More or fewer of the same goods, or
// goods coming into a slot that held none, leave what was there where it was.
bool LosesItsGoods(const InventorySlot& held, const InventorySlot& sent)
{
    return !held.IsEmpty() && (sent.IsEmpty() || held.itemId != sent.itemId);
}

} // namespace

bool OnEquipment(ByteReader& body)
{
    ItemList list = ReadItemList(body);
    if (!body.Ok() || list.count > EQUIPMENT_ROWS)
        return false;

    while (list.records.Remaining())
    {
        const auto [row, item] = ReadItemRecord(list.records, g_aEquipment);
        if (!row)
            return false;
        *row = item;
    }
    if (!list.moreFollows)
        OnWorldPartReceived(WORLD_PART_EQUIPMENT);
    return true;
}

bool OnInventory(ByteReader& body)
{
    ItemList list = ReadItemList(body);
    if (!body.Ok() || list.count > INVENTORY_ROWS)
        return false;

    bool changed = false;
    while (list.records.Remaining())
    {
        const auto [row, item] = ReadItemRecord(list.records, g_aInventory);
        if (!row)
            return false;
        const int slot = static_cast<int>(row - g_aInventory.data());
        const bool lost = LosesItsGoods(*row, item);
        changed |= lost;
        // Combining names the item that opened it by its slot: without it there, nothing is combined.
        if (lost && slot == g_wCompositeItemSlot)
            ClosePanel(CnltComposite);
        if (item.IsEmpty() || item.itemId != row->itemId)
            ForgetChoicesOfSlot(slot);
        else
            FitTradeToSlot(slot, item.count);
        if (item.IsEmpty())
            row->count = 0;
        else
            *row = item;
    }
    // A merchant's sell list names its rows by their places in the bag as it was when the list came: once the goods
    // there are gone, a row would sell what the player did not choose, so the list closes unsold. The server sells no
    // more than a slot holds, so a stack that has grown or shrunk still sells as chosen.
    if (changed)
        ClosePanel(CnltSellMenu);
    if (!list.moreFollows)
    {
        BuildInventoryTabLists();
        RefreshShortCutSlots(SHORT_CUT_ITEM);
        OnWorldPartReceived(WORLD_PART_INVENTORY);
    }
    return true;
}

bool OnAmmunitionCount(ByteReader& body)
{
    const u8 count = body.U8();
    body.Skip(3);
    if (InventorySlot& held = g_aEquipment[EQUIP_OFF_HAND]; body.Ok() && held.type == ITEM_TYPE_AMMUNITION)
        held.count = count;
    return body.Ok();
}

bool OnBankOpen(ByteReader&)
{
    ShowItemPanel();
    OpenPanel(CnltBank);
    g_bBankListPending = true;
    return true;
}

bool OnBankClose(ByteReader&)
{
    ClosePanel(CnltBank);
    return true;
}

bool OnBankContents(ByteReader& body)
{
    ItemList list = ReadItemList(body);
    if (!body.Ok())
        return false;

    while (list.records.Remaining())
    {
        if (const auto [row, item] = ReadItemRecord(list.records, g_aBank); row)
            *row = item;
    }
    BuildBankIndex();
    return true;
}

bool OnCompositeOpen(ByteReader& body)
{
    const u16 itemSlot = body.U16();
    const u16 value = body.U16();
    if (body.Ok())
        BeginComposite(itemSlot, value);
    return body.Ok();
}

bool OnCompositeReport(ByteReader& body)
{
    const u16 icon = body.U16();
    const u16 itemId = body.U16();
    const u16 length = body.U16();
    body.Skip(2);
    const std::string_view text = body.Text(length);
    if (body.Ok())
        ShowCompositeReport(icon, text, ItemDescription(itemId));
    return body.Ok();
}

bool OnItemDesc(ByteReader& body)
{
    constexpr int MAX_TEXT_BYTES = 2048;

    const u16 itemId = body.U16();
    const u16 length = body.U16();
    const std::string_view text = body.Text(length);
    if (!body.Ok() || length > MAX_TEXT_BYTES)
        return false;

    ShowItemDescription(text, ItemDescription(itemId));
    return true;
}

bool OnGroundItemAppear(ByteReader& body)
{
    const u16 id = body.U16();
    const bool dropped = body.U16() == 1;
    const Vec2 ground = ReadGroundPoint(body) * 0.1f; // these alone are sent in tenths
    const GroundItemData data = ReadGroundItemData(body);
    if (body.Ok())
        AddGroundItem(id, ground, dropped, data);
    return body.Ok();
}

bool OnGroundItemsLeave(ByteReader& body)
{
    for (ByteReader ids = body.Records(body.U32(), 2); ids.Remaining();)
        RemoveGroundItem(ids.U16());
    return body.Ok();
}
