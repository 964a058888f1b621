#pragma once

#include "platform/gl/cover_grid.h"
#include "platform/gl/geometry.h"
#include "platform/gl/pipeline.h"

#include <vector>

// Quads wait here so that many go to OpenGL in one buffer and in few draws: a software rasteriser copies some 30 KB
// for every change of state. A quad joins an earlier draw with its state if no later draw lies under it, so quads that
// overlap keep their order and the picture is the same.
// They must be flushed before anything else is drawn and before the scene or a texture changes.
class QuadQueue
{
public:
    QuadQueue();

    bool Full() const { return m_quads.size() == CAPACITY; }

    // Not when it is full. Allocates nothing.
    void Add(const DrawState& state, const SpriteQuad& quad, const Rect& bounds);

    // Returns the number of draws.
    int Flush(Pipeline& pipeline);

private:
    static constexpr size_t CAPACITY = 4096;

    struct Draw
    {
        DrawState state;
        size_t quads = 0;
        size_t nextPlace = 0; // in the buffer, while that is filled
    };

    struct WaitingQuad
    {
        SpriteQuad corners;
        u16 draw = 0;
    };

    void FillBuffer();

    std::vector<WaitingQuad> m_quads;
    std::vector<Draw> m_draws;
    CoverGrid m_cover;
    std::vector<SpriteVertex> m_vertices;
    Geometry m_geometry;
};
