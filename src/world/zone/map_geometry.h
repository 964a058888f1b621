// The contents of a zone's geometry file.
#pragma once

#include "platform/vertices.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

constexpr size_t MAX_MAP_FILE_BYTES = 8 * 1024 * 1024;

// Texture slots from here up stand for none; a chunk with such a slot is never drawn.
constexpr u32 NO_MAP_TEXTURE = 0xFFFF;

// The file stores the square too, and it need not agree with the radius.
struct BoundingSphere
{
    Vec3 centre;
    float radius = 0;
    float radiusSq = 0;
};

struct MapTriangle
{
    BoundingSphere bounds;
    std::array<u16, 3> index{};
};

using TriangleCorners = std::array<Vec3, 3>;

// The cosine of the angle at each corner.
std::array<float, 3> CornerCosines(const TriangleCorners& corners);

// Every index names a vertex. A chunk that was rejected keeps its place and has no triangles.
struct TerrainChunk
{
    BoundingSphere bounds;
    u32 textureSlot = NO_MAP_TEXTURE;
    bool transparent = false;
    std::vector<TerrainVertex> vertices;
    std::vector<MapTriangle> triangles;

    TriangleCorners CornersOf(const MapTriangle& triangle) const
    {
        return {vertices[triangle.index[0]].pos, vertices[triangle.index[1]].pos, vertices[triangle.index[2]].pos};
    }
};

struct MapGeometry
{
    std::vector<std::string> textureNames; // by slot, without folder and extension; empty for an unused slot
    std::vector<TerrainChunk> floor;
    std::vector<TerrainChunk> objects;
};

// Nothing, after logging why, for a file that is malformed. The vertices' normals are computed from the triangles.
std::optional<MapGeometry> ParseMapGeometry(std::span<const u8> bytes);
