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
    Vec3 m_vCentre;
    float m_fRadius = 0;
    float m_fRadiusSq = 0;
};

struct MapTriangle
{
    BoundingSphere bounds;
    std::array<u16, 3> m_pIndex{};
};

using TriangleCorners = std::array<Vec3, 3>;

// Every index names a vertex. A chunk that was rejected keeps its place and has no triangles.
struct TerrainChunk
{
    BoundingSphere bounds;
    u32 m_iTexture = NO_MAP_TEXTURE;
    bool m_bTransparent = false;
    std::vector<TerrainVertex> vertices;
    std::vector<MapTriangle> triangles;

    TriangleCorners CornersOf(const MapTriangle& triangle) const
    {
        const auto [a, b, c] = triangle.m_pIndex;
        return {vertices[a].pos, vertices[b].pos, vertices[c].pos};
    }

    // Three to a triangle.
    std::vector<u16> Indices() const;
};

struct MapGeometryFile
{
    std::vector<std::string> textureNames; // by slot, without folder and extension; empty for an unused slot
    std::vector<TerrainChunk> floor;
    std::vector<TerrainChunk> objects;
};

// Nothing, after logging why, for a file that is malformed. The vertices' normals are computed from the triangles.
std::optional<MapGeometryFile> ParseMapGeometry(std::span<const u8> bytes);
