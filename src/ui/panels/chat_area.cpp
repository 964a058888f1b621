// The chat log and the chat line at the bottom left. Positions are on the screen.
#include "app/input/text_input.h"
#include "ui/chat.h"
#include "ui/mouse.h"
#include "ui/panels/panels.h"
#include "ui/ui_sprites.h"
#include "ui/widgets.h"

#include <algorithm>

namespace
{

constexpr size_t TYPED_BYTES_SHOWN = 52;
constexpr Point TYPED_TEXT{82, 577};
constexpr Point NEWEST_LINE{39, 554};
constexpr Point FIRST_EXTRA_ROW{9, 483};
constexpr Point TOP_EDGE{9, 490};

constexpr Rect MORE_ROWS{464, 574, 472, 582};
constexpr Rect FEWER_ROWS{464, 584, 472, 592};
constexpr Rect UP_ARROW{463, 498, 473, 503};
constexpr Rect DOWN_ARROW{463, 563, 473, 568};
constexpr Rect TRACK{466, 504, 470, 562};
constexpr Rect THUMB{466, 547, 470, 562};

// Screen y grows downwards, so going up by rows is a negative offset.
constexpr Point RowsUp(int rows)
{
    return {0, -rows * CHAT_ROW_HEIGHT};
}

int ExtraRows()
{
    return g_nChatVisibleRows - MIN_CHAT_ROWS;
}

// The up arrow rises with the top edge as rows are added, while the down arrow stays where it is.
Rect UpArrowRect()
{
    return UP_ARROW.MovedBy(RowsUp(ExtraRows()));
}

Rect ThumbRect()
{
    // g_iChatThumb counts pixels up from the bottom, where the newest lines are: at 0 the thumb's
    // top is at 547, at 20 it is at 527.
    return THUMB.MovedBy({0, -g_iChatThumb});
}

bool CanScrollUp()
{
    // The count takes in the lines on show, as the drawing loop relies on. With 8 rows, a count of
    // 8 leaves nothing further up, and 9 leaves one line.
    return CountChatLinesAboveView() > g_nChatVisibleRows;
}

bool CanScrollDown()
{
    return CountChatLinesBelowView() > 0;
}

void DrawBackground()
{
    g_pChatBackSprite->Draw();
    for (int row = 0; row < ExtraRows(); ++row)
        g_pChatRowBackSprite->DrawAt(FIRST_EXTRA_ROW + RowsUp(row));
    g_pChatTopEdgeSprite->DrawAt(TOP_EDGE + RowsUp(ExtraRows()));
    g_pChatBackSprite->Draw();
}

void DrawScrollControls()
{
    if (CanScrollUp())
        g_pChatScrollUpSprite->DrawAt(Point{UP_ARROW.left, UpArrowRect().top});
    if (CanScrollDown())
        g_pChatScrollDownSprite->Draw();
    // Only the top corner moves, so the track stretches upwards with the added rows.
    g_pChatTrackSprite->SetCorners(TRACK.left, static_cast<float>(TRACK.top + RowsUp(ExtraRows()).y), TRACK.right,
                                   TRACK.bottom);
    g_pChatTrackSprite->Draw();
    g_pChatThumbSprite->DrawAt(Point{THUMB.left, ThumbRect().top});
}

// A line too long for its field shows its end, from the first whole character on.
void DrawTypedLine()
{
    const TextInputText line = TextInputView(TEXT_INPUT_CHAT);
    std::string_view shown = line;
    // Noted before the loop shortens the text, because a cut line is drawn one pixel lower.
    const bool cut = shown.size() > TYPED_BYTES_SHOWN;
    // Whole characters are dropped, so fewer than 52 bytes may remain: 53 bytes that begin with a
    // two-byte character leave 51.
    while (shown.size() > TYPED_BYTES_SHOWN)
        shown.remove_prefix(CharacterSizeAt(shown, 0));
    DrawInterfaceText(TYPED_TEXT + Point{0, cut ? 1 : 0}, shown, g_dwTextColour);
}

} // namespace

void DrawChatArea()
{
    DrawBackground();
    if (g_nChatLines > g_nChatVisibleRows)
        DrawScrollControls();
    g_pChatMoreLinesSprite->Draw();
    g_pChatFewerLinesSprite->Draw();

    if (g_bTextInputEnabled)
        DrawTypedLine();
    // Rows are filled from the bottom up. With 3 lines below the view, row 0 shows age 3 and row 1
    // age 4.
    for (int row = 0; row < std::min(g_nChatVisibleRows, CountChatLinesAboveView()); ++row)
    {
        const ChatLine& line = ChatLineByAge(CountChatLinesBelowView() + row);
        DrawInterfaceText(NEWEST_LINE + RowsUp(row), line.text, line.colour);
    }
}

bool IsChatAreaAt(Point point)
{
    const int top = TOP_EDGE.y + RowsUp(ExtraRows()).y;
    const Rect background = g_pChatBackSprite->Covered();
    return Rect{FIRST_EXTRA_ROW.x, top, background.right, background.bottom}.Contains(point);
}

void OnClickChatLog()
{
    const Point cursor = CursorPos();
    // The same line count decides whether the thumb is drawn, so a hidden thumb cannot be grabbed.
    // A grab returns early and makes no click sound.
    if (g_nChatLines > g_nChatVisibleRows && ThumbRect().Contains(cursor))
    {
        g_bChatThumbDrag = true;
        // GrabThumb counts down the screen and g_iChatThumb up, hence the sign.
        GrabThumb(-g_iChatThumb);
        return;
    }

    if (MORE_ROWS.Contains(cursor))
        SetChatVisibleRows(g_nChatVisibleRows + 1);
    else if (FEWER_ROWS.Contains(cursor))
        SetChatVisibleRows(g_nChatVisibleRows - 1);
    else if (UpArrowRect().Contains(cursor) && CanScrollUp())
        ScrollChatUp();
    else if (DOWN_ARROW.Contains(cursor) && CanScrollDown())
        ScrollChatDown();
    else
        return;
    PlayClickSound();
}
