#pragma once

#include "platform/gl/geometry.h"
#include "platform/gl/pipeline.h"

#include <vector>

// Quads wait here so that many go to OpenGL in one buffer, and each run with the same state in one draw. They must be
// flushed before anything else is drawn and before the scene or a texture changes.
class QuadQueue
{
public:
    QuadQueue();

    bool Full() const { return m_vertices.size() == CAPACITY * CORNER_COUNT; }

    // Not when it is full. Allocates nothing.
    void Add(const DrawState& state, const SpriteQuad& quad);

    // Returns the number of draws.
    int Flush(Pipeline& pipeline);

private:
    static constexpr size_t CAPACITY = 4096;

    struct Run
    {
        DrawState state;
        size_t quads = 0;
    };

    std::vector<SpriteVertex> m_vertices;
    std::vector<Run> m_runs;
    Geometry m_geometry;
};
