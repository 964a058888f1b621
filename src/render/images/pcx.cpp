#include "render/images/pcx.h"

#include "render/images/decoding.h"

#include <algorithm>

namespace
{

constexpr size_t LARGEST_FILE = size_t{PICTURE_WIDTH} * PICTURE_HEIGHT * PCX_PLANES;

// False when the file ends too early or a run reaches past the image.
bool DecodeRuns(ByteReader& file, std::span<u8> planes)
{
    while (!planes.empty())
    {
        const u8 code = file.U8();
        const size_t count = code >= PCX_RUN_MARK ? code - PCX_RUN_MARK : 1;
        const u8 value = code >= PCX_RUN_MARK ? file.U8() : code;
        if (!file.Ok() || count > planes.size())
            return false;
        std::fill_n(planes.begin(), count, value);
        planes = planes.subspan(count);
    }
    return true;
}

// What is black in five bits a channel is transparent.
u32 KeyedPixel(u8 red, u8 green, u8 blue)
{
    return (red | green | blue) >> 3 != 0 ? Argb(255, red, green, blue) : 0;
}

} // namespace

std::optional<Image> LoadPcxImage(std::string_view path, PixelFormat format)
{
    ByteReader file(ReadImageFile(path, LARGEST_FILE));
    ByteReader header(file.Bytes(PCX_HEADER_SIZE));
    header.Skip(4);
    const Rect bounds{header.U16(), header.U16(), header.U16(), header.U16()};
    const int width = bounds.right - bounds.left + 1;
    const int height = bounds.bottom - bounds.top + 1;

    // The runs are unpacked first, so that a file cut short costs no image.
    const std::span<u8> planes =
        width > 0 && height > 0 ? UnpackBuffer(u64{PCX_PLANES} * width * height) : std::span<u8>();
    if (planes.empty() || !DecodeRuns(file, planes))
        return std::nullopt;
    std::optional<Image> image = NewImage(width, height, format);
    if (!image)
        return std::nullopt;

    const size_t columns = image->width;
    const auto pixelAt = [&](size_t x, int y)
    {
        const size_t red = y * columns * PCX_PLANES + x;
        return KeyedPixel(planes[red], planes[red + columns], planes[red + 2 * columns]);
    };
    FillImage(*image, 1, pixelAt);
    return image;
}
