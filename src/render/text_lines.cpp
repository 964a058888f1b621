/*
 * Cuts text into views of the caller's bytes, so that text must outlive the lines. Every cutter
 * first applies LimitText and then takes lines off the front until the text or the room for lines
 * runs out. Wrapping and filling share CutLines and differ only in how they size a line.
 */
#include "render/text_lines.h"

#include "platform/big5.h"

#include <algorithm>

namespace
{

constexpr int NARROWEST_WRAP = 2;
constexpr int WIDEST_WRAP = 256;

// Bytes of the characters that start within the first so many.
size_t SizeReaching(std::string_view text, size_t bytes)
{
    size_t size = 0;
    while (size < bytes && size < text.size())
        size += CharacterSizeAt(text, size);
    return size;
}

template <typename SizeOfLine>
TextLines CutLines(std::string_view text, int maxLines, SizeOfLine sizeOfLine)
{
    TextLines lines;
    text = LimitText(text);
    // A line size of 0 removes nothing from the text; the loop still ends, because empty lines
    // count toward the limit.
    while (!text.empty() && lines.Count() < std::min(maxLines, MAX_TEXT_LINES))
    {
        const size_t size = sizeOfLine(text);
        lines.Add(text.substr(0, size));
        text.remove_prefix(size);
    }
    return lines;
}

} // namespace

std::string_view LimitText(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    return text.size() > MAX_TEXT_BYTES ? WholeCharacters(text, MAX_TEXT_BYTES) : text;
}

int TextLines::LongestLength() const
{
    size_t longest = 0;
    for (const std::string_view line : *this)
        longest = std::max(longest, line.size());
    return static_cast<int>(longest);
}

void TextLines::Add(std::string_view line)
{
    if (m_count < MAX_TEXT_LINES)
        m_lines[m_count++] = line;
}

TextLines SplitLines(std::string_view text)
{
    TextLines lines;
    text = LimitText(text);
    while (!text.empty())
    {
        const std::string_view line = text.substr(0, text.find('\n'));
        if (!line.empty())
            lines.Add(line);
        // Skips the line feed as well. The last line may have none, and remove_prefix must not go
        // past the end.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return lines;
}

TextLines WrapLines(int width, int maxLines, std::string_view text)
{
    // Width 11 allows 10 bytes; widths below 2 allow 1, and those above 256 allow 255.
    const size_t most = std::clamp(width, NARROWEST_WRAP, WIDEST_WRAP) - 1;
    const auto sizeOfLine = [most](std::string_view rest)
    { return rest.size() <= most ? rest.size() : WholeCharacters(rest, most).size(); };
    return CutLines(text, maxLines, sizeOfLine);
}

TextLines FillLines(int width, int maxLines, std::string_view text)
{
    // A negative width becomes 0 before it turns into an unsigned size, where it would be huge.
    return CutLines(text, maxLines, [width](std::string_view rest) { return SizeReaching(rest, std::max(width, 0)); });
}
