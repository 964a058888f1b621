#include "platform/settings_text.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace
{

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view BLANKS = " \t";
constexpr std::string_view LINE_END_BYTES = "\r\n";
constexpr std::string_view DOS_LINE_END = "\r\n";
constexpr std::string_view USUAL_LINE_END = "\n";

enum class LineKind
{
    Blank,
    Remark,
    Heading,
    BrokenHeading, // '[' without ']'
    Entry,
    Skipped, // neither a key nor an '='
};

struct Line
{
    size_t start = 0;
    size_t size = 0;    // without the line end
    size_t endSize = 0; // 0 only for a last line without a line end
    LineKind kind = LineKind::Blank;
    std::string_view name; // a heading's section or an entry's key
    size_t valueStart = 0; // an entry's, as an offset in the text

    size_t End() const { return start + size + endSize; }
};

// The lines of one heading of a section, up to the last that is neither blank nor a remark, as indices [first, end).
struct Block
{
    size_t first = 0;
    size_t end = 0;
};

bool SameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string_view Trimmed(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

void Classify(Line& line, std::string_view text)
{
    const std::string_view bytes = text.substr(line.start, line.size);
    const size_t first = bytes.find_first_not_of(BLANKS);
    if (first == bytes.npos)
        return;

    const std::string_view rest = bytes.substr(first);
    const size_t equals = rest.find('=');
    if (rest.starts_with(';') || rest.starts_with('#'))
        line.kind = LineKind::Remark;
    else if (rest.starts_with('['))
    {
        const size_t close = rest.find(']');
        line.kind = close == rest.npos ? LineKind::BrokenHeading : LineKind::Heading;
        line.name = close == rest.npos ? "" : Trimmed(rest.substr(1, close - 1));
    }
    else if (equals == rest.npos || equals == 0)
        line.kind = LineKind::Skipped;
    else
    {
        line.kind = LineKind::Entry;
        line.name = Trimmed(rest.substr(0, equals));
        line.valueStart = line.start + first + std::min(rest.find_first_not_of(BLANKS, equals + 1), rest.size());
    }
}

// A leading byte order mark belongs to no line.
std::vector<Line> SplitLines(std::string_view text)
{
    std::vector<Line> lines;
    for (size_t at = text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0; at < text.size();
         at = lines.back().End())
    {
        const size_t end = std::min(text.find_first_of(LINE_END_BYTES, at), text.size());
        const size_t endSize = text.substr(end).starts_with(DOS_LINE_END) ? 2 : end < text.size() ? 1 : 0;
        Line line{.start = at, .size = end - at, .endSize = endSize};
        Classify(line, text);
        lines.push_back(line);
    }
    return lines;
}

// The section named "" also holds the entries before the first heading; its block there may be empty.
std::vector<Block> BlocksOf(const std::vector<Line>& lines, std::string_view section)
{
    std::vector<Block> blocks;
    bool inside = section.empty();
    if (inside)
        blocks.push_back({});
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const LineKind kind = lines[i].kind;
        if (kind == LineKind::Heading)
        {
            inside = SameName(lines[i].name, section);
            if (inside)
                blocks.push_back({.first = i, .end = i + 1});
        }
        else if (inside && (kind == LineKind::Entry || kind == LineKind::Skipped))
        {
            Block& block = blocks.back();
            if (block.first == block.end)
                block.first = i;
            block.end = i + 1;
        }
    }
    return blocks;
}

// New lines end as the file's first line does.
std::string LineEndOf(std::string_view text, const std::vector<Line>& lines)
{
    for (const Line& line : lines)
    {
        if (line.endSize > 0)
            return std::string(text.substr(line.start + line.size, line.endSize));
    }
    return std::string(USUAL_LINE_END);
}

std::optional<size_t> CountingEntry(const std::vector<Line>& lines, const std::vector<Block>& blocks,
                                    std::string_view key)
{
    std::optional<size_t> counting;
    for (const Block& block : blocks)
    {
        for (size_t i = block.first; i < block.end; ++i)
        {
            if (lines[i].kind == LineKind::Entry && SameName(lines[i].name, key))
                counting = i;
        }
    }
    return counting;
}

} // namespace

bool IsEditableSettingsText(std::string_view text)
{
    const auto isBroken = [](const Line& line) { return line.kind == LineKind::BrokenHeading; };
    return text.find('\0') == text.npos && std::ranges::none_of(SplitLines(text), isBroken);
}

void SetSettingsValue(std::string& text, std::string_view section, std::string_view key, std::string_view value)
{
    const std::vector<Line> lines = SplitLines(text);
    const std::vector<Block> blocks = BlocksOf(lines, section);
    if (const auto counting = CountingEntry(lines, blocks, key))
    {
        const Line& line = lines[*counting];
        text.replace(line.valueStart, line.start + line.size - line.valueStart, value);
        return;
    }

    const std::string lineEnd = LineEndOf(text, lines);
    const std::string entry = std::string(key) + "=" + std::string(value);
    if (blocks.empty())
    {
        if (!lines.empty() && lines.back().endSize == 0)
            text += lineEnd;
        if (!lines.empty() && lines.back().kind != LineKind::Blank)
            text += lineEnd; // a blank line between sections
        text += "[" + std::string(section) + "]" + lineEnd + entry + lineEnd;
    }
    else if (const Block& last = blocks.back(); last.first == last.end)
        text.insert(lines.empty() ? text.size() : lines.front().start, entry + lineEnd);
    else if (const Line& after = lines[last.end - 1]; after.endSize == 0)
        text.insert(after.End(), lineEnd + entry);
    else
        text.insert(after.End(), entry + lineEnd);
}

void DeleteSettingsSection(std::string& text, std::string_view section)
{
    const std::vector<Line> lines = SplitLines(text);
    const std::vector<Block> blocks = BlocksOf(lines, section);
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block)
    {
        if (block->first < block->end)
            text.erase(lines[block->first].start, lines[block->end - 1].End() - lines[block->first].start);
    }
}
