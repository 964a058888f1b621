#include "world/zone/water.h"

#include "common/angles.h"
#include "common/lookup.h"
#include "render/images.h"

namespace
{

// A thirtieth of a turn.
constexpr float PHASE_PER_WAVE_FRAME = 0.2094397f;

} // namespace

bool WaterSurface::LoadTexture(std::string_view path, int frame)
{
    std::unique_ptr<Texture>* texture = EntryAt(m_textures, frame);
    if (texture)
        *texture = LoadTextureFile(path, PixelFormat::A8R8G8B8);
    return texture && *texture;
}

void WaterSurface::BuildMesh(int cells, const WaterShape& shape)
{
    FreeMesh();
    cells += cells % 2;
    const Vec2 halfSize = shape.cellSize * static_cast<float>(cells / 2);
    m_radius = Length({halfSize.x, halfSize.y, 0});
    m_waveSpeed = shape.waveSpeed;
    m_wavePhase = 0;
    m_waveFrame = 0;

    for (int row = 0; row <= cells; ++row)
        for (int column = 0; column <= cells; ++column)
            AddVertex(column, row, cells, shape);
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column)
            AddCell(column + row * (cells + 1), cells + 1);
}

// One wave runs along the grid's diagonal.
void WaterSurface::AddVertex(int column, int row, int cells, const WaterShape& shape)
{
    const auto side = static_cast<float>(cells);
    const Vec2 place{static_cast<float>(column), static_cast<float>(row)};
    SpriteVertex vertex{.pos{shape.cellSize.x * (place.x - side / 2), shape.cellSize.y * (place.y - side / 2), 0},
                        .normal{0, 0, 1},
                        .colour = PackColour(shape.colour),
                        .uv{place.x / side, place.y / side}};

    float phase = std::fmod(360 / side * (place.x + place.y), 360.0f) * RADIANS_PER_DEGREE;
    for (std::vector<SpriteVertex>& frame : m_waveFrames)
    {
        vertex.pos.z = shape.waveHeight * std::sin(phase);
        frame.push_back(vertex);
        phase = WrapAngle(phase + PHASE_PER_WAVE_FRAME);
    }
}

void WaterSurface::AddCell(int corner, int verticesPerRow)
{
    const int above = corner + verticesPerRow;
    for (const int index : {corner + 1, above, corner, corner + 1, above + 1, above})
        m_indices.push_back(static_cast<u16>(index));
}

void WaterSurface::FreeMesh()
{
    m_waveFrames = {};
    m_indices.clear();
}

void WaterSurface::Animate()
{
    if (++m_textureFrame == TEXTURE_FRAMES || !m_textures[m_textureFrame])
        m_textureFrame = 0;

    m_wavePhase += m_waveSpeed;
    if (m_wavePhase > 1)
    {
        m_wavePhase -= 1;
        m_waveFrame = (m_waveFrame + 1) % WAVE_FRAMES;
    }
}

void WaterSurface::Draw(const Vec3& position)
{
    if (m_indices.empty() || !m_frustum.Touches(position, m_radius))
        return;
    m_device.SetWorld(Translation(position));
    m_device.SetTexture(0, m_textures[m_textureFrame].get());
    m_device.DrawTriangles(m_waveFrames[m_waveFrame], m_indices);
    m_device.SetWorld({});
}
