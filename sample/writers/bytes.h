// Little-endian bytes laid out by offset, the way the formats and the protocol are written down.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sample
{

// Starts as zeros and grows when a field is put beyond its end.
class Bytes : public std::vector<std::uint8_t>
{
public:
    using vector::vector;

    Bytes& U8(size_t offset, std::int64_t value) { return Put(offset, value, 1); }
    Bytes& U16(size_t offset, std::int64_t value) { return Put(offset, value, 2); }
    Bytes& U32(size_t offset, std::int64_t value) { return Put(offset, value, 4); }
    Bytes& F32(size_t offset, float value);

    // The bytes as they stand, with no terminator.
    Bytes& Text(size_t offset, std::string_view text);
    Bytes& Place(size_t offset, const Bytes& bytes);
    Bytes& Append(const Bytes& bytes) { return Place(size(), bytes); }

    // Bytes beyond the end read as zero.
    int U8At(size_t offset) const { return offset < size() ? (*this)[offset] : 0; }
    int U16At(size_t offset) const { return U8At(offset) | U8At(offset + 1) << 8; }
    std::uint32_t U32At(size_t offset) const { return U16At(offset) | std::uint32_t(U16At(offset + 2)) << 16; }
    std::string TextAt(size_t offset, size_t fieldSize) const;
    Bytes Slice(size_t offset, size_t count) const;

private:
    Bytes& Put(size_t offset, std::int64_t value, size_t width);
};

inline Bytes BytesOf(std::string_view text)
{
    return {text.begin(), text.end()};
}

// One zlib stream.
Bytes Deflate(const Bytes& plain);

std::string Big5(std::string_view utf8);

// Creates the folders on the way; throws when the file cannot be written.
void Save(const std::filesystem::path& file, const Bytes& bytes);

} // namespace sample
