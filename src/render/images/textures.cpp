/*
 * Uploads a decoded image as a texture and makes its smaller levels on the CPU: Halved averages
 * blocks of two by two pixels with the mean for their format, and FillImage packs the result
 * again.
 */
#include "common/format.h"
#include "render/images/decoding.h"
#include "render/render_device.h"

#include <algorithm>

namespace
{

using Block = std::array<const u8*, 4>;

// Each channel is the mean of the four, rounded down.
u32 Mean8888(const Block& block)
{
    const auto channel = [&](int i) -> u32 { return (block[0][i] + block[1][i] + block[2][i] + block[3][i]) / 4; };
    return Argb(channel(3), channel(2), channel(1), channel(0));
}

// Transparent black unless at least three of the four have their top bit set.
u32 Mean1555(const Block& block)
{
    const auto sum = [&](int shift, u32 mask)
    {
        u32 total = 0;
        for (const u8* bytes : block)
            total += (bytes[0] | bytes[1] << 8) >> shift & mask;
        return total;
    };
    // Four values of 31, 31, 30 and 30 sum to 122, whose quarter is 30; the shift makes it 240,
    // and To1555 brings it back to 30.
    const auto channel = [&](int shift) { return sum(shift, 31) / 4 << 3; };
    return sum(15, 1) <= 2 ? 0 : Argb(255, channel(10), channel(5), channel(0));
}

Image Halved(const Image& source)
{
    const size_t pixelSize = BytesPerPixel(source.format);
    // Odd sides lose their last column or row, and no side falls below 1: 5 by 3 becomes 2 by 1.
    Image half{std::max(1, source.width / 2), std::max(1, source.height / 2), source.format};
    half.pixels.resize(pixelSize * half.width * half.height);

    // A side of one pixel has no neighbour to take.
    const size_t stride = pixelSize * source.width;
    // An offset of 0 counts the same pixel twice, which leaves the mean right and reads nothing
    // past the edge.
    const size_t right = source.width > 1 ? pixelSize : 0;
    const size_t down = source.height > 1 ? stride : 0;
    const auto meanAt = [&](size_t x, int y)
    {
        const u8* first = &source.pixels[2 * (y * stride + x * pixelSize)];
        const Block block{first, first + right, first + down, first + down + right};
        return pixelSize == 4 ? Mean8888(block) : Mean1555(block);
    };
    FillImage(half, 1, meanAt);
    return half;
}

} // namespace

std::unique_ptr<Texture> CreateTextureFrom(const std::optional<Image>& image, int levels)
{
    if (!image)
        return nullptr;
    std::unique_ptr<Texture> texture = g_pDevice->CreateTexture(image->width, image->height, image->format, levels);
    if (!texture)
        return nullptr;

    texture->Upload(0, image->pixels);
    Image smaller;
    for (int level = 1; level < texture->Levels(); ++level)
    {
        // Halved returns a new image before the assignment replaces its source, so smaller can be
        // both.
        smaller = Halved(level == 1 ? *image : smaller);
        texture->Upload(level, smaller.pixels);
    }
    return texture;
}

GamePath TexturePath(std::string_view name)
{
    return Format<512>("Texture\\%s.%s", name, g_szTextureExt);
}
