/*
 * Builds a zone's geometry file and its block map as bytes in memory. AddSheet fills a chunk with
 * a grid of cells beforehand. GeometryFile then writes a header of counts, the texture names and
 * the chunks, and ChunkBytes lays out one chunk with a sphere for the whole and one for each
 * triangle. BlockMapFile stands apart and needs nothing but a size and a function.
 */
#include "sample/writers/map.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace sample
{
namespace
{

// Keeps every vertex inside its sphere, however a reader rounds.
constexpr float SPHERE_MARGIN = 0.01f;

// Writes 20 bytes: centre, radius, squared radius. The centre is the mean of the vertices, so the
// sphere holds them all but need not be the smallest. With no vertices the loops don't run, which
// avoids dividing by zero.
void PutSphere(Bytes& file, size_t at, std::span<const MapVertex> vertices)
{
    MapVertex centre;
    const auto count = static_cast<float>(vertices.size());
    for (const MapVertex& vertex : vertices)
        centre = {centre.x + vertex.x / count, centre.y + vertex.y / count, centre.z + vertex.z / count};

    float radius = 0;
    for (const MapVertex& vertex : vertices)
        radius = std::max(radius, std::hypot(vertex.x - centre.x, vertex.y - centre.y, vertex.z - centre.z));
    radius += SPHERE_MARGIN;
    file.F32(at, centre.x).F32(at + 4, centre.y).F32(at + 8, centre.z);
    file.F32(at + 12, radius).F32(at + 16, radius * radius);
}

Bytes ChunkBytes(const MapChunk& chunk)
{
    // A 72-byte header, 40 bytes a vertex, 32 a triangle. Fields that are not set below, such as
    // bytes 12 to 23 of a vertex, stay zero.
    Bytes bytes(72 + 40 * chunk.vertices.size() + 32 * chunk.triangles.size());
    bytes.U32(32, std::ssize(chunk.vertices)).U32(36, std::ssize(chunk.triangles));
    bytes.U32(40, chunk.texture).U32(48, chunk.transparent);
    PutSphere(bytes, 52, chunk.vertices);

    size_t at = 72;
    for (const auto& [x, y, z, u, v, lightU, lightV] : chunk.vertices)
    {
        bytes.F32(at, x).F32(at + 4, y).F32(at + 8, z);
        bytes.F32(at + 24, u).F32(at + 28, v).F32(at + 32, lightU).F32(at + 36, lightV);
        at += 40;
    }
    for (const auto& [a, b, c] : chunk.triangles)
    {
        // at() throws for a corner that names no vertex of this chunk.
        PutSphere(bytes, at, std::array{chunk.vertices.at(a), chunk.vertices.at(b), chunk.vertices.at(c)});
        bytes.U32(at + 20, a).U32(at + 24, b).U32(at + 28, c);
        at += 32;
    }
    return bytes;
}

} // namespace

// From one cell of the chunk to the next, a triangle's list of corners starts at its right angle, at the corner
// after it and at the one after that, so that no reader can come to rely on one order.
void MapChunk::AddSheet(int columns, int rows, const std::function<MapVertex(int, int)>& vertexAt)
{
    const auto turned = [](std::array<int, 3> corners, size_t turn)
    {
        std::rotate(corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(turn % 3), corners.end());
        return corners;
    };
    for (int row = 0; row <= rows; ++row)
    {
        for (int column = 0; column <= columns; ++column)
        {
            const int here = static_cast<int>(vertices.size());
            // The vertex in the same column one row earlier. With 2 columns in an empty chunk,
            // vertex 4 has 1 as its neighbour, and the cell's triangles use 0, 1, 3 and 4, 3, 1.
            const int below = here - columns - 1;
            vertices.push_back(vertexAt(column, row));
            const size_t cell = triangles.size() / 2;
            if (row > 0 && column > 0)
                triangles.insert(triangles.end(), {turned({below - 1, below, here - 1}, cell),
                                                   turned({here, here - 1, below}, cell + 1)});
        }
    }
}

Bytes GeometryFile(const MapFile& map)
{
    Bytes file(40);
    file.U32(4, std::ssize(map.textures)).U32(8, std::ssize(map.floor)).U32(12, std::ssize(map.objects));
    // A length and then the letters: a name of 5 letters takes 9 bytes.
    for (const std::string& name : map.textures)
        file.Append(Bytes().U32(0, std::ssize(name)).Text(4, name));
    for (const auto* chunks : {&map.floor, &map.objects})
        for (const MapChunk& chunk : *chunks)
            file.Append(ChunkBytes(chunk));
    return file;
}

Bytes BlockMapFile(int columns, int rows, const std::function<bool(int, int)>& isWalkable)
{
    Bytes file;
    file.U32(0, columns).U32(4, rows);
    // Cell (x, y) lands at 8 + y * columns + x.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            file.push_back(isWalkable(x, y) ? 1 : 0);
    return file;
}

} // namespace sample
