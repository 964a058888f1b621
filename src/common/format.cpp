/*
 * Expands printf-style formats into a buffer of the caller's. Expand copies plain text up to each
 * percent sign, TakeConversion parses what follows, and PutArgument writes the next argument if
 * its type suits the conversion. Any mismatch makes FormatInto give up and return the format
 * itself, unexpanded. The result is a view into the caller's buffer, with no terminating zero, and
 * lives only as long as that buffer.
 */
#include "common/format.h"

#include <fmt/printf.h>

#include <charconv>
#include <limits>

namespace
{

constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view INTEGER_TYPES = "diuxXoc";

// No screen shows more; a wider field would only cost memory.
constexpr size_t MAX_WIDTH_DIGITS = 2;

struct Conversion
{
    std::string_view flags;
    std::string_view width;
    // Absent and empty differ: "%s" has no precision, while "%.s" has an empty one, which counts
    // as 0.
    std::optional<std::string_view> precision;
    char type = 0;
};

class Output
{
public:
    explicit Output(std::span<char> buffer) : m_buffer(buffer) {}

    // Copies only what still fits and silently drops the rest, so a full buffer cuts the text at a
    // byte and is no failure.
    void Put(std::string_view text) { m_size += text.copy(m_buffer.data() + m_size, m_buffer.size() - m_size); }
    std::string_view Text() const { return {m_buffer.data(), m_size}; }

private:
    std::span<char> m_buffer;
    size_t m_size = 0;
};

std::string_view TakeRun(std::string_view& text, std::string_view characters)
{
    const std::string_view run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

// Reads what follows a percent sign.
std::optional<Conversion> TakeConversion(std::string_view& format)
{
    if (format.starts_with('s') || format.starts_with('d'))
    {
        // most conversions are the type alone
        const Conversion bare{.type = format.front()};
        format.remove_prefix(1);
        return bare;
    }

    // The braces evaluate from left to right, so flags are taken before the width: "%-08d" gives
    // the flags "-0" and the width "8".
    Conversion conversion{.flags = TakeRun(format, "-+ #0"), .width = TakeRun(format, DIGITS)};
    if (format.starts_with('.'))
    {
        format.remove_prefix(1);
        conversion.precision = TakeRun(format, DIGITS);
    }
    // Length letters are not kept in the conversion, though they remain in the written text that
    // fmt gets.
    TakeRun(format, "hl");
    // Fails when the type is missing or a number has three digits: "%99d" passes, "%100d" does
    // not.
    if (format.empty() || conversion.width.size() > MAX_WIDTH_DIGITS ||
        conversion.precision.value_or("").size() > MAX_WIDTH_DIGITS)
        return std::nullopt;

    conversion.type = format.front();
    format.remove_prefix(1);
    return conversion;
}

// Widths count bytes here, as the fixed-pitch font does; fmt would count UTF-8 characters.
void PutText(Output& out, const Conversion& conversion, std::string_view text)
{
    if (conversion.width.empty() && !conversion.precision)
        return out.Put(text);
    // The precision is a limit in bytes, and WholeCharacters keeps the cut from splitting a
    // character.
    if (conversion.precision)
        text = WholeCharacters(text, ParseLeadingNumber(*conversion.precision).value_or(0));

    const bool alignLeft = conversion.flags.find('-') != std::string_view::npos;
    const size_t width = ParseLeadingNumber(conversion.width).value_or(0);
    if (alignLeft)
        out.Put(text);
    // Pads "abc" under "%5s" with two spaces; a text longer than the width is not cut.
    for (size_t size = text.size(); size < width; ++size)
        out.Put(" ");
    if (!alignLeft)
        out.Put(text);
}

// The plain "%d" of most texts and names needs none of fmt's work.
template <typename Integer>
void PutInteger(Output& out, std::string_view written, Integer value)
{
    if (written != "%d")
        return out.Put(fmt::sprintf(written, value));
    // For i32 this is 9 + 3 = 12 characters, and the longest value, -2147483648, needs 11, so
    // to_chars has room enough.
    std::array<char, std::numeric_limits<Integer>::digits10 + 3> digits; // with the sign and the rounding down
    out.Put({digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr});
}

// Nothing is converted between kinds: a number under "%s" or a text under "%d" returns false.
bool PutArgument(Output& out, const Conversion& conversion, std::string_view written, const FormatArgument& argument)
{
    const auto isOneOf = [&](std::string_view types) { return types.find(conversion.type) != types.npos; };
    if (const auto* text = std::get_if<std::string_view>(&argument); text && isOneOf("s"))
        PutText(out, conversion, *text);
    else if (const auto* integer = std::get_if<i32>(&argument); integer && isOneOf(INTEGER_TYPES))
        PutInteger(out, written, *integer);
    else if (const auto* wide = std::get_if<i64>(&argument); wide && isOneOf(INTEGER_TYPES))
        PutInteger(out, written, *wide);
    else if (const auto* real = std::get_if<double>(&argument); real && isOneOf("feEgG"))
        out.Put(fmt::sprintf(written, *real));
    else
        return false;
    return true;
}

bool Expand(Output& out, std::string_view format, std::span<const FormatArgument> arguments)
{
    for (size_t percent = format.find('%'); percent != format.npos; percent = format.find('%'))
    {
        out.Put(format.substr(0, percent));
        const std::string_view start = format.substr(percent);
        format = start.substr(1);
        if (format.starts_with('%'))
        {
            out.Put("%");
            format.remove_prefix(1);
            continue;
        }

        const auto conversion = TakeConversion(format);
        // The conversion as it stood in the format, percent sign included, found by subtracting
        // what is left: "%05d HP" less " HP" gives "%05d".
        const std::string_view written = start.substr(0, start.size() - format.size());
        // Too few arguments fail the whole text; surplus ones are ignored.
        if (!conversion || arguments.empty() || !PutArgument(out, *conversion, written, arguments.front()))
            return false;
        arguments = arguments.subspan(1);
    }
    out.Put(format);
    return true;
}

} // namespace

std::string_view FormatInto(std::span<char> buffer, std::string_view format,
                            std::initializer_list<FormatArgument> arguments)
{
    try
    {
        if (Output out(buffer); Expand(out, format, arguments))
            return out.Text();
    }
    catch (const fmt::format_error&)
    {
        // Flags that make no sense together: one more way not to fit.
    }
    // Starts again at the front of the buffer and so overwrites whatever Expand had written before
    // it failed.
    Output plain(buffer);
    plain.Put(format);
    return plain.Text();
}

std::optional<int> ParseLeadingNumber(std::string_view text)
{
    TakeRun(text, " \t");
    // from_chars accepts a minus but no plus, so the plus is removed. In "+-5" it stays, and the
    // result is 0 instead of -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    int value = 0;
    // Only overflow gives no value. Without any digits, value keeps its 0, which PutText relies on
    // for an empty precision; "12abc" gives 12.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return std::nullopt;
    return value;
}
