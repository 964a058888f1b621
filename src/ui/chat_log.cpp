// The ring of chat lines and the view onto it.
#include "common/lookup.h"
#include "common/message_text.h"
#include "ui/chat.h"

#include <algorithm>

namespace
{

constexpr int RING_SIZE = 256;
constexpr size_t LINE_BYTES = 70;
constexpr int SHORTEST_THUMB_TRAVEL = 43;

constexpr std::array<u32, 10> CHAT_COLOURS{0xFFFFFF, 0x00FFFC, 0x2BA8FF, 0xFF99D7, 0xFFF600,
                                           0x12FF00, 0x00FFA2, 0x50FFC8, 0xFFFFFF, 0xFF00FF};

// One record stays free, so that a full ring differs from an empty one.
using ChatLog = std::array<ChatLine, RING_SIZE>;

ChatLog g_chatLog;
int g_iChatHead = 0; // the next line to write
int g_iChatTail = 0; // the oldest line
int g_iChatView = 0; // one past the newest line shown; at the head while the view follows new lines

int InRing(int index)
{
    return (index + RING_SIZE) % RING_SIZE;
}

int HiddenLines()
{
    return std::max(g_nChatLines - g_nChatVisibleRows, 0);
}

int ThumbTravel()
{
    return SHORTEST_THUMB_TRAVEL + (g_nChatVisibleRows - MIN_CHAT_ROWS) * CHAT_ROW_HEIGHT;
}

void SetView(int linesBelow)
{
    g_iChatView = InRing(g_iChatHead - std::clamp(linesBelow, 0, HiddenLines()));
    g_iChatThumb = HiddenLines() > 0 ? CountChatLinesBelowView() * ThumbTravel() / HiddenLines() : 0;
}

// The view stays on its lines as long as they fill the rows.
void RecalcChatScroll()
{
    g_nChatLines = InRing(g_iChatHead - g_iChatTail);
    SetView(CountChatLinesBelowView());
}

// A character that starts within the limit is taken whole.
size_t FirstLineSize(std::string_view text)
{
    size_t size = 0;
    while (size < text.size() && size < LINE_BYTES)
        size += CharacterSizeAt(text, size);
    return size;
}

void AppendLine(const ChatLine& line)
{
    g_chatLog[g_iChatHead] = line;
    const bool following = g_iChatView == g_iChatHead;
    g_iChatHead = InRing(g_iChatHead + 1);
    if (following)
        g_iChatView = g_iChatHead;
    if (g_iChatHead == g_iChatTail)
        g_iChatTail = InRing(g_iChatTail + 1);
    RecalcChatScroll();
}

} // namespace

void AddChatLine(std::string_view text, int colourIndex)
{
    const u32 colour = CHAT_COLOURS[InTable(CHAT_COLOURS, colourIndex) ? colourIndex : CHAT_COLOR_NORMAL];
    text = text.substr(0, text.find('\0'));
    while (!text.empty())
    {
        const size_t size = FirstLineSize(text);
        AppendLine({text.substr(0, size), colour});
        text.remove_prefix(size);
    }
}

void AddSystemMessage(int messageNumber)
{
    AddChatLine(MessageText(messageNumber), CHAT_COLOR_SYSTEM);
}

const ChatLine& ChatLineByAge(int age)
{
    return g_chatLog[InRing(g_iChatHead - 1 - age)];
}

int CountChatLinesAboveView()
{
    return InRing(g_iChatView - g_iChatTail);
}

int CountChatLinesBelowView()
{
    return InRing(g_iChatHead - g_iChatView);
}

void ScrollChatUp()
{
    SetView(CountChatLinesBelowView() + 1);
}

void ScrollChatDown()
{
    SetView(CountChatLinesBelowView() - 1);
}

void SetChatViewFromThumb()
{
    g_iChatThumb = std::clamp(g_iChatThumb, 0, ThumbTravel());
    g_iChatView = InRing(g_iChatHead - g_iChatThumb * HiddenLines() / ThumbTravel());
}

void SetChatVisibleRows(int rows)
{
    g_nChatVisibleRows = std::clamp(rows, MIN_CHAT_ROWS, MAX_CHAT_ROWS);
    RecalcChatScroll();
}

void ResetChatLog()
{
    g_chatLog = {};
    g_iChatHead = g_iChatTail = g_iChatView = 0;
    g_bChatThumbDrag = false;
    RecalcChatScroll();
}
