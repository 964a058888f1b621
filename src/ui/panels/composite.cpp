// Combining: the chosen materials on the left, the inventory to choose from on the right; and the server's report.
#include "ui/panels/composite.h"

#include "app/tables/tables.h"
#include "common/format.h"
#include "common/items.h"
#include "common/message_text.h"
#include "net/requests.h"
#include "render/text_lines.h"
#include "ui/panels/item_lists.h"
#include "ui/panels/panels.h"
#include "ui/ui_sprites.h"

#include <algorithm>
#include <utility>

namespace
{

// Used as a format: DrawCompositePanel fills it with the value given to BeginComposite.
constexpr int TEXT_COMPOSITE_VALUE = 174;

constexpr Point BAG_BACKGROUND{257, 0};
constexpr ScrollBar SCROLL{.track = Track::Short, .x = 488, .trackY = 47, .thumbY = 47, .upY = 40, .downY = 132};

// The button asks the server about the materials first, and combines them at the second press.
enum CompositeStep
{
    COMPOSITE_ASK,
    COMPOSITE_COMBINE,
};

// Shared by drawing and clicking. Opening the panel or changing the chosen materials sets it back
// to COMPOSITE_ASK, so the combine request can follow only a question about the same materials.
CompositeStep g_iCompositeStep = COMPOSITE_ASK;

// All the chosen stacks of one item.
struct Material
{
    InventorySlot item;
    int count = 0; // 0: a free entry
};

// As many as the list has room for.
std::array<Material, LIST_ROWS> BuildDistinctItemList()
{
    // Entries fill from the front without gaps, so the search meets an item's own entry before it
    // meets a free one. Chosen stacks of 3 of item 7, 2 of item 9 and 4 of item 7 give two
    // entries: item 7 with 3 + 4 = 7, and item 9 with 2.
    std::array<Material, LIST_ROWS> materials;
    for (int slot = 0; slot < INVENTORY_ROWS; ++slot)
    {
        const InventorySlot& item = g_aInventory[slot];
        const auto takesItem = [&](const Material& entry) { return !entry.count || entry.item.itemId == item.itemId; };
        const auto entry = std::ranges::find_if(materials, takesItem);
        // With every entry taken by other items the search ends at end(), and the stack is left
        // out of the list; it stays chosen all the same.
        if (!g_abCompositeSelect[slot] || entry == materials.end())
            continue;
        // Icon and grade come from the first stack of the item; later stacks only add to the
        // count.
        if (!entry->count)
            entry->item = item;
        entry->count += item.count;
    }
    return materials;
}

void DrawFrame(const PanelPainter& paint)
{
    // Both shadows go down before either background, so that neither falls across the other half
    // of the panel.
    paint.Shadow(g_pListBackSprite, LIST_BACKGROUND);
    paint.Shadow(g_pItemBackSprite, BAG_BACKGROUND);
    paint.Sprite(g_pListBackSprite, LIST_BACKGROUND);
    paint.Sprite(g_pItemBackSprite, BAG_BACKGROUND);
    paint.Sprite(g_pCloseButtonSprite, LIST_CLOSE_IMAGE);
    paint.Sprite(g_pTotalBoxSprite, LIST_TOTAL_BOX);
    // One button place serves both steps, and its picture tells which step the next press takes.
    paint.Sprite(g_iCompositeStep == COMPOSITE_ASK ? g_pCompositeButtonSprite : g_pOkButtonSprite, LIST_OK);
    paint.Sprite(g_pCancelButtonSprite, LIST_CANCEL);
    paint.Scroll(SCROLL);
}

void DrawNamedIcon(const PanelPainter& paint, const InventorySlot& item, Point iconAt, Point nameAt)
{
    paint.ItemIcon(item.icon, iconAt);
    paint.Text(nameAt, ItemLongName(item.itemId), GradeColour(item.grade));
}

void DrawMaterials(const PanelPainter& paint)
{
    const auto materials = BuildDistinctItemList();
    // The first free entry ends the list, as BuildDistinctItemList leaves no gaps.
    for (int i = 0; i < LIST_ROWS && materials[i].count; ++i)
    {
        const Point offset = ListRowOffset(i);
        DrawNamedIcon(paint, materials[i].item, offset + LIST_ICON, offset + Point{60, 33});
        paint.Text(offset + Point{188, 33}, Format("%4d", materials[i].count));
    }
}

void DrawInventory(const PanelPainter& paint)
{
    for (int cell = 0; cell < COMPOSITE_CELLS.Count(); ++cell)
    {
        // The marks are painted before the stacks, so they lie beneath the icons.
        if (const bool* chosen = EntryAt(g_abCompositeSelect, BagEntry(CnltComposite, cell)); chosen && *chosen)
            paint.Sprite(g_pCellMarkSprite, COMPOSITE_CELLS.Corner(cell));
    }
    // Only the entry of cell 0 is passed; DrawBag counts on from there, one entry to a cell.
    DrawBag(paint, COMPOSITE_CELLS, g_aInventory, BagEntry(CnltComposite, 0), "%3d");
    if (const int hover = paint.State().m_iHover; hover != NO_HOVER)
        DrawItemName(paint, BAG_BACKGROUND + BAG_HOVER_NAME, EntryAt(g_aInventory, BagEntry(CnltComposite, hover)));
}

void TakeNextStep()
{
    // The first press sends the question and leaves the panel open for the second, which closes it
    // and sends the combine request. The selection is not cleared here; BeginComposite does that.
    if (g_iCompositeStep == COMPOSITE_ASK)
    {
        g_iCompositeStep = COMPOSITE_COMBINE;
        g_aPanelState[CnltComposite].m_iHover = NO_HOVER;
        SendCompositeRequest123();
    }
    else
    {
        ClosePanel(CnltComposite);
        SendCompositeRequest124();
    }
}

// The report answered for the materials chosen when the button asked: other materials are asked about again before
// they are combined.
void AskAgain()
{
    g_iCompositeStep = COMPOSITE_ASK;
}

void ToggleMaterial(int slot)
{
    bool* chosen = EntryAt(g_abCompositeSelect, slot);
    if (!chosen)
        return;
    // A chosen slot can always be unchosen, but only a filled one can be chosen. A press on an
    // empty slot exchanges false for false, which is no change, so the step stays as it is.
    const bool was = std::exchange(*chosen, !*chosen && !g_aInventory[slot].IsEmpty());
    if (*chosen != was)
        AskAgain();
}

} // namespace

void BeginComposite(int itemSlot, int value)
{
    g_wCompositeItemSlot = static_cast<u16>(itemSlot);
    g_iCompositeValue = value;
    // Choices left from the last time would otherwise count as materials for this item.
    g_abCompositeSelect = {};
    g_iCompositeStep = COMPOSITE_ASK;
    g_aPanelState[CnltComposite].ResetScroll();
    OpenPanel(CnltComposite);
    ClosePanel(CnltItem);
}

void ForgetMaterial(int slot)
{
    // The exchange clears the mark and tells whether it was set. A change in a slot that was not
    // chosen therefore leaves the step alone, and a slot outside the array is ignored.
    if (bool* chosen = EntryAt(g_abCompositeSelect, slot); chosen && std::exchange(*chosen, false))
        AskAgain();
}

void DrawCompositePanel(bool dimmed)
{
    const PanelPainter paint(CnltComposite, dimmed);
    DrawFrame(paint);
    // The item is looked up by its slot at each draw, so the panel shows what the slot holds now,
    // and nothing if there is no such slot.
    if (const InventorySlot* item = EntryAt(g_aInventory, g_wCompositeItemSlot))
        DrawNamedIcon(paint, *item, {17, 284}, {60, 283});
    paint.Text({60, 302}, Format(MessageText(TEXT_COMPOSITE_VALUE), g_iCompositeValue));
    DrawInventory(paint);
    DrawMaterials(paint);
}

// The panel is two backgrounds side by side, perhaps of unequal height, so a point belongs to it
// when either one covers it. The offset is measured from the panel's corner, as BAG_BACKGROUND is.
bool CompositePanelHolds(Point offset)
{
    const auto covers = [&](Point corner, const Sprite2D& background)
    {
        const Rect drawn{0, 0, Truncate(background.Width()), Truncate(background.Height())};
        return drawn.MovedBy(corner).Contains(offset);
    };
    return covers({0, 0}, *g_pListBackSprite) || covers(BAG_BACKGROUND, *g_pItemBackSprite);
}

void OnClickCompositePanel()
{
    const PanelClick click(CnltComposite);
    // Scrolling comes before the test for a second press, so quick presses on the scroll bar all
    // count.
    if (click.CloseButton(ButtonRect(LIST_CANCEL)) || click.Scroll(SCROLL))
        return;
    // The first press asks and the next one combines, so a double click must not do both; nor choose and unchoose.
    if (click.SecondPress())
        return;
    if (click.Button(ButtonRect(LIST_OK)))
        TakeNextStep();
    else if (const auto cell = click.CellIn(COMPOSITE_CELLS))
        ToggleMaterial(BagEntry(CnltComposite, *cell));
}

void ShowCompositeReport(int icon, std::string_view text, std::string_view moreText)
{
    g_iCompositeReportIcon = icon;
    g_szCompositeReport = text;
    g_szCompositeReport.Append(moreText);
    // Counted once the two texts are joined, and kept for drawing, clicking and the scroll range;
    // whoever changes the text must count again.
    g_nCompositeReportLines = SplitLines(g_szCompositeReport).Count();
    g_aPanelState[CnltCompositeReport].ResetScroll(g_nCompositeReportLines, DIALOG_LINES);
    OpenPanel(CnltCompositeReport);
}

void DrawCompositeReportPanel(bool dimmed)
{
    const PanelPainter paint(CnltCompositeReport, dimmed);
    paint.Frame(g_pDialogBackSprite);
    paint.Sprite(g_pOkButtonSprite, DIALOG_BUTTON);
    paint.ItemIcon(g_iCompositeReportIcon, {23, 121});
    paint.DialogLines(g_szCompositeReport, g_nCompositeReportLines);
}

void OnClickCompositeReportPanel()
{
    const PanelClick click(CnltCompositeReport);
    // The lines get the press only when the button has not taken it and closed the panel.
    if (!click.CloseButton(ButtonRect(DIALOG_BUTTON)))
        click.DialogLines(g_nCompositeReportLines);
}
