#include "world/zone/terrain.h"

#include "common/error_log.h"
#include "common/format.h"
#include "common/lookup.h"
#include "platform/files.h"
#include "render/images.h"

namespace
{

std::unique_ptr<Texture> LoadMapTexture(std::string_view path, int levels)
{
    const std::optional<TxbHeader> header = ReadTxbHeader(path);
    const bool indexed = header && header->kind == TXB_KIND_INDEXED;
    auto texture = LoadTextureFile(path, indexed ? PixelFormat::X1R5G5B5 : PixelFormat::A8R8G8B8, levels);
    if (!texture)
        WriteErrorLog(Format<512>("Texture Lost: %s", path));
    return texture;
}

// The corner that light-map coordinates are measured from, by the corner with the strictly largest angle.
size_t LightMapOrigin(const TriangleCorners& corners)
{
    const auto [c0, c1, c2] = CornerCosines(corners);
    if (c1 < c0 && c1 < c2)
        return 2;
    return c2 < c0 && c2 < c1 ? 1 : 0;
}

} // namespace

Terrain::Terrain(Device& device) : m_device(device)
{
    const DeviceCaps& caps = device.Caps();
    const bool lights = caps.maxActiveLights > 0;
    m_bAlphaTestCaps = lights && caps.Has(Capability::AlphaGreaterEqual);
    m_bMipmaps = lights && caps.Has(Capability::Mipmaps) && caps.Has(Capability::MipLodBias);
}

bool Terrain::Load(std::string_view geometryPath, std::string_view textureFolder, std::string_view lightMapPath)
{
    Unload();
    const auto file = LoadFile(geometryPath, MAX_MAP_FILE_BYTES + 1);
    std::optional<MapGeometry> geometry = file ? ParseMapGeometry(*file) : std::nullopt;
    if (!geometry)
        return false;

    LoadTextures(geometry->textureNames, textureFolder);
    CreateMeshes(geometry->floor, true);
    CreateMeshes(geometry->objects, false);
    for (auto* list : {&m_floorList, &m_objectList, &m_transparentList})
        list->reserve(m_chunks.size());

    m_floor = std::move(geometry->floor);
    m_floorIndex = FloorIndex(m_floor);
    if (m_device.Caps().maxTextureBlendStages >= 2)
        m_lightMap.Load(lightMapPath);
    return true;
}

void Terrain::Unload()
{
    for (auto* list : {&m_floorList, &m_objectList, &m_transparentList})
        list->clear();
    m_chunks.clear();
    m_textures.clear();
    m_lightMap = {};
    m_floorIndex = {};
    m_floor.clear();
}

void Terrain::LoadTextures(std::span<const std::string> names, std::string_view folder)
{
    for (const std::string_view name : names)
    {
        const GamePath path = Format<512>("%s\\%s.%s", folder, name, g_szTextureExt.View());
        m_textures.push_back(name.empty() ? nullptr : LoadMapTexture(path, m_bMipmaps ? 2 : 1));
    }
}

void Terrain::CreateMeshes(std::span<const TerrainChunk> chunks, bool floor)
{
    std::vector<u16> indices;
    for (const TerrainChunk& chunk : chunks)
    {
        if (chunk.triangles.empty() || chunk.textureSlot >= NO_MAP_TEXTURE)
            continue;
        indices.clear();
        for (const MapTriangle& triangle : chunk.triangles)
            indices.insert(indices.end(), triangle.index.begin(), triangle.index.end());
        if (auto mesh = m_device.CreateMesh(chunk.vertices, indices))
            m_chunks.push_back({.bounds = chunk.bounds,
                                .mesh = std::move(mesh),
                                .textureSlot = chunk.textureSlot,
                                .triangleCount = static_cast<int>(chunk.triangles.size()),
                                .floor = floor,
                                .transparent = chunk.transparent});
    }
}

int Terrain::GetLightAt(const GroundHit& hit) const
{
    const TerrainChunk* chunk = EntryAt(m_floor, hit.chunk);
    const MapTriangle* triangle = chunk ? EntryAt(chunk->triangles, hit.triangle) : nullptr;
    if (!triangle)
        return 0;

    const size_t origin = LightMapOrigin(chunk->CornersOf(*triangle));
    const auto uvOf = [&](size_t step) { return chunk->vertices[triangle->index[(origin + step) % 3]].lightMapUv; };
    return m_lightMap.DarknessAt(uvOf(0) + (uvOf(1) - uvOf(0)) * hit.u + (uvOf(2) - uvOf(0)) * hit.v);
}
