/*
 * Parses a zone's geometry from bytes in memory. One ByteReader moves through the header, the
 * texture names, the floor chunks and the object chunks, so each step must consume its exact share
 * or everything after it is read from the wrong place. Counts are checked before memory is sized
 * by them. Too many textures or chunks, or a file that ends early, rejects the whole file, whereas
 * a bad vertex count inside a chunk leaves that chunk without triangles and parsing goes on.
 */
#include "world/zone/map_geometry.h"

#include "common/byte_reader.h"
#include "common/error_log.h"
#include "platform/big5.h"

namespace
{

constexpr u32 MAX_TEXTURES = 512;
constexpr u32 MAX_TEXTURE_NAME_BYTES = 255;
// Keeps chunk numbers within the u16 that FloorIndex stores: the highest is 65535.
constexpr u32 MAX_CHUNKS = 0x10000;       // of each kind
// Below 65536, so that vertex and triangle numbers fit in a u16 as well.
constexpr u32 MAX_CHUNK_ELEMENTS = 50000; // vertices, and triangles

// Must equal what ReadChunkHeader consumes: 32 bytes skipped, 12 for two counts and the texture, 4
// skipped, 4 for the flag and 20 for the bounds.
constexpr u32 CHUNK_HEADER_BYTES = 72;
constexpr u32 VERTEX_BYTES = 40;
constexpr u32 TRIANGLE_BYTES = 32;

struct MapFileHeader
{
    u32 m_nTextures = 0;
    u32 m_nFloorChunks = 0;
    u32 m_nObjectChunks = 0;
};

struct MapChunkHeader
{
    u32 m_iVertexNum = 0;
    u32 m_nTriangles = 0;
    u32 m_iTexture = 0;
    bool m_bTransparent = false;
    BoundingSphere bounds;
};

MapFileHeader ReadFileHeader(ByteReader& file)
{
    file.Skip(4);
    // Braced initialisers run from left to right, so the order of the fields is the order in the
    // file, here and in the small readers below.
    const MapFileHeader header{.m_nTextures = file.U32(), .m_nFloorChunks = file.U32(), .m_nObjectChunks = file.U32()};
    file.Skip(24);
    return header;
}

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
    return {.m_vCentre = ReadVec3(file), .m_fRadius = file.F32(), .m_fRadiusSq = file.F32()};
}

// What is left has no separator, so it cannot lead out of the texture folder.
std::string_view FileTitle(std::string_view path)
{
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so nothing is removed.
    path.remove_prefix(path.rfind('/') + 1);
    size_t start = 0;
    // Steps by whole characters because the second byte of a Big5 character can equal a backslash;
    // a bytewise search would cut such a name in half.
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
        for (u16& index : triangle.m_pIndex)
        {
            index = static_cast<u16>(records.U32());
            if (index >= vertexCount)
                return {};
        }
    }
    return triangles;
}

MapChunkHeader ReadChunkHeader(ByteReader& file)
{
    MapChunkHeader header;
    file.Skip(32);
    header.m_iVertexNum = file.U32();
    header.m_nTriangles = file.U32();
    header.m_iTexture = file.U32();
    file.Skip(4);
    header.m_bTransparent = file.U32() == 1;
    header.bounds = ReadBounds(file);
    return header;
}

TerrainChunk ReadChunk(ByteReader& file)
{
    const MapChunkHeader header = ReadChunkHeader(file);
    // Both blocks are taken before the element limits are tested, so the reader stands at the next
    // chunk even when this one is rejected.
    const ByteReader vertices = file.Records(header.m_iVertexNum, VERTEX_BYTES);
    const ByteReader triangles = file.Records(header.m_nTriangles, TRIANGLE_BYTES);
    TerrainChunk chunk{
        .bounds = header.bounds, .m_iTexture = header.m_iTexture, .m_bTransparent = header.m_bTransparent};
    if (!file.Ok())
        return chunk;

    if (header.m_iVertexNum == 0 || header.m_iVertexNum > MAX_CHUNK_ELEMENTS)
        WriteErrorLog("m_pVertexFloor[ i ].m_iVertexNum Amount Error !");
    else if (header.m_nTriangles <= MAX_CHUNK_ELEMENTS)
    {
        chunk.vertices = ReadVertices(vertices);
        chunk.triangles = ReadTriangles(triangles, header.m_iVertexNum);
        ComputeNormals(chunk.vertices, chunk.Indices());
    }
    return chunk;
}

bool ReadChunks(ByteReader& file, u32 count, std::vector<TerrainChunk>& chunks)
{
    // The division bounds the count by the bytes left before resize allocates: with 720 left, at
    // most 10 chunks are accepted.
    if (count > MAX_CHUNKS || count > file.Remaining() / CHUNK_HEADER_BYTES)
        return false;
    chunks.resize(count);
    for (TerrainChunk& chunk : chunks)
        chunk = ReadChunk(file);
    return file.Ok();
}

} // namespace

std::vector<u16> TerrainChunk::Indices() const
{
    std::vector<u16> indices;
    indices.reserve(triangles.size() * 3);
    for (const MapTriangle& triangle : triangles)
        indices.insert(indices.end(), triangle.m_pIndex.begin(), triangle.m_pIndex.end());
    return indices;
}

std::optional<MapGeometryFile> ParseMapGeometry(std::span<const u8> bytes)
{
    if (bytes.size() > MAX_MAP_FILE_BYTES)
    {
        WriteErrorLog("Terrain File Too Large !");
        return std::nullopt;
    }

    ByteReader file(bytes);
    const MapFileHeader header = ReadFileHeader(file);
    MapGeometryFile geometry;
    if (ReadTextureNames(file, header.m_nTextures, geometry.textureNames) &&
        ReadChunks(file, header.m_nFloorChunks, geometry.floor) &&
        ReadChunks(file, header.m_nObjectChunks, geometry.objects))
        return geometry;
    WriteErrorLog("Terrain File Damaged !");
    return std::nullopt;
}
