/*
 * Encodes an image as a 32-byte header followed by zlib-compressed pixels. Txb picks one, two or
 * four bytes a pixel by kind, and PackPixels walks the image and calls the encoder for each pixel.
 * Indexed images also carry an uncompressed palette before the pixels.
 */
#include "sample/writers/txb.h"

#include <map>
#include <stdexcept>

namespace sample
{
namespace
{

constexpr size_t HEADER_SIZE = 32;
constexpr size_t PALETTE_ENTRIES = 256;

// Keeps the top five bits of each colour under one alpha bit: 0xFFFF8000 becomes 0xFE00. Below
// half alpha the whole pixel becomes 0, colour included.
std::uint32_t HighColour(std::uint32_t pixel)
{
    if (pixel >> 31 == 0)
        return 0;
    return 0x8000 | (pixel >> 19 & 31) << 10 | (pixel >> 11 & 31) << 5 | (pixel >> 3 & 31);
}

// The rows go bottom-up.
template <typename Encode>
Bytes PackPixels(const Image& image, size_t pixelSize, Encode encode)
{
    Bytes stream(image.pixels.size() * pixelSize);
    std::uint8_t* out = stream.data();
    for (int y = image.height - 1; y >= 0; --y)
        for (int x = 0; x < image.width; ++x)
        {
            const std::uint32_t value = encode(image.At(x, y));
            for (size_t i = 0; i < pixelSize; ++i)
                *out++ = static_cast<std::uint8_t>(value >> (8 * i));
        }
    return Deflate(stream);
}

Bytes PackIndexed(const Image& image)
{
    std::map<std::uint32_t, std::uint32_t> indexOf;
    // A new colour gets the count of colours so far, so indices follow first appearance, starting
    // from the bottom row.
    const Bytes stream = PackPixels(
        image, 1, [&](std::uint32_t pixel) { return indexOf.try_emplace(pixel, indexOf.size()).first->second; });
    // Checked after packing, as the colours are not counted until then; a 257th would have index
    // 256, which its single byte cuts to 0.
    if (indexOf.size() > PALETTE_ENTRIES)
        throw std::runtime_error("too many colours for an indexed texture");

    Bytes palette(4 * PALETTE_ENTRIES);
    // Palette entries are stored alpha first, the reverse of the byte order of true-colour pixels.
    for (const auto& [colour, index] : indexOf)
        palette.U8(4 * index, colour >> 24)
            .U8(4 * index + 1, colour >> 16)
            .U8(4 * index + 2, colour >> 8)
            .U8(4 * index + 3, colour);
    return palette.Append(stream);
}

} // namespace

Bytes Txb(const Image& image, TxbKind kind)
{
    Bytes file(HEADER_SIZE);
    file.Text(0, "TXB ").U16(4, image.width).U16(6, image.height).U8(8, static_cast<int>(kind));
    if (kind == TxbKind::Indexed)
        return file.Append(PackIndexed(image));
    if (kind == TxbKind::HighColour)
        return file.Append(PackPixels(image, 2, HighColour));
    return file.Append(PackPixels(image, 4, [](std::uint32_t pixel) { return pixel; }));
}

} // namespace sample
