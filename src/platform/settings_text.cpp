#include "platform/settings_text.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

namespace
{

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view BLANKS = " \t";
constexpr std::string_view DOS_LINE_END = "\r\n";
constexpr std::string_view USUAL_LINE_END = "\n";
constexpr std::string_view REMARK_OR_HEADING_STARTS = ";#[";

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

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, Lower, Lower);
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

// The line that starts at that offset, not yet told apart. A CR is looked for only up to the next LF, so that a
// long text is read about once.
Line LineAt(std::string_view text, size_t at)
{
    const size_t feed = std::min(text.find('\n', at), text.size());
    const size_t end = std::min(text.substr(0, feed).find('\r', at), feed);
    const size_t endSize = text.substr(end).starts_with(DOS_LINE_END) ? 2 : end < text.size() ? 1 : 0;
    return {.start = at, .size = end - at, .endSize = endSize};
}

// A leading byte order mark belongs to no line.
size_t FirstLineStart(std::string_view text)
{
    return text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0;
}

std::vector<Line> SplitLines(std::string_view text)
{
    std::vector<Line> lines;
    for (size_t at = FirstLineStart(text); at < text.size(); at = lines.back().End())
    {
        Line line = LineAt(text, at);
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

// New lines end as the line that they follow, so that their line ends cannot join the text's: after a lone CR an LF
// would make one line end of the two, and so would a lone CR of theirs before an LF line. Lines that follow none,
// or one without its end, end as the nearest line that has one.
std::string LineEndAfter(std::string_view text, const std::vector<Line>& lines, size_t followed)
{
    const auto endOf = [text](const Line& line)
    { return std::string(text.substr(line.start + line.size, line.endSize)); };
    for (size_t i = followed; i-- > 0;)
    {
        if (lines[i].endSize > 0)
            return endOf(lines[i]);
    }
    for (const Line& line : lines)
    {
        if (line.endSize > 0)
            return endOf(line);
    }
    return std::string(USUAL_LINE_END);
}

std::string Folded(std::string_view name)
{
    std::string folded(name);
    std::ranges::transform(folded, folded.begin(), Lower);
    return folded;
}

// The changes to one key, and the entry that counts for it, if the section has one. A new entry is spelt as the
// first change spelt the key.
struct KeyChange
{
    const SettingsChange* first = nullptr;
    const SettingsChange* last = nullptr;
    std::optional<size_t> line;
};

// One for each key, in the order of its first change.
struct KeyChanges
{
    std::vector<KeyChange> keys;
    std::unordered_map<std::string, size_t> byFoldedKey;

    explicit KeyChanges(std::span<const SettingsChange> changes)
    {
        for (const SettingsChange& change : changes)
        {
            const auto [at, added] = byFoldedKey.try_emplace(Folded(change.key), keys.size());
            if (added)
                keys.push_back({.first = &change, .last = &change});
            else
                keys[at->second].last = &change;
        }
    }

    // Of equal keys in the section, the last line counts.
    void FindCountingEntries(const std::vector<Line>& lines, const std::vector<Block>& blocks)
    {
        for (const Block& block : blocks)
        {
            for (size_t i = block.first; i < block.end; ++i)
            {
                if (lines[i].kind != LineKind::Entry)
                    continue;
                if (const auto key = byFoldedKey.find(Folded(lines[i].name)); key != byFoldedKey.end())
                    keys[key->second].line = i;
            }
        }
    }
};

// Bytes of the text replaced by others. Edits do not overlap; of two at one place, the first made goes first.
struct Edit
{
    size_t at = 0;
    size_t erased = 0;
    std::string inserted;
};

std::string Joined(const std::vector<std::string>& entries, std::string_view before, std::string_view after)
{
    std::string joined;
    for (const std::string& entry : entries)
        joined.append(before).append(entry).append(after);
    return joined;
}

// The new entries, as lines at the section's end, or as a new section at the end of the text.
Edit Addition(std::string_view text, const std::vector<Line>& lines, const std::vector<Block>& blocks,
              std::string_view section, const std::vector<std::string>& entries)
{
    if (blocks.empty())
    {
        const std::string lineEnd = LineEndAfter(text, lines, lines.size());
        std::string heading;
        if (!lines.empty() && lines.back().endSize == 0)
            heading += lineEnd;
        if (!lines.empty() && lines.back().kind != LineKind::Blank)
            heading += lineEnd; // a blank line between sections
        heading += "[" + std::string(section) + "]" + lineEnd;
        return {.at = text.size(), .inserted = heading + Joined(entries, "", lineEnd)};
    }
    const Block& last = blocks.back();
    if (last.first == last.end)
    {
        const std::string lineEnd = LineEndAfter(text, lines, 0);
        return {.at = lines.empty() ? text.size() : lines.front().start, .inserted = Joined(entries, "", lineEnd)};
    }

    // After a last line without its end, the end goes before each entry.
    const Line& after = lines[last.end - 1];
    const bool ended = after.endSize > 0;
    const std::string lineEnd = LineEndAfter(text, lines, last.end);
    return {.at = after.End(), .inserted = Joined(entries, ended ? "" : lineEnd, ended ? lineEnd : "")};
}

void ApplyEdits(std::string& text, std::vector<Edit> edits)
{
    std::ranges::stable_sort(edits, {}, &Edit::at);
    std::string edited;
    size_t copied = 0;
    for (const Edit& edit : edits)
    {
        edited.append(text, copied, edit.at - copied);
        edited += edit.inserted;
        copied = edit.at + edit.erased;
    }
    text = edited + text.substr(copied);
}

} // namespace

// Checked each time a key is opened, so it looks only for what makes a heading broken.
bool IsEditableSettingsText(std::string_view text)
{
    if (text.find('\0') != text.npos)
        return false;
    for (size_t at = FirstLineStart(text); at < text.size();)
    {
        const Line line = LineAt(text, at);
        const std::string_view bytes = text.substr(line.start, line.size);
        const size_t first = bytes.find_first_not_of(BLANKS);
        if (first != bytes.npos && bytes[first] == '[' && bytes.find(']', first) == bytes.npos)
            return false;
        at = line.End();
    }
    return true;
}

bool IsSettingsKey(std::string_view key)
{
    const auto control = [](char c) { return static_cast<unsigned char>(c) < ' '; };
    return !key.empty() && key.front() != ' ' && key.back() != ' ' &&
           REMARK_OR_HEADING_STARTS.find(key.front()) == key.npos && key.find('=') == key.npos &&
           std::ranges::none_of(key, control);
}

void SetSettingsValues(std::string& text, std::string_view section, std::span<const SettingsChange> changes)
{
    const std::vector<Line> lines = SplitLines(text);
    const std::vector<Block> blocks = BlocksOf(lines, section);
    KeyChanges changed(changes);
    changed.FindCountingEntries(lines, blocks);

    std::vector<Edit> edits;
    std::vector<std::string> added;
    for (const auto& [first, last, counting] : changed.keys)
    {
        if (counting)
        {
            const Line& line = lines[*counting];
            edits.push_back(
                {.at = line.valueStart, .erased = line.start + line.size - line.valueStart, .inserted = last->value});
        }
        else
            added.push_back(first->key + "=" + last->value);
    }
    if (!added.empty())
        edits.push_back(Addition(text, lines, blocks, section, added));
    ApplyEdits(text, std::move(edits));
}

void DeleteSettingsSection(std::string& text, std::string_view section)
{
    const std::vector<Line> lines = SplitLines(text);
    const std::vector<Block> blocks = BlocksOf(lines, section);
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block)
    {
        if (block->first == block->end)
            continue;
        const size_t start = lines[block->first].start;
        const size_t end = lines[block->end - 1].End();
        // A lone CR and the LF of a blank line after the lines would become one line end; an LF keeps them two.
        const bool joins = start > 0 && text[start - 1] == '\r' && std::string_view(text).substr(end).starts_with('\n');
        text.replace(start, end - start, joins ? USUAL_LINE_END : "");
    }
}
