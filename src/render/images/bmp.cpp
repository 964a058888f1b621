// Uncompressed BMP files of 8, 16, 24 or 32 bits a pixel. They are opaque.
#include "render/images/decoding.h"

namespace
{

constexpr u32 FILE_HEADER_SIZE = 14;
constexpr u32 LEAST_INFO_SIZE = 40;
constexpr u32 OPAQUE_ALPHA = 0xFF000000;

struct BmpHeader
{
    u32 pixelOffset = 0;
    u32 infoSize = 0;
    int width = 0;
    int height = 0; // negative when the top row comes first
    int pixelBits = 0;
};

// Takes the reader by value, so the caller's own stays at the start of the file, from which
// pixelOffset is counted.
std::optional<BmpHeader> ReadHeader(ByteReader file)
{
    const std::string_view magic = file.Text(2);
    file.Skip(8);
    // Braced initialisers run from left to right, so these reads follow the order of the fields in
    // the file.
    BmpHeader header{.pixelOffset = file.U32(), .infoSize = file.U32(), .width = file.I32(), .height = file.I32()};
    file.Skip(2); // planes
    header.pixelBits = file.U16();
    const bool compressed = file.U32() != 0;
    // The lower bound on height keeps std::abs in LoadBmpImage from overflowing on the smallest
    // int; NewImage rejects the other bad sizes.
    const bool valid = file.Ok() && magic == "BM" && header.infoSize >= LEAST_INFO_SIZE && !compressed &&
                       header.height >= -int{IMAGE_BUFFER_SIZE};
    return valid ? std::optional(header) : std::nullopt;
}

// The palette lies between the headers and the pixels; entries that it lacks are black.
std::array<u32, 256> ReadPalette(std::span<const u8> beforePixels, const BmpHeader& header)
{
    ByteReader entries(beforePixels);
    // Added in 64 bits, so that a huge infoSize cannot wrap round to a small skip.
    entries.Skip(u64{FILE_HEADER_SIZE} + header.infoSize);
    std::array<u32, 256> palette;
    for (u32& colour : palette)
        colour = entries.U32() | OPAQUE_ALPHA;
    return palette;
}

bool DecodePixels(ByteReader file, const BmpHeader& header, Image& image)
{
    // Taking the bytes before the pixels also moves the reader on to them, so this must precede
    // the rows below.
    const auto palette = ReadPalette(file.Bytes(header.pixelOffset), header);
    const size_t pixelSize = header.pixelBits / 8;
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes, and 1 byte
    // of padding makes 16.
    const StoredRows rows{.bytes = file.Bytes(file.Remaining()),
                          .pixelSize = pixelSize,
                          .padding = (4 - image.width * pixelSize % 4) % 4,
                          .bottomUp = header.height > 0};
    switch (header.pixelBits)
    {
    case 8: return DecodeRows(image, rows, 1, [&](const u8* index) { return palette[*index]; });
    case 16: return DecodeRows(image, rows, 1, [](const u8* bytes) { return From1555(bytes) | OPAQUE_ALPHA; });
    case 24:
    // The fourth byte of a 32-bit pixel is stepped over, not used as alpha.
    case 32: return DecodeRows(image, rows, 1, FromBgr);
    default: return false;
    }
}

} // namespace

std::optional<Image> LoadBmpImage(std::string_view path)
{
    const ByteReader file(ReadImageFile(path));
    const std::optional<BmpHeader> header = ReadHeader(file);
    if (!header)
        return std::nullopt;
    std::optional<Image> image = NewImage(header->width, std::abs(header->height), PixelFormat::A8R8G8B8);
    if (!image || !DecodePixels(file, *header, *image))
        return std::nullopt;
    return image;
}
