#include "common/message_text.h"

#include "common/lookup.h"
#include "platform/files.h"

namespace
{

constexpr size_t MAX_FILE_BYTES = 32768;
constexpr size_t MAX_LINES = 1023;
constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view WRITTEN_BREAK = "\\n";

std::vector<std::string> g_lines;

std::string ExpandBreaks(std::string_view line)
{
    std::string text(line.substr(0, line.find('\0')));
    for (size_t at = text.find(WRITTEN_BREAK); at != text.npos; at = text.find(WRITTEN_BREAK, at))
        text.replace(at, WRITTEN_BREAK.size(), LINE_END);
    return text;
}

} // namespace

bool LoadMessageTexts(std::string_view path)
{
    FreeMessageTexts();
    const auto bytes = LoadFile(path, MAX_FILE_BYTES);
    if (!bytes || bytes->empty())
        return false;

    // A last line without a line end gets no number.
    std::string_view rest(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    for (size_t end = rest.find(LINE_END); end != rest.npos && g_lines.size() < MAX_LINES; end = rest.find(LINE_END))
    {
        g_lines.push_back(ExpandBreaks(rest.substr(0, end)));
        rest.remove_prefix(end + LINE_END.size());
    }
    return true;
}

void FreeMessageTexts()
{
    g_lines.clear();
}

std::string_view MessageText(int line)
{
    const std::string* text = EntryAt(g_lines, i64{line} - 1);
    return text ? std::string_view(*text) : "";
}
