/*
 * Converts text between UTF-8 and code page 950 through iconv, with a shortcut for plain ASCII.
 * Append converts as far as it can and hands back the rest; its callers step over what stopped it
 * and call it again until nothing is left.
 */
#include "platform/big5.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace
{

constexpr std::string_view REPLACEMENT_CHARACTER = "\uFFFD";
constexpr u8 FIRST_TRAIL_BYTE = 0x40;

class Converter
{
public:
    // iconv_open takes the target encoding first, hence the swapped order.
    Converter(const char* from, const char* to) : m_iconv(iconv_open(to, from)) {}
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    ~Converter()
    {
        if (IsOpen())
            iconv_close(m_iconv);
    }

    // Converts up to the first character that has no counterpart, and returns the text from there on.
    std::string_view Append(std::string_view text, std::string& converted)
    {
        char* in = const_cast<char*>(text.data());
        size_t inLeft = text.size();
        for (bool more = IsOpen(); more && inLeft > 0;)
        {
            std::array<char, 256> buffer;
            char* out = buffer.data();
            size_t outLeft = buffer.size();
            // E2BIG means that the buffer is full, so the loop goes on with an empty one; another
            // error leaves the input at the bytes that stopped it.
            more = iconv(m_iconv, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) && errno == E2BIG;
            converted.append(buffer.data(), out);
        }
        return {in, inLeft};
    }

private:
    bool IsOpen() const { return reinterpret_cast<std::intptr_t>(m_iconv) != -1; }

    iconv_t m_iconv;
};

// Such a text is the same in both encodings, and most texts are; the converters are for the rest.
bool IsAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return static_cast<u8>(c) < 0x80; });
}

} // namespace

std::string Utf8ToBig5(std::string_view utf8)
{
    if (IsAscii(utf8))
        return std::string(utf8);
    // An iconv descriptor carries conversion state, so each thread has its own.
    thread_local Converter converter("UTF-8", "CP950");
    std::string big5;
    // A four-byte character that the code page lacks takes four passes: after its first byte, the
    // others cannot start a character and go one by one.
    while (!(utf8 = converter.Append(utf8, big5)).empty())
        utf8.remove_prefix(1);
    return big5;
}

std::string Big5ToUtf8(std::string_view big5)
{
    if (IsAscii(big5))
        return std::string(big5);
    thread_local Converter converter("CP950", "UTF-8");
    std::string utf8;
    while (!(big5 = converter.Append(big5, utf8)).empty())
    {
        // A second byte below 0x40 is kept as a character of its own: 0x81 0x20 becomes U+FFFD and
        // a space.
        const bool isPair = CharacterSizeAt(big5, 0) == 2 && static_cast<u8>(big5[1]) >= FIRST_TRAIL_BYTE;
        big5.remove_prefix(isPair ? 2 : 1);
        utf8 += REPLACEMENT_CHARACTER;
    }
    return utf8;
}
