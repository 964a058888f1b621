#include "world/zone/map_geometry.h"

#include "common/byte_reader.h"
#include "common/error_log.h"
#include "platform/big5.h"

#include <algorithm>

namespace
{

constexpr u32 MAX_TEXTURES = 512;
constexpr u32 MAX_TEXTURE_NAME_BYTES = 255;
constexpr u32 MAX_CHUNKS = 0x10000;       // of each kind
constexpr u32 MAX_CHUNK_ELEMENTS = 50000; // vertices, and triangles

constexpr u32 CHUNK_HEADER_BYTES = 72;
constexpr u32 VERTEX_BYTES = 40;
constexpr u32 TRIANGLE_BYTES = 32;

Vec2 ReadVec2(ByteReader& file)
{
    return {file.F32(), file.F32()};
}

Vec3 ReadVec3(ByteReader& file)
{
    return {file.F32(), file.F32(), file.F32()};
}

BoundingSphere ReadBounds(ByteReader& file)
{
    return {.centre = ReadVec3(file), .radius = file.F32(), .radiusSq = file.F32()};
}

// What is left has no separator, so it cannot lead out of the texture folder.
std::string_view FileTitle(std::string_view path)
{
    path.remove_prefix(path.rfind('/') + 1);
    size_t start = 0;
    for (size_t at = 0; at < path.size(); at += CharacterSizeAt(path, at))
        if (path[at] == '\\' || path[at] == ':')
            start = at + 1;
    path.remove_prefix(start);
    return path.substr(0, path.rfind('.'));
}

bool ReadTextureNames(ByteReader& file, u32 count, std::vector<std::string>& names)
{
    if (count > MAX_TEXTURES)
        return false;
    names.resize(count);
    for (std::string& name : names)
    {
        const u32 length = file.U32();
        if (length > MAX_TEXTURE_NAME_BYTES)
            return false;
        name = FileTitle(file.Text(length));
    }
    return file.Ok();
}

std::vector<TerrainVertex> ReadVertices(ByteReader records)
{
    std::vector<TerrainVertex> vertices(records.Remaining() / VERTEX_BYTES);
    for (TerrainVertex& vertex : vertices)
    {
        vertex.pos = ReadVec3(records);
        records.Skip(12); // the normal is computed
        vertex.uv = ReadVec2(records);
        vertex.lightMapUv = ReadVec2(records);
    }
    return vertices;
}

// None when an index lies beyond the vertices.
std::vector<MapTriangle> ReadTriangles(ByteReader records, u32 vertexCount)
{
    std::vector<MapTriangle> triangles(records.Remaining() / TRIANGLE_BYTES);
    for (MapTriangle& triangle : triangles)
    {
        triangle.bounds = ReadBounds(records);
        for (u16& index : triangle.index)
        {
            index = static_cast<u16>(records.U32());
            if (index >= vertexCount)
                return {};
        }
    }
    return triangles;
}

// Each triangle counts for a vertex by its angle there.
void ComputeNormals(TerrainChunk& chunk)
{
    for (const MapTriangle& triangle : chunk.triangles)
    {
        const TriangleCorners corners = chunk.CornersOf(triangle);
        const Vec3 normal = Normalize(Cross(corners[1] - corners[0], corners[2] - corners[0]));
        const std::array<float, 3> cosines = CornerCosines(corners);
        for (size_t n = 0; n < corners.size(); ++n)
            chunk.vertices[triangle.index[n]].normal += normal * std::acos(std::clamp(cosines[n], -1.0f, 1.0f));
    }
    for (TerrainVertex& vertex : chunk.vertices)
        vertex.normal = Normalize(vertex.normal);
}

TerrainChunk ReadChunk(ByteReader& file)
{
    TerrainChunk chunk;
    file.Skip(32);
    const u32 vertexCount = file.U32();
    const u32 triangleCount = file.U32();
    chunk.textureSlot = file.U32();
    file.Skip(4);
    chunk.transparent = file.U32() == 1;
    chunk.bounds = ReadBounds(file);
    const ByteReader vertices = file.Records(vertexCount, VERTEX_BYTES);
    const ByteReader triangles = file.Records(triangleCount, TRIANGLE_BYTES);
    if (!file.Ok())
        return chunk;

    if (vertexCount == 0 || vertexCount > MAX_CHUNK_ELEMENTS)
        WriteErrorLog("m_pVertexFloor[ i ].m_iVertexNum Amount Error !");
    else if (triangleCount <= MAX_CHUNK_ELEMENTS)
    {
        chunk.vertices = ReadVertices(vertices);
        chunk.triangles = ReadTriangles(triangles, vertexCount);
        ComputeNormals(chunk);
    }
    return chunk;
}

bool ReadChunks(ByteReader& file, u32 count, std::vector<TerrainChunk>& chunks)
{
    if (count > MAX_CHUNKS || count > file.Remaining() / CHUNK_HEADER_BYTES)
        return false;
    chunks.resize(count);
    for (TerrainChunk& chunk : chunks)
        chunk = ReadChunk(file);
    return file.Ok();
}

} // namespace

std::array<float, 3> CornerCosines(const TriangleCorners& corners)
{
    const Vec3 side01 = Normalize(corners[1] - corners[0]);
    const Vec3 side12 = Normalize(corners[2] - corners[1]);
    const Vec3 side20 = Normalize(corners[0] - corners[2]);
    return {-Dot(side01, side20), -Dot(side12, side01), -Dot(side20, side12)};
}

std::optional<MapGeometry> ParseMapGeometry(std::span<const u8> bytes)
{
    if (bytes.size() > MAX_MAP_FILE_BYTES)
    {
        WriteErrorLog("Terrain File Too Large !");
        return std::nullopt;
    }

    ByteReader file(bytes);
    file.Skip(4);
    const u32 textureCount = file.U32();
    const u32 floorCount = file.U32();
    const u32 objectCount = file.U32();
    file.Skip(24);

    MapGeometry geometry;
    if (ReadTextureNames(file, textureCount, geometry.textureNames) && ReadChunks(file, floorCount, geometry.floor) &&
        ReadChunks(file, objectCount, geometry.objects))
        return geometry;
    WriteErrorLog("Terrain File Damaged !");
    return std::nullopt;
}
