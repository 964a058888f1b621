// The ring of chat lines and the view onto it.
#include "common/lookup.h"
#include "common/message_text.h"
#include "ui/chat.h"

#include <algorithm>

namespace
{

constexpr int MAX_LINES = 255;
constexpr size_t LINE_BYTES = 70;
constexpr int SHORTEST_THUMB_TRAVEL = 43;

constexpr std::array<u32, 10> CHAT_COLOURS{0xFFFFFF, 0x00FFFC, 0x2BA8FF, 0xFF99D7, 0xFFF600,
                                           0x12FF00, 0x00FFA2, 0x50FFC8, 0xFFFFFF, 0xFF00FF};

std::array<ChatLine, MAX_LINES> g_chatLog;
int g_iChatHead = 0;      // the next line to write
int g_linesBelowView = 0; // 0 while the view follows new lines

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
    g_linesBelowView = std::clamp(linesBelow, 0, HiddenLines());
    g_iChatThumb = HiddenLines() > 0 ? g_linesBelowView * ThumbTravel() / HiddenLines() : 0;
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
    g_iChatHead = (g_iChatHead + 1) % MAX_LINES;
    g_nChatLines = std::min(g_nChatLines + 1, MAX_LINES);
    SetView(g_linesBelowView > 0 ? g_linesBelowView + 1 : 0);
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
    return g_chatLog[(g_iChatHead - 1 - age + MAX_LINES) % MAX_LINES];
}

int CountChatLinesAboveView()
{
    return g_nChatLines - g_linesBelowView;
}

int CountChatLinesBelowView()
{
    return g_linesBelowView;
}

void ScrollChat(int linesUp)
{
    SetView(g_linesBelowView + linesUp);
}

void MoveChatThumb(int pixelsUp)
{
    g_iChatThumb = std::clamp(g_iChatThumb + pixelsUp, 0, ThumbTravel());
    g_linesBelowView = g_iChatThumb * HiddenLines() / ThumbTravel();
}

void SetChatVisibleRows(int rows)
{
    g_nChatVisibleRows = std::clamp(rows, MIN_CHAT_ROWS, MAX_CHAT_ROWS);
    SetView(g_linesBelowView);
}

void ResetChatLog()
{
    g_chatLog = {};
    g_iChatHead = 0;
    g_nChatLines = 0;
    g_bChatThumbDrag = false;
    SetView(0);
}
