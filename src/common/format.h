// printf-style formatting that is safe with formats from outside and allocates nothing.
#pragma once

#include "common/fixed_text.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <variant>

// An integer keeps its width, so that an unsigned conversion of a negative int shows 32 bits, as printf does.
using FormatArgument = std::variant<i32, i64, double, std::string_view>;

// Returns the filled part of the buffer. A format whose conversions do not fit the arguments is copied as it stands.
std::string_view FormatInto(std::span<char> buffer, std::string_view format,
                            std::initializer_list<FormatArgument> arguments);

template <size_t N = 256, typename... Arguments>
FixedText<N> Format(std::string_view format, const Arguments&... arguments)
{
    std::array<char, N> buffer;
    return FormatInto(buffer, format, {FormatArgument(arguments)...});
}

// The number that a text begins with: blanks, a sign and digits up to the first other byte. It is 0 without digits
// and nothing when it does not fit an int.
std::optional<int> ParseLeadingNumber(std::string_view text);
