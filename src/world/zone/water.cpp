/*
 * Precomputes a square grid in 30 wave frames and plays them back, so that animating needs no
 * vertex work. BuildMesh lays out the vertices and indices, Animate advances the texture frame and
 * the wave frame independently, and Draw submits the current pair at a position. Building again
 * replaces the grid and restarts the wave, but keeps the textures.
 */
#include "world/zone/water.h"

#include "common/angles.h"
#include "common/lookup.h"
#include "render/images.h"

namespace
{

// A thirtieth of a turn.
constexpr float PHASE_PER_WAVE_FRAME = 0.2094397f;

} // namespace

bool WaterSurface::LoadTextureTXB(std::string_view path, PixelFormat format, int frame)
{
    return SetTexture(frame, CreateTextureFrom(LoadTxbImage(path, format)));
}

bool WaterSurface::LoadTextureTGA(std::string_view path, PixelFormat format, int frame)
{
    return SetTexture(frame, CreateTextureFrom(LoadTgaImage(path, format)));
}

bool WaterSurface::SetTexture(int frame, std::unique_ptr<Texture> texture)
{
    if (!InTable(m_textures, frame))
        return false;
    m_textures[frame] = std::move(texture);
    return m_textures[frame] != nullptr;
}

void WaterSurface::BuildMesh(int cells, const WaterShape& shape)
{
    FreeMesh();
    // 3 cells become 4, with 5 vertices a side. The indices have 16 bits: 254 cells give 255 * 255
    // = 65025 vertices, which fit, while 256 cells would give 66049.
    m_nCells = cells + cells % 2;
    m_nVertsPerSide = m_nCells + 1;
    const Vec2 halfSize = shape.cellSize * (static_cast<float>(m_nCells) / 2);
    m_fRadius = Length({halfSize.x, halfSize.y, 0});
    m_fWaveSpeed = shape.waveSpeed;
    m_fWavePhase = 0;
    m_iWaveFrame = 0;

    for (int row = 0; row < m_nVertsPerSide; ++row)
        for (int column = 0; column < m_nVertsPerSide; ++column)
            AddVertex(column, row, shape);
    for (int row = 0; row < m_nCells; ++row)
        for (int column = 0; column < m_nCells; ++column)
            AddCell(column + row * m_nVertsPerSide);
}

// One wave runs along the grid's diagonal.
void WaterSurface::AddVertex(int column, int row, const WaterShape& shape)
{
    const auto side = static_cast<float>(m_nCells);
    const Vec2 place{static_cast<float>(column), static_cast<float>(row)};
    SpriteVertex vertex{.pos{shape.cellSize.x * (place.x - side / 2), shape.cellSize.y * (place.y - side / 2), 0},
                        .normal{0, 0, 1},
                        .colour = PackColour(shape.colour),
                        .uv{place.x / side, place.y / side}};

    // The phase gains a full turn along each side, so opposite edges have equal heights and copies
    // laid edge to edge join without a step.
    float phase = std::fmod(360 / side * (place.x + place.y), 360.0f) * RADIANS_PER_DEGREE;
    for (std::vector<SpriteVertex>& frame : m_apWaveFrame)
    {
        vertex.pos.z = shape.waveHeight * std::sin(phase);
        frame.push_back(vertex);
        phase = WrapAngle(phase + PHASE_PER_WAVE_FRAME);
    }
}

void WaterSurface::AddCell(int corner)
{
    const int above = corner + m_nVertsPerSide;
    // Seen from above, both triangles run counter-clockwise. In a grid of 2 cells a side, corner 0
    // gives 1, 3, 0 and 1, 4, 3.
    for (const int index : {corner + 1, above, corner, corner + 1, above + 1, above})
        m_pIndices.push_back(static_cast<u16>(index));
}

void WaterSurface::FreeMesh()
{
    m_apWaveFrame = {};
    m_pIndices.clear();
}

void WaterSurface::Animate()
{
    // The cycle ends at the first empty frame, so with frame 5 empty, 0 to 4 repeat and later ones
    // are not reached.
    if (++m_iTextureFrame == TEXTURE_FRAMES || !m_textures[m_iTextureFrame])
        m_iTextureFrame = 0;

    m_fWavePhase += m_fWaveSpeed;
    // At speed 0.25 the fifth call reaches 1.25 and moves on one frame; from then on every fourth
    // call does.
    if (m_fWavePhase > 1)
    {
        m_fWavePhase -= 1;
        m_iWaveFrame = (m_iWaveFrame + 1) % WAVE_FRAMES;
    }
}

void WaterSurface::Draw(const Vec3& position)
{
    if (m_pIndices.empty() || !m_frustum.Touches(position, m_fRadius))
        return;
    m_device.SetWorld(Translation(position));
    m_device.SetTexture(0, m_textures[m_iTextureFrame].get());
    m_device.DrawTriangles(m_apWaveFrame[m_iWaveFrame], m_pIndices);
    m_device.SetWorld({});
}
