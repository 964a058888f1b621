// A list of names of which one may be selected: friends, party members, guild members.
#pragma once

#include "common/fixed_text.h"
#include "ui/widgets.h"

constexpr u32 ONLINE_COLOUR = 0xFFFFFF;
constexpr u32 OFFLINE_COLOUR = 0xBEBEBE;

// An entry is an index into the whole list, and -1 is none.
struct MemberList
{
    PanelId panel = CnltNone;
    CellGrid rows;
    ScrollBar scroll;

    int FirstShown() const;
    int EndShown(int count) const;

    // How far below the first visible row the entry is drawn.
    Point OffsetOf(int entry) const;

    // The selection bar, and the scroll bar when the list needs one.
    void Draw(const PanelPainter& paint, int count, int selected) const;

    // Works the scroll bar, or returns the entry that was hit.
    int Click(const PanelClick& click, int count) const;

    // Back to the top, or as little below it as shows the selected entry, which the buttons act on.
    void ResetScroll(int count, int selected) const;

    // Reset when the count is not the one last fitted; a selection beyond the end is dropped.
    void FitScroll(int count, int& fittedCount, int& selected) const;

    // FitScroll for a list that has just come, which may have moved the selected entry: a list that keeps its scroll
    // then scrolls as little as shows it again.
    void FitNewList(int count, int& fittedCount, int& selected) const;

    // Scrolls as little as shows the entry; none leaves the scroll as it is.
    void ShowEntry(int entry, int count) const;
};

FixedText<32> MemberLabel(std::string_view name, int level, int job);
