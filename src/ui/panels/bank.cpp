// The bank: its filled slots as a list.
#include "app/tables/tables.h"
#include "common/format.h"
#include "common/items.h"
#include "common/message_text.h"
#include "net/requests.h"
#include "ui/drag_drop.h"
#include "ui/panels/item_lists.h"
#include "ui/panels/panels.h"
#include "ui/ui_sprites.h"

namespace
{

constexpr Rect OK_BUTTON{192, 292, 239, 312};
// Rows are 32 apart but 28 high: the first covers y 19 to 47 and the next starts at 51.
constexpr CellGrid ROWS{.x = 20, .y = 19, .rows = LIST_ROWS, .stepY = 32, .width = 204, .height = 28};

// NO_SLOT past the end of the list.
int BankSlotInRow(int i)
{
    // Turns a row on show into a slot of g_aBank. With the list scrolled to 10, row 2 is entry 12;
    // if the bank holds 12 items, the last entry is 11 and the row is empty.
    const int entry = g_aPanelState[CnltBank].m_iFirstRow + i;
    return entry < g_nBankItems ? g_aiBankIndex[entry] : NO_SLOT;
}

} // namespace

void DrawBankPanel(bool dimmed)
{
    const PanelPainter paint(CnltBank, dimmed);
    paint.Frame(g_pListBackSprite, LIST_BACKGROUND);
    paint.Sprite(g_pCloseButtonSprite, LIST_CLOSE_IMAGE);
    paint.Sprite(g_pListHeaderSprite, LIST_FOOTER);
    paint.Sprite(g_pOkButtonSprite, LIST_CANCEL);
    paint.Scroll(LIST_SCROLL);
    paint.Text({49, 296}, Format("%2d/50", g_nBankItems));

    for (int i = 0; i < LIST_ROWS; ++i)
    {
        const InventorySlot* item = EntryAt(g_aBank, BankSlotInRow(i));
        // Filled rows come without gaps, so the first empty one ends the list.
        if (!item)
            break;
        paint.ItemIcon(item->icon, ListRowOffset(i) + LIST_ICON);
        paint.Text(ListRowOffset(i) + Point{60, 19}, ItemName(item->itemId));
        paint.Text(ListRowOffset(i) + Point{85, 33}, Format(MessageText(TEXT_PIECES), item->count));
    }
}

void OnClickBankPanel()
{
    const PanelClick click(CnltBank);
    if (click.In(OK_BUTTON))
    {
        // The second press of a double click ends here, so it neither repeats the request nor
        // falls through to the rows or the scroll bar.
        if (!click.SecondPress() && click.Button(OK_BUTTON))
            SendBankRequest131(); // the server closes the panel
    }
    else if (const auto row = click.CellIn(ROWS); row && BankSlotInRow(*row) != NO_SLOT)
        BeginDrag(CnltBank, BankSlotInRow(*row));
    else
        click.Scroll(LIST_SCROLL);
}
