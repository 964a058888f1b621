/*
 * Loads a light map in two forms, as a texture to draw and as one byte per texel that DarknessAt
 * can read back.
 */
#include "world/zone/light_map.h"

#include "render/images.h"

bool LightMap::Load(std::string_view path)
{
    *this = {};
    const std::optional<Image> image = LoadTxbImage(path, PixelFormat::A8R8G8B8);
    m_texture = CreateTextureFrom(image);
    if (!image || !m_texture)
        return false;

    // The brightness is the blue channel, a pixel's first byte.
    m_pLightMapPixels.resize(image->pixels.size() / 4);
    for (size_t texel = 0; texel < m_pLightMapPixels.size(); ++texel)
        m_pLightMapPixels[texel] = image->pixels[texel * 4];
    return true;
}

int LightMap::DarknessAt(Vec2 uv) const
{
    if (!m_texture)
        return 0;
    const int width = m_texture->Width();
    const int height = m_texture->Height();
    // Scaling by width - 1 puts 1.0 on the last texel: in 256 columns, 0.5 gives 127 and 1.0 gives
    // 255.
    const int x = Truncate(static_cast<float>(width - 1) * uv.x);
    const int y = Truncate(static_cast<float>(height - 1) * uv.y);
    if (x < 0 || x >= width || y < 0 || y >= height)
        return 0;
    // A brightness of 255 gives 0, 200 gives 165 and 0 gives 765.
    return 3 * (255 - m_pLightMapPixels[y * width + x]);
}
