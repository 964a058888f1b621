// Text inside the client is Big5 (code page 950): one byte for ASCII, a lead and a trail byte for everything else.
#pragma once

#include "platform/types.h"

#include <string>
#include <string_view>

constexpr bool IsDBCSLeadByte(char byte)
{
    return static_cast<u8>(byte) >= 0x81 && static_cast<u8>(byte) <= 0xFE;
}

// Bytes of the character that starts at the offset; a lead byte that ends the text counts as one.
constexpr size_t CharacterSizeAt(std::string_view text, size_t offset)
{
    return IsDBCSLeadByte(text[offset]) && offset + 1 < text.size() ? 2 : 1;
}

// The longest beginning of the text that has at most maxBytes and does not end in half a character.
constexpr std::string_view WholeCharacters(std::string_view text, size_t maxBytes = std::string_view::npos)
{
    const size_t limit = maxBytes < text.size() ? maxBytes : text.size();
    size_t end = 0;
    while (end < limit)
    {
        const size_t next = end + (IsDBCSLeadByte(text[end]) ? 2 : 1);
        if (next > limit)
            break;
        end = next;
    }
    return text.substr(0, end);
}

// A character that Big5 lacks is dropped.
std::string Utf8ToBig5(std::string_view utf8);

// Bytes that form no character become U+FFFD.
std::string Big5ToUtf8(std::string_view big5);
