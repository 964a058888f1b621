/*
 * Loads and unloads a zone's terrain and finds the light at a hit on the floor. Load parses the
 * geometry, then builds textures, meshes and the floor index from it. The texture list follows the
 * file's slots and the mesh lists follow the chunks, so a null keeps the place of an entry that
 * has nothing to show. Device capabilities read in the constructor decide on mipmaps and on
 * whether a light map is loaded. A failed parse leaves the terrain unloaded, while a missing
 * texture or light map is only logged.
 */
#include "world/zone/terrain.h"

#include "common/error_log.h"
#include "common/format.h"
#include "common/lookup.h"
#include "platform/files.h"
#include "render/images.h"

Terrain::Terrain(Device& device) : m_device(device)
{
    const DeviceCaps& caps = device.Caps();
    const bool lights = caps.maxActiveLights > 0;
    m_bAlphaTestCaps = lights && caps.Has(Capability::AlphaGreaterEqual);
    m_nMaxBlendStages = caps.maxTextureBlendStages;
    m_nMipLevels = lights && caps.Has(Capability::Mipmaps) && caps.Has(Capability::MipLodBias) ? 2 : 0;
}

bool Terrain::Load(std::string_view geometryPath, std::string_view textureFolder, std::string_view lightMapPath)
{
    // Must come first: LoadTextures appends, so entries left from the last zone would shift the
    // slots.
    Unload();
    // One byte above the parser's limit, so that a file just past it can still reach the check
    // that logs it as too large.
    const auto file = LoadFile(geometryPath, MAX_MAP_FILE_BYTES + 1);
    std::optional<MapGeometryFile> geometry = file ? ParseMapGeometry(*file) : std::nullopt;
    if (!geometry)
        return false;

    LoadTextures(geometry->textureNames, textureFolder);
    m_pChunkFloor = std::move(geometry->floor);
    m_pChunkObject = std::move(geometry->objects);
    m_ppMeshFloor = CreateMeshes(m_pChunkFloor);
    m_ppMeshObject = CreateMeshes(m_pChunkObject);
    // The index keeps a span over m_pChunkFloor, so it is built after the chunks have moved in,
    // and that vector must not change while the index is in use.
    m_floorIndex = FloorIndex(m_pChunkFloor);
    m_floorList.reserve(m_pChunkFloor.size());
    m_objectList.reserve(m_pChunkObject.size());
    m_transparentList.reserve(m_pChunkFloor.size() + m_pChunkObject.size());
    if (m_nMaxBlendStages >= 2)
        LoadLightMap(lightMapPath);
    return true;
}

void Terrain::LoadLightMap(std::string_view path)
{
    if (!m_lightMap.Load(path))
        WriteErrorLog("Terrain LightMap Texture Load Failed !");
}

void Terrain::Unload()
{
    ClearDrawLists();
    m_floorIndex = {};
    m_lightMap = {};
    m_textures.clear();
    m_ppMeshFloor.clear();
    m_ppMeshObject.clear();
    m_pChunkFloor.clear();
    m_pChunkObject.clear();
}

void Terrain::LoadTextures(std::span<const std::string> names, std::string_view folder)
{
    for (const std::string_view name : names)
    {
        // Map textures are TXB files whatever the texture extension is.
        m_textures.push_back(name.empty() ? nullptr : LoadTextureTXB(Format<512>("%s\\%s.txb", folder, name)));
        if (!name.empty() && !m_textures.back())
            WriteErrorLog(Format<512>("Texture Lost: %s\\%s.%s", folder, name, g_szTextureExt.View()));
    }
}

std::unique_ptr<Texture> Terrain::LoadTextureTXB(std::string_view path) const
{
    const std::optional<TxbHeader> header = ReadTxbHeader(path);
    const bool indexed = header && header->kind == TXB_KIND_INDEXED;
    return CreateTextureFrom(LoadTxbImage(path, indexed ? PixelFormat::X1R5G5B5 : PixelFormat::A8R8G8B8), m_nMipLevels);
}

Terrain::Meshes Terrain::CreateMeshes(std::span<const TerrainChunk> chunks)
{
    Meshes meshes;
    for (const TerrainChunk& chunk : chunks)
    {
        const bool drawn = !chunk.triangles.empty() && chunk.m_iTexture < NO_MAP_TEXTURE;
        meshes.push_back(drawn ? m_device.CreateMesh(chunk.vertices, chunk.Indices()) : nullptr);
    }
    return meshes;
}

// The light map is read where the floor shows it: at the hit point's own light-map coordinates, whichever corner of
// its triangle comes first in the file.
int Terrain::GetLightAt(const GroundHit& hit) const
{
    const TerrainChunk* chunk = hit.Found() ? EntryAt(m_pChunkFloor, hit.chunk) : nullptr;
    const MapTriangle* triangle = chunk ? EntryAt(chunk->triangles, hit.triangle) : nullptr;
    if (!triangle)
        return 0;

    const auto uvOf = [&](size_t corner) { return chunk->vertices[triangle->m_pIndex[corner]].lightMapUv; };
    // The weights of the three corners add up to 1: with u = 0.5 and v = 0.25 the first corner
    // keeps 0.25. Light-map x values of 0.2, 0.4 and 0.6 then give 0.2 + 0.1 + 0.1 = 0.4.
    return m_lightMap.DarknessAt(uvOf(0) + (uvOf(1) - uvOf(0)) * hit.u + (uvOf(2) - uvOf(0)) * hit.v);
}
