// The names and lines that the arrow keys bring back into the chat line.
#include "common/lookup.h"
#include "ui/chat.h"

#include <algorithm>

namespace
{

// Keeps the fixed-size lists by rotating rows in place: a new text overwrites the last row, which
// then turns to the front, and a promoted row moves ahead of those before it, so row 2 of A B C D
// gives C A B D.
template <typename List>
void Promote(List& list, int row)
{
    if (InTable(list, row))
        std::rotate(list.begin(), list.begin() + row, list.begin() + row + 1);
}

// The last row is lost.
template <typename List>
void PushFront(List& list, std::string_view text)
{
    list.back() = text;
    std::rotate(list.begin(), list.end() - 1, list.end());
}

} // namespace

void AddWhisperName(std::string_view name)
{
    const bool fits = !name.empty() && name.size() <= g_aszWhisperName[0].CAPACITY;
    // A name already listed keeps its place.
    if (fits && std::ranges::none_of(g_aszWhisperName, [&](const auto& row) { return row == name; }))
        PushFront(g_aszWhisperName, name);
}

void AddChatHistory(std::string_view text)
{
    // A line that some row begins with is not added: after "hello all", "hello" is left out, and
    // so is an empty line.
    if (std::ranges::none_of(g_aszChatHistory, [&](const auto& row) { return row.View().starts_with(text); }))
        PushFront(g_aszChatHistory, text);
}

void PromoteWhisperName(int row)
{
    Promote(g_aszWhisperName, row);
}

void PromoteChatHistory(int row)
{
    Promote(g_aszChatHistory, row);
}
