#pragma once

#include "platform/gl/objects.h"
#include "platform/vertices.h"

#include <span>

// A vertex buffer and an index buffer, with the layout that the shaders read them in.
class Geometry
{
public:
    // Vertices that stay, and vertices that are replaced all the time.
    void SetVertices(std::span<const TerrainVertex> vertices);
    void SetVertices(std::span<const SpriteVertex> vertices);

    void SetIndices(std::span<const u16> indices, GLenum usage);

    void Draw() const { Draw(0, m_indexCount); }
    void Draw(size_t firstIndex, size_t indexCount) const;

private:
    template <typename Vertex>
    void Fill(std::span<const Vertex> vertices, GLenum usage);

    GlVertexArray m_layout;
    GlBuffer m_vertices;
    GlBuffer m_indices;
    size_t m_indexCount = 0;
};
