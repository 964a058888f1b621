// The game's own texture format: a header, a palette for the indexed kind, and the zlib-packed rows, bottom row first.
#include "common/error_log.h"
#include "render/images/decoding.h"

#define ZLIB_CONST
#include <zlib.h>

namespace
{

constexpr size_t HEADER_SIZE = 32;
constexpr size_t HEADER_FIELDS_SIZE = 9;
// For 32-bit pixels packed into a 16-bit format: alpha 7 becomes transparent, 8 opaque.
constexpr u32 LEAST_OPAQUE_ALPHA = 8;

using Palette = std::array<u32, 256>;

std::optional<TxbHeader> ReadHeader(ByteReader& file)
{
    const std::string_view magic = file.Text(4);
    const TxbHeader header{.width = file.U16(), .height = file.U16(), .kind = TxbKind{file.U8()}};
    // The fields read so far take 4 + 2 + 2 + 1 = 9 bytes; skipping 23 more reaches the palette or
    // the packed rows.
    file.Skip(HEADER_SIZE - HEADER_FIELDS_SIZE);
    return file.Ok() && magic == "TXB " ? std::optional(header) : std::nullopt;
}

Palette ReadPalette(ByteReader& file)
{
    Palette palette;
    for (u32& colour : palette)
    {
        // The braces fix the order of the four reads. As arguments of Argb they could run in any
        // order and mix up the channels.
        const std::array<u8, 4> argb{file.U8(), file.U8(), file.U8(), file.U8()};
        colour = argb[0] != 0 ? Argb(argb[0], argb[1], argb[2], argb[3]) : 0;
    }
    return palette;
}

// 0 for an unknown kind.
size_t PixelSize(TxbKind kind)
{
    return kind == TXB_KIND_INDEXED ? 1 : kind == TXB_KIND_16BIT ? 2 : kind == TXB_KIND_32BIT ? 4 : 0;
}

// Empty, and logged, on failure.
std::span<const u8> Inflate(std::span<const u8> packed, std::string_view failureText)
{
    // The whole buffer is offered because the unpacked size is not known beforehand. The packed
    // bytes lie in the file buffer, so input and output do not overlap.
    const std::span<u8> buffer = UnpackBuffer(IMAGE_BUFFER_SIZE);
    z_stream stream{.next_in = packed.data(),
                    .avail_in = static_cast<uInt>(packed.size()),
                    .next_out = buffer.data(),
                    .avail_out = static_cast<uInt>(buffer.size())};
    if (inflateInit(&stream) != Z_OK)
    {
        WriteErrorLog("inflateInit Error !");
        return {};
    }

    // A single call has to finish the stream. Data that is cut short, damaged or larger than the
    // buffer does not reach Z_STREAM_END.
    const bool complete = inflate(&stream, Z_FINISH) == Z_STREAM_END;
    if (!complete)
        WriteErrorLog(failureText);
    // Runs after a failed inflate too, since zlib's state has to be released either way. An error
    // here is only logged.
    if (inflateEnd(&stream) != Z_OK)
        WriteErrorLog("inflateEnd Error  !");
    // Partly unpacked data is discarded; DecodeRows then finds too few bytes and returns false.
    return buffer.first(complete ? stream.total_out : 0);
}

bool DecodePixels(ByteReader& file, TxbKind kind, Image& image)
{
    // The palette stands before the packed rows, so it must be read before Remaining is taken.
    const Palette palette = kind == TXB_KIND_INDEXED ? ReadPalette(file) : Palette{};
    // Only chooses the text that is logged on failure.
    const bool narrow = BytesPerPixel(image.format) == 2 && kind != TXB_KIND_32BIT;
    const std::string_view failureText = narrow ? "inflate Z_NO_FLUSH Error !" : "inflate Error !";
    const StoredRows rows{.bytes = Inflate(file.Bytes(file.Remaining()), failureText), .pixelSize = PixelSize(kind)};

    if (kind == TXB_KIND_INDEXED)
        return DecodeRows(image, rows, 1, [&](const u8* index) { return palette[*index]; });
    if (kind == TXB_KIND_16BIT)
        return DecodeRows(image, rows, 1, From1555);
    // Only the 32-bit kind gets here, because LoadTxbImage turns unknown kinds away beforehand.
    return DecodeRows(image, rows, LEAST_OPAQUE_ALPHA, FromBgra);
}

} // namespace

std::optional<TxbHeader> ReadTxbHeader(std::string_view path)
{
    ByteReader file(ReadImageFile(path, HEADER_SIZE));
    return ReadHeader(file);
}

std::optional<Image> LoadTxbImage(std::string_view path, PixelFormat format)
{
    ByteReader file(ReadImageFile(path));
    const std::optional<TxbHeader> header = ReadHeader(file);
    if (!header || PixelSize(header->kind) == 0)
        return std::nullopt;
    std::optional<Image> image = NewImage(header->width, header->height, format);
    if (!image || !DecodePixels(file, header->kind, *image))
        return std::nullopt;
    return image;
}
