#pragma once

#include "platform/device.h"

#include <string_view>
#include <vector>

// The texture that darkens the floor, with a copy of its brightness for shading what stands there.
class LightMap
{
public:
    bool Load(std::string_view path);

    // Null without a light map.
    const Texture* GetTexture() const { return m_texture.get(); }

    // From 0 to 765; 0 outside the map.
    int DarknessAt(Vec2 uv) const;

private:
    std::unique_ptr<Texture> m_texture;
    std::vector<u8> m_pLightMapPixels; // the brightness of each
};
