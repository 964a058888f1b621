#include "platform/gl/quad_queue.h"

#include <algorithm>

namespace
{

constexpr std::array QUAD_TRIANGLES{TOP_RIGHT, TOP_LEFT, BOTTOM_RIGHT, BOTTOM_RIGHT, TOP_LEFT, BOTTOM_LEFT};

// A software rasteriser's threads idle while draws are set up, which for so many takes milliseconds. They are given
// the scenery and the first few draws to get on with. Handing over costs more than a shorter queue would gain.
constexpr size_t MANY_DRAWS = 256;
constexpr size_t HEAD_START_DRAWS = 32;

} // namespace

QuadQueue::QuadQueue()
{
    m_quads.reserve(CAPACITY);
    m_draws.reserve(CAPACITY);
    m_vertices.resize(CAPACITY * CORNER_COUNT);

    std::vector<u16> indices;
    for (size_t quad = 0; quad < CAPACITY; ++quad)
    {
        for (const Corner corner : QUAD_TRIANGLES)
            indices.push_back(static_cast<u16>(quad * CORNER_COUNT + corner));
    }
    m_geometry.SetIndices(indices, GL_STATIC_DRAW);
}

void QuadQueue::Add(const DrawState& state, const SpriteQuad& quad, const Rect& bounds)
{
    const auto earliest = m_draws.begin() + m_cover.LastDrawOver(bounds);
    const auto draw =
        static_cast<u16>(std::ranges::find(earliest, m_draws.end(), state, &Draw::state) - m_draws.begin());
    if (draw == m_draws.size())
        m_draws.push_back({state});

    ++m_draws[draw].quads;
    m_cover.Cover(bounds, draw);
    m_quads.push_back({quad, draw});
}

int QuadQueue::Flush(Pipeline& pipeline)
{
    if (m_quads.empty())
        return 0;

    FillBuffer();
    size_t firstIndex = 0;
    for (size_t i = 0; i < m_draws.size(); ++i)
    {
        if (i == HEAD_START_DRAWS && m_draws.size() >= MANY_DRAWS)
            glFlush();
        const size_t indexCount = m_draws[i].quads * QUAD_TRIANGLES.size();
        pipeline.Apply(m_draws[i].state);
        m_geometry.Draw(firstIndex, indexCount);
        firstIndex += indexCount;
    }

    const int draws = static_cast<int>(m_draws.size());
    m_quads.clear();
    m_draws.clear();
    m_cover.Clear();
    return draws;
}

// Draw by draw, and within each in the order of arrival.
void QuadQueue::FillBuffer()
{
    size_t size = 0;
    for (Draw& draw : m_draws)
    {
        draw.nextPlace = size;
        size += draw.quads * CORNER_COUNT;
    }
    for (const auto& [corners, draw] : m_quads)
    {
        std::ranges::copy(corners, &m_vertices[m_draws[draw].nextPlace]);
        m_draws[draw].nextPlace += CORNER_COUNT;
    }
    m_geometry.SetVertices(std::span(m_vertices).first(size));
}
