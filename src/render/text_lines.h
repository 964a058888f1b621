// Cutting a text into lines. The lines point into the text, of which the first MAX_TEXT_BYTES count.
#pragma once

#include <array>
#include <string_view>

constexpr int MAX_TEXT_BYTES = 1023;
constexpr int MAX_TEXT_LINES = 64;

// The part of a text that counts: up to a zero byte, and no more whole characters than fit the limit.
std::string_view LimitText(std::string_view text);

class TextLines
{
public:
    int Count() const { return m_count; }
    int LongestLength() const;
    std::string_view operator[](int line) const { return m_lines[line]; }
    const std::string_view* begin() const { return m_lines.data(); }
    const std::string_view* end() const { return m_lines.data() + m_count; }

    // Lines beyond MAX_TEXT_LINES are dropped.
    void Add(std::string_view line);

private:
    std::array<std::string_view, MAX_TEXT_LINES> m_lines;
    int m_count = 0;
};

// At line feeds; there are no empty lines.
TextLines SplitLines(std::string_view text);

// Into lines of at most width - 1 bytes; a double-byte character that does not fit starts the next line.
TextLines WrapLines(int width, int maxLines, std::string_view text);

// Into lines of width bytes, or one more where that completes a double-byte character: as wrapped text is drawn.
TextLines FillLines(int width, int maxLines, std::string_view text);
