/*
 * Turns the entry under the cursor into a description, by a request to the server or, for a skill,
 * from local text. DescribeEntryUnderCursor picks the cell grid by the hovered panel, and the
 * helpers turn the cell into the slot or row that the request needs. Each path that finds an entry
 * sets g_iItemDescPanel before it asks for or shows the text.
 */
#include "ui/item_description.h"

#include "app/tables/tables.h"
#include "common/shop.h"
#include "common/skills.h"
#include "common/trade.h"
#include "net/requests.h"
#include "render/text_lines.h"
#include "ui/drag_drop.h"
#include "ui/inventory_tabs.h"
#include "ui/layouts.h"
#include "ui/targeting.h"

namespace
{

constexpr CellGrid LIST_ENTRIES{.x = 20, .y = 23, .rows = LIST_ROWS, .stepY = 32, .width = 204, .height = 25};

void AskDescription(PanelId panel, int slot)
{
    g_iItemDescPanel = panel;
    SendItemDescRequest(panel, slot);
}

void DescribeStack(PanelId panel, int slot)
{
    if (ItemAt(panel, slot))
        AskDescription(panel, slot);
}

// The server knows the own side of a trade only by the inventory slots that it came from.
void DescribeOffer(const PanelClick& click)
{
    if (const auto own = click.CellIn(OWN_OFFER_CELLS); own && ItemAt(CnltTradeLeft, *own))
        AskDescription(CnltItem, g_awTradeOfferSlot[*own]);

    const auto cell = click.CellIn(PARTNER_OFFER_CELLS);
    // The partner's goods can be described only once the trade state has reached TRADE_OFFERED.
    if (cell && g_iTradePartnerState >= TRADE_OFFERED && !g_aTradePartnerOffer[*cell].IsEmpty())
        AskDescription(CnltTradeLeft, *cell);
}

void DescribeBagCell(PanelId panel, int cell)
{
    if (panel == CnltItem)
        DescribeStack(CnltItem, InventorySlotInCell(cell));
    else if (const int row = BagEntry(panel, cell); ItemAt(panel, row))
        AskDescription(CnltItem, g_awTradeInventorySlot[row]);
}

void DescribeListEntry(PanelId panel, int entry)
{
    if ((panel == CnltBuyMenu || panel == CnltSellMenu) && entry < g_nShopRows)
    {
        AskDescription(panel, entry);
    }
    else if (panel == CnltBank && entry < g_nBankItems)
    {
        // The bank list shows its items through an index, so the entry is turned into a bank slot
        // first.
        DescribeStack(CnltBank, g_aiBankIndex[entry]);
    }
    else if (const SkillSlot* skill = panel == CnltSkill ? UsableSkill(entry) : nullptr)
    {
        g_iItemDescPanel = CnltSkill;
        ShowItemDescription(SkillDescription(skill->skillId));
    }
    else if (panel == CnltBuyPersonalSell && entry < g_nShopRows && IsPlayerShopRowOnSale(g_aShopRow[entry]))
    {
        g_iItemDescPanel = panel;
        SendPersonalShopItemDescRequest(entry);
    }
}

} // namespace

void ShowItemDescription(std::string_view text, std::string_view moreText)
{
    g_ItemDescText = text;
    g_ItemDescText.Append(moreText);
    // The lines are counted after joining, since the scroll range must cover both texts.
    g_nItemDescLines = SplitLines(g_ItemDescText).Count();
    g_aPanelState[CnltItemDesc].ResetScroll(g_nItemDescLines, DIALOG_LINES);
    OpenPanel(CnltItemDesc);
}

void ClearItemDescription()
{
    g_ItemDescText.Clear();
    g_nItemDescLines = 0;
    g_aPanelState[CnltItemDesc].ResetScroll(0, DIALOG_LINES);
}

void DescribeEntryUnderCursor()
{
    const PanelId panel = g_iHoverPanel;
    const PanelClick click(panel);
    if (panel == CnltEQ)
    {
        DescribeStack(CnltEQ, EquipmentSlotIn(click));
    }
    else if (panel == CnltTradeLeft)
    {
        DescribeOffer(click);
    }
    else if (panel == CnltItem || panel == CnltTradeRight)
    {
        if (const auto cell = click.CellIn(BAG_HOVER_CELLS))
            DescribeBagCell(panel, *cell);
    }
    else if (const auto row = click.CellIn(LIST_ENTRIES))
    {
        // The grid gives only the visible row: with first row 3, visible row 2 is entry 5.
        DescribeListEntry(panel, click.State().m_iFirstRow + *row);
    }
}
