/*
 * Holds the two fixed buffers that the image readers share, one for file bytes and one for
 * unpacked pixels, and creates their blank images. Each call reuses its buffer, so one image is
 * decoded at a time.
 */
#include "render/images/decoding.h"

#include "platform/files.h"

#include <array>

namespace
{

std::array<u8, IMAGE_BUFFER_SIZE> g_fileBuffer;
std::array<u8, IMAGE_BUFFER_SIZE> g_unpackBuffer;

} // namespace

std::span<const u8> ReadImageFile(std::string_view path, size_t maxBytes)
{
    return LoadFileInto(path, std::span(g_fileBuffer).first(maxBytes)).value_or(std::span<u8>());
}

std::span<u8> UnpackBuffer(u64 size)
{
    return std::span(g_unpackBuffer).first(size <= IMAGE_BUFFER_SIZE ? size : 0);
}

std::optional<Image> NewImage(int width, int height, PixelFormat format)
{
    const bool known =
        format == PixelFormat::A8R8G8B8 || format == PixelFormat::A1R5G5B5 || format == PixelFormat::X1R5G5B5;
    // Multiplied in 64 bits: 65536 by 65536 would wrap to 0 in 32.
    const i64 pixelCount = i64{width} * height;
    if (!known || width < 1 || height < 1 || pixelCount > i64{IMAGE_BUFFER_SIZE})
        return std::nullopt;
    return Image{width, height, format, std::vector<u8>(pixelCount * BytesPerPixel(format))};
}
