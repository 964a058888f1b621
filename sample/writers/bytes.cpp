/*
 * Writes and reads little-endian fields in a byte buffer, and packs, converts and saves the
 * results. Writers grow the buffer as needed and return it, so calls can be chained; Slice and
 * TextAt cut their range down to what exists.
 */
#include "sample/writers/bytes.h"

#include <iconv.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <stdexcept>

namespace sample
{

Bytes& Bytes::Put(size_t offset, std::int64_t value, size_t width)
{
    // Grows but never shrinks: two bytes at offset 10 of a 4-byte buffer make it 12 long, with
    // zeros in the gap.
    resize(std::max(size(), offset + width));
    for (size_t i = 0; i < width; ++i)
        (*this)[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    return *this;
}

Bytes& Bytes::F32(size_t offset, float value)
{
    return U32(offset, std::bit_cast<std::uint32_t>(value));
}

Bytes& Bytes::Text(size_t offset, std::string_view text)
{
    return Place(offset, BytesOf(text));
}

Bytes& Bytes::Place(size_t offset, const Bytes& bytes)
{
    resize(std::max(size(), offset + bytes.size()));
    std::ranges::copy(bytes, data() + offset);
    return *this;
}

std::string Bytes::TextAt(size_t offset, size_t fieldSize) const
{
    const Bytes field = Slice(offset, fieldSize);
    // Ends at the first zero, or at the field's end if the text fills it.
    return {field.begin(), std::ranges::find(field, 0)};
}

Bytes Bytes::Slice(size_t offset, size_t count) const
{
    // Limiting the offset first keeps the subtraction from going below zero. Of 10 bytes, offset 8
    // and count 5 give the last 2.
    offset = std::min(offset, size());
    return {data() + offset, data() + offset + std::min(count, size() - offset)};
}

Bytes Deflate(const Bytes& plain)
{
    // Room for the worst case; compress2 then puts the real size in packedSize.
    uLongf packedSize = compressBound(plain.size());
    Bytes packed(packedSize);
    if (compress2(packed.data(), &packedSize, plain.data(), plain.size(), Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("zlib cannot compress");
    packed.resize(packedSize);
    return packed;
}

std::string Big5(std::string_view utf8)
{
    std::string source(utf8);
    std::string big5(2 * source.size(), '\0');
    char* in = source.data();
    char* out = big5.data();
    size_t inLeft = source.size();
    size_t outLeft = big5.size();

    iconv_t converter = iconv_open("CP950", "UTF-8");
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    // iconv stops at a character it cannot convert and leaves the rest uncounted.
    if (inLeft != 0)
        throw std::runtime_error("Big5 cannot write: " + source);
    big5.resize(big5.size() - outLeft);
    return big5;
}

void Save(const std::filesystem::path& file, const Bytes& bytes)
{
    // Made absolute first, because a bare file name has no parent path to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // The name may be a link into another game folder, which must stay as it is.
    std::filesystem::remove(file);

    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Flushing here brings a failed write to light while it can still be reported.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace sample
