/*
 * Works a scrolling list in which one entry may be selected. MemberList holds only the layout: the
 * first visible row lives in g_aPanelState, and the caller keeps the count and the selection. That
 * is why const methods can scroll. Drawing and clicking both reckon from FirstShown, so a press
 * finds the entry that was drawn there.
 */
#include "ui/panels/member_list.h"

#include "common/format.h"
#include "common/own_values.h"
#include "ui/ui_sprites.h"

int MemberList::FirstShown() const
{
    return g_aPanelState[panel].m_iFirstRow;
}

int MemberList::EndShown(int count) const
{
    // One past the last visible entry: with 10 rows from entry 5 on, a count of 12 gives 12 and a
    // count of 30 gives 15.
    return std::min(FirstShown() + rows.Count(), count);
}

Point MemberList::OffsetOf(int entry) const
{
    return {0, rows.stepY * (entry - FirstShown())};
}

void MemberList::Draw(const PanelPainter& paint, int count, int selected) const
{
    if (selected >= FirstShown() && selected < EndShown(count))
        paint.Sprite(g_pRowBarSprite, rows.Corner(0) + OffsetOf(selected));
    if (count > rows.Count())
        paint.Scroll(scroll);
}

int MemberList::Click(const PanelClick& click, int count) const
{
    // The scroll bar works only when Draw shows it, that is, when the entries outnumber the rows.
    if (count > rows.Count() && click.Scroll(scroll))
        return -1;
    const auto row = click.CellIn(rows);
    return row && FirstShown() + *row < count ? FirstShown() + *row : -1;
}

void MemberList::ResetScroll(int count, int selected) const
{
    PanelState& state = g_aPanelState[panel];
    state.ResetScroll(count, rows.Count());
    // Puts the selected entry in the last row: with 10 rows and entry 12 selected, the first row
    // becomes 3.
    if (selected >= rows.Count() && selected < count)
        state.ScrollToRow(selected - rows.Count() + 1);
}

void MemberList::FitScroll(int count, int& fittedCount, int& selected) const
{
    if (selected >= count)
        selected = -1;
    // An empty list is always reset, even if it was empty before.
    if (count != fittedCount || count == 0)
        ResetScroll(count, selected);
    fittedCount = count;
}

void MemberList::FitNewList(int count, int& fittedCount, int& selected) const
{
    // FitScroll goes first because it may drop the selection; ShowEntry then gets -1 and does
    // nothing.
    FitScroll(count, fittedCount, selected);
    ShowEntry(selected, count);
}

void MemberList::ShowEntry(int entry, int count) const
{
    if (entry < 0 || entry >= count)
        return;
    if (entry < FirstShown())
        g_aPanelState[panel].ScrollToRow(entry);
    else if (entry >= FirstShown() + rows.Count())
        g_aPanelState[panel].ScrollToRow(entry - rows.Count() + 1);
}

FixedText<32> MemberLabel(std::string_view name, int level, int job)
{
    return Format<32>("%s(%d)[%s]", name, level, ClassAbbreviation(job));
}
