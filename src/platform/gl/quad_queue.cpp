#include "platform/gl/quad_queue.h"

namespace
{

constexpr std::array QUAD_TRIANGLES{TOP_RIGHT, TOP_LEFT, BOTTOM_RIGHT, BOTTOM_RIGHT, TOP_LEFT, BOTTOM_LEFT};

} // namespace

QuadQueue::QuadQueue()
{
    m_vertices.reserve(CAPACITY * CORNER_COUNT);
    m_runs.reserve(CAPACITY);

    std::vector<u16> indices;
    for (size_t quad = 0; quad < CAPACITY; ++quad)
    {
        for (const Corner corner : QUAD_TRIANGLES)
            indices.push_back(static_cast<u16>(quad * CORNER_COUNT + corner));
    }
    m_geometry.SetIndices(indices, GL_STATIC_DRAW);
}

void QuadQueue::Add(const DrawState& state, const SpriteQuad& quad)
{
    if (m_runs.empty() || m_runs.back().state != state)
        m_runs.push_back({state});
    ++m_runs.back().quads;
    m_vertices.insert(m_vertices.end(), quad.begin(), quad.end());
}

int QuadQueue::Flush(Pipeline& pipeline)
{
    if (m_runs.empty())
        return 0;

    m_geometry.SetVertices(m_vertices);
    size_t firstIndex = 0;
    for (const Run& run : m_runs)
    {
        const size_t indexCount = run.quads * QUAD_TRIANGLES.size();
        pipeline.Apply(run.state);
        m_geometry.Draw(firstIndex, indexCount);
        firstIndex += indexCount;
    }

    const int draws = static_cast<int>(m_runs.size());
    m_vertices.clear();
    m_runs.clear();
    return draws;
}
