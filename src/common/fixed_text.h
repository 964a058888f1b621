#pragma once

#include "platform/big5.h"

#include <algorithm>
#include <array>
#include <string_view>

// A text in a field of N bytes, one of which is its terminator. What does not fit is cut at a character boundary,
// and a zero byte ends whatever is put in. An all-zero object is the empty text.
template <size_t N>
class FixedText
{
public:
    static constexpr size_t CAPACITY = N - 1;

    constexpr FixedText() = default;
    constexpr FixedText(std::string_view text) { Append(text); }
    constexpr FixedText(const char* text) { Append(text); }

    template <size_t M>
    constexpr FixedText(const FixedText<M>& text)
    {
        Append(text.View());
    }

    constexpr void Append(std::string_view text)
    {
        text = text.substr(0, text.find('\0'));
        if (text.size() > CAPACITY - m_size)
            text = WholeCharacters(text, CAPACITY - m_size);
        std::copy(text.begin(), text.end(), m_bytes.begin() + m_size);
        m_size = static_cast<u16>(m_size + text.size());
    }

    // Also wipes the bytes, so that a password does not linger.
    constexpr void Clear() { *this = {}; }

    constexpr bool Empty() const { return m_size == 0; }
    constexpr int Length() const { return m_size; }
    constexpr std::string_view View() const { return {m_bytes.data(), m_size}; }
    constexpr operator std::string_view() const { return View(); }
    constexpr bool operator==(std::string_view text) const { return View() == text; }

private:
    static_assert(N >= 1 && N <= 0x10000);

    u16 m_size = 0;
    std::array<char, N> m_bytes{};
};
