// Uncompressed TGA files. Their rows are always taken as stored bottom-up.
#include "render/images/decoding.h"

namespace
{

constexpr size_t HEADER_SIZE = 18;
constexpr int COLOUR_MAP_ENTRY_BITS = 24;
constexpr u32 LEAST_OPAQUE_ALPHA = 128;
// Full red and blue without green. Only colours looked up in a colour map are compared with it.
constexpr u32 TRANSPARENT_KEY = 0xFFFF00FF;

// Advances the caller's reader past the header, to where ReadData goes on.
std::optional<TgaHeader> ReadHeader(ByteReader& file)
{
    TgaHeader header;
    header.idLength = file.U8();
    file.Skip(1); // colour-map type
    header.type = TgaType{file.U8()};
    file.Skip(2); // colour-map start
    header.colourMapLength = file.U16();
    header.colourMapEntryBits = file.U8();
    file.Skip(4); // origin
    header.width = file.U16();
    header.height = file.U16();
    header.pixelBits = file.U8();
    file.Skip(1); // descriptor
    return file.Ok() ? std::optional(header) : std::nullopt;
}

// DecodeRows cannot be stopped by a bad index, so lookUp notes the first one and yields 0 from
// there on. The flag must be read after DecodeRows has run, hence the order in the return. With a
// map of 16 colours, 48 bytes, index 16 gives offset 48 and fails the image.
bool DecodeMapped(Image& image, const StoredRows& rows, std::span<const u8> colourMap)
{
    bool indicesValid = true;
    const auto lookUp = [&](const u8* index) -> u32
    {
        const size_t offset = size_t{*index} * 3;
        indicesValid = indicesValid && offset < colourMap.size();
        const u32 colour = indicesValid ? FromBgr(&colourMap[offset]) : 0;
        return colour == TRANSPARENT_KEY ? 0 : colour;
    };
    return DecodeRows(image, rows, LEAST_OPAQUE_ALPHA, lookUp) && indicesValid;
}

// What follows the header.
struct TgaData
{
    std::span<const u8> colourMap;
    StoredRows rows;
};

TgaData ReadData(ByteReader& file, const TgaHeader& header)
{
    file.Skip(header.idLength);
    // A map whose entries are not 24 bits is left empty, so every 8-bit index into it fails.
    const auto colourMap =
        file.Bytes(header.colourMapEntryBits == COLOUR_MAP_ENTRY_BITS ? u64{3} * header.colourMapLength : 0);
    // The rows have no padding and keep the default bottom-up order.
    return {.colourMap = colourMap,
            .rows{.bytes = file.Bytes(file.Remaining()), .pixelSize = header.pixelBits / size_t{8}}};
}

bool DecodePixels(const TgaData& data, const TgaHeader& header, Image& image)
{
    const bool mapped = header.type == TGA_TYPE_COLOUR_MAPPED;
    const bool trueColour = header.type == TGA_TYPE_TRUE_COLOUR;
    const bool wide = image.format == PixelFormat::A8R8G8B8;
    // The depth, type and target format must fit together. 24-bit pixels are taken only for the
    // 16-bit formats. Mapped files with 32-bit pixels are taken only for A8R8G8B8, and their
    // pixels are read as colours, without the map.
    switch (header.pixelBits)
    {
    case 8: return mapped && DecodeMapped(image, data.rows, data.colourMap);
    case 16: return trueColour && DecodeRows(image, data.rows, LEAST_OPAQUE_ALPHA, From1555);
    case 24: return trueColour && !wide && DecodeRows(image, data.rows, LEAST_OPAQUE_ALPHA, FromBgr);
    case 32: return (trueColour || (mapped && wide)) && DecodeRows(image, data.rows, LEAST_OPAQUE_ALPHA, FromBgra);
    default: return false;
    }
}

} // namespace

std::optional<TgaHeader> ReadTgaHeader(std::string_view path)
{
    ByteReader file(ReadImageFile(path, HEADER_SIZE));
    return ReadHeader(file);
}

std::optional<Image> LoadTgaImage(std::string_view path, PixelFormat format)
{
    ByteReader file(ReadImageFile(path));
    const std::optional<TgaHeader> header = ReadHeader(file);
    if (!header)
        return std::nullopt;
    // A file too short for its pixels costs no image; an empty one has none.
    const bool empty = header->type == TGA_TYPE_EMPTY;
    // The reads depend on order: the id, then the colour map, then all that remains as pixels. A 4
    // by 4 image of 32 bits needs 64 bytes there.
    const TgaData data = ReadData(file, *header);
    if (!empty && data.rows.bytes.size() < size_t(header->width) * size_t(header->height) * data.rows.pixelSize)
        return std::nullopt;
    std::optional<Image> image = NewImage(header->width, header->height, format);
    // An empty file still needs a valid size and format, and its image keeps the zeros that
    // NewImage gave it.
    if (!image || (!empty && !DecodePixels(data, *header, *image)))
        return std::nullopt;
    return image;
}
