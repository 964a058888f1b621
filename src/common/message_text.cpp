#include "common/message_text.h"

#include "common/lookup.h"
#include "platform/big5.h"
#include "platform/files.h"

namespace
{

constexpr size_t MAX_FILE_BYTES = 32768;
constexpr size_t MAX_LINES = 1023;
constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view WRITTEN_BREAK = "\\n";
static_assert(WRITTEN_BREAK.size() == LINE_END.size(), "expanding a break must not move the lines");

// The file, with a zero in place of each line end, and where its lines begin.
std::string g_pMessageBuffer;
std::vector<size_t> g_aiMessageOffset;

// A last line without a line end gets no number.
void IndexLines()
{
    size_t start = 0;
    for (size_t end = g_pMessageBuffer.find(LINE_END); end != std::string::npos && g_aiMessageOffset.size() < MAX_LINES;
         end = g_pMessageBuffer.find(LINE_END, start))
    {
        g_pMessageBuffer[end] = '\0';
        g_aiMessageOffset.push_back(start);
        start = end + LINE_END.size();
    }
}

// A backslash that is the trail byte of a character starts no break.
void ExpandBreaks(std::string& text)
{
    for (size_t at = 0; at < text.size(); at += CharacterSizeAt(text, at))
    {
        if (text[at] == WRITTEN_BREAK.front() && std::string_view(text).substr(at).starts_with(WRITTEN_BREAK))
            text.replace(at, WRITTEN_BREAK.size(), LINE_END);
    }
}

} // namespace

bool LoadMessageTexts(std::string_view path)
{
    FreeMessageTexts();
    const auto bytes = LoadFile(path, MAX_FILE_BYTES);
    if (!bytes || bytes->empty())
        return false;

    // In this order, since a break inside a text must not end its line.
    g_pMessageBuffer.assign(bytes->begin(), bytes->end());
    IndexLines();
    ExpandBreaks(g_pMessageBuffer);
    return true;
}

void FreeMessageTexts()
{
    g_pMessageBuffer.clear();
    g_aiMessageOffset.clear();
}

std::string_view MessageText(int line)
{
    const size_t* offset = EntryAt(g_aiMessageOffset, i64{line} - 1);
    return offset ? &g_pMessageBuffer[*offset] : "";
}
