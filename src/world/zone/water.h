// Lakes, rivers and the swamp: a waving grid whose texture cycles through its frames.
#pragma once

#include "platform/device.h"
#include "render/camera.h"

#include <string_view>
#include <vector>

struct WaterShape
{
    Vec2 cellSize;
    float waveHeight = 0;
    float waveSpeed = 0; // wave frames per call of Animate
    Colour colour;
};

class WaterSurface
{
public:
    explicit WaterSurface(Device& device) : m_device(device) {}

    // Loads one of the 32 texture frames. False leaves it empty.
    bool LoadTextureTXB(std::string_view path, PixelFormat format, int frame);
    bool LoadTextureTGA(std::string_view path, PixelFormat format, int frame);

    // A square grid of 1 to 254 cells a side; an odd number is rounded up.
    void BuildMesh(int cells, const WaterShape& shape);
    void FreeMesh();

    void Animate();
    void SetFrustum(const FrustumPlanes& frustum) { m_frustum = frustum; }

    // Draws the grid centred on the position, if it is in view. The world transform is the identity afterwards.
    void Draw(const Vec3& position);

private:
    static constexpr int TEXTURE_FRAMES = 32;
    static constexpr int WAVE_FRAMES = 30;

    bool SetTexture(int frame, std::unique_ptr<Texture> texture);
    void AddVertex(int column, int row, const WaterShape& shape);
    void AddCell(int corner);

    Device& m_device;
    FrustumPlanes m_frustum;
    std::array<std::unique_ptr<Texture>, TEXTURE_FRAMES> m_textures;
    std::array<std::vector<SpriteVertex>, WAVE_FRAMES> m_apWaveFrame;
    std::vector<u16> m_pIndices;
    int m_nCells = 0;
    int m_nVertsPerSide = 0;
    float m_fRadius = 0;
    float m_fWaveSpeed = 0;
    float m_fWavePhase = 0;
    int m_iWaveFrame = 0;
    int m_iTextureFrame = 0;
};

inline std::unique_ptr<WaterSurface> g_pWater;
inline std::unique_ptr<WaterSurface> g_pSwamp;
