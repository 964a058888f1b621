/*
 * Copies vertices and indices into OpenGL buffers and draws triangles from them. The vertex array
 * records where each attribute lies and which index buffer belongs to it, so a draw needs to bind
 * nothing else. Vertices and indices must both be set before the first draw.
 */
#include "platform/gl/geometry.h"

#include "platform/gl/shaders.h"

#include <cstddef>

namespace
{

// OpenGL takes offsets into a buffer as pointers.
const void* BufferOffset(size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

// Integer types are normalised, so a colour byte of 255 reaches the shader as 1.0. The attribute
// is tied to the array buffer bound at the time of the call, so Fill binds first.
template <typename Vertex>
void Describe(VertexAttribute attribute, int count, GLenum type, size_t offset)
{
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

} // namespace

template <typename Vertex>
void Geometry::Fill(std::span<const Vertex> vertices, GLenum usage)
{
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    Describe<Vertex>(ATTRIBUTE_POSITION, 3, GL_FLOAT, offsetof(Vertex, pos));
    Describe<Vertex>(ATTRIBUTE_NORMAL, 3, GL_FLOAT, offsetof(Vertex, normal));
    Describe<Vertex>(ATTRIBUTE_UV0, 2, GL_FLOAT, offsetof(Vertex, uv));
}

void Geometry::SetVertices(std::span<const TerrainVertex> vertices)
{
    Fill(vertices, GL_STATIC_DRAW);
    Describe<TerrainVertex>(ATTRIBUTE_UV1, 2, GL_FLOAT, offsetof(TerrainVertex, lightMapUv));
}

void Geometry::SetVertices(std::span<const SpriteVertex> vertices)
{
    Fill(vertices, GL_STREAM_DRAW);
    Describe<SpriteVertex>(ATTRIBUTE_COLOUR, 4, GL_UNSIGNED_BYTE, offsetof(SpriteVertex, colour));
}

void Geometry::SetIndices(std::span<const u16> indices, GLenum usage)
{
    // The index buffer's binding is part of the vertex array, so another array left bound would
    // take this buffer instead.
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    m_indexCount = indices.size();
}

void Geometry::Draw(size_t firstIndex, size_t indexCount) const
{
    glBindVertexArray(m_layout);
    // The offset counts bytes: index 12 begins at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT,
                   BufferOffset(firstIndex * sizeof(u16)));
}
