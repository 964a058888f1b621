// What the image readers share. Between reading and packing a pixel is 0xAARRGGBB.
#pragma once

#include "common/byte_reader.h"
#include "render/images.h"

// Neither a file nor its unpacked pixel data may be larger.
constexpr size_t IMAGE_BUFFER_SIZE = 5 << 20;

// The file's first bytes, or none; they last until the next call.
std::span<const u8> ReadImageFile(std::string_view path, size_t maxBytes = IMAGE_BUFFER_SIZE);

// Room for a file's unpacked pixel data, until the next call. Empty when that would be too large.
std::span<u8> UnpackBuffer(u64 size);

// All zero. Nothing for a size of 0 or beyond the limit, and for a format that no reader makes.
std::optional<Image> NewImage(int width, int height, PixelFormat format);

constexpr u32 Argb(u32 alpha, u32 red, u32 green, u32 blue)
{
    return alpha << 24 | red << 16 | green << 8 | blue;
}

// From the bytes blue, green, red, and from those followed by alpha.
constexpr u32 FromBgr(const u8* bytes)
{
    return Argb(255, bytes[2], bytes[1], bytes[0]);
}

constexpr u32 FromBgra(const u8* bytes)
{
    return Argb(bytes[3], bytes[2], bytes[1], bytes[0]);
}

// From a little-endian A1R5G5B5 pixel; To1555 gives it back.
constexpr u32 From1555(const u8* bytes)
{
    const u32 pixel = bytes[0] | bytes[1] << 8;
    const auto channel = [pixel](int shift) { return (pixel >> shift & 31) << 3 | (pixel >> shift & 31) >> 2; };
    return Argb(pixel & 0x8000 ? 255 : 0, channel(10), channel(5), channel(0));
}

constexpr u32 To1555(u32 pixel, u32 leastOpaqueAlpha)
{
    const u32 opaque = pixel >> 24 >= leastOpaqueAlpha ? 0x8000 : 0;
    return opaque | (pixel >> 9 & 0x7C00) | (pixel >> 6 & 0x03E0) | (pixel >> 3 & 0x001F);
}

// Sets every pixel of the image to pixelAt(x, y). A 16-bit pixel is opaque from that alpha on.
template <typename PixelAt>
void FillImage(Image& image, u32 leastOpaqueAlpha, PixelAt pixelAt)
{
    const bool wide = BytesPerPixel(image.format) == 4;
    const size_t width = image.width;
    u8* out = image.pixels.data();
    for (int y = 0; y < image.height; ++y)
    {
        for (size_t x = 0; x < width; ++x)
        {
            const u32 pixel = wide ? pixelAt(x, y) : To1555(pixelAt(x, y), leastOpaqueAlpha);
            *out++ = static_cast<u8>(pixel);
            *out++ = static_cast<u8>(pixel >> 8);
            if (wide)
            {
                *out++ = static_cast<u8>(pixel >> 16);
                *out++ = static_cast<u8>(pixel >> 24);
            }
        }
    }
}

// Rows of pixels as a file stores them.
struct StoredRows
{
    std::span<const u8> bytes;
    size_t pixelSize = 0;
    size_t padding = 0; // after each row
    bool bottomUp = true;
};

// Fills the image with decode(bytes of a pixel). False when the rows are too short for it.
template <typename Decode>
bool DecodeRows(Image& image, const StoredRows& rows, u32 leastOpaqueAlpha, Decode decode)
{
    const size_t stride = image.width * rows.pixelSize + rows.padding;
    if (rows.bytes.size() < stride * image.height)
        return false;
    const u8* const first = rows.bytes.data();
    const int lastRow = image.height - 1;
    FillImage(image, leastOpaqueAlpha,
              [=](size_t x, int y)
              { return decode(first + (rows.bottomUp ? lastRow - y : y) * stride + x * rows.pixelSize); });
    return true;
}
