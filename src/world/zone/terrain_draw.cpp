/*
 * Chooses the terrain chunks in view and draws them in three passes. Cull fills three lists, which
 * DrawFloor, DrawObjects and DrawTransparent walk without testing visibility again, so Cull must
 * run after the camera moves and after a map is loaded. The entries are indices into the chunk and
 * mesh vectors and go stale when those are replaced. SetStages prepares the two texture stages
 * that the passes share, and DrawChunk issues the draw.
 */
#include "common/lookup.h"
#include "world/zone/terrain.h"

#include <algorithm>

namespace
{

// Tilts the transparent pass's depth axis so far that, above all, lower chunks are drawn before higher ones.
constexpr Vec3 TRANSPARENT_ORDER_TILT{0, 0, -200};

constexpr u8 TRANSPARENT_ALPHA_REFERENCE = 24;

// Whether the first is drawn before the second. Equal keys keep the file's order, so that overlapping chunks do not
// swap from frame to frame.
bool CompareFloorChunksByTexture(const FloorDrawEntry& a, const FloorDrawEntry& b)
{
    return a.texture != b.texture ? a.texture > b.texture : a.chunk < b.chunk;
}

bool CompareObjectChunksByDistance(const ObjectDrawEntry& a, const ObjectDrawEntry& b)
{
    return a.depth != b.depth ? a.depth > b.depth : a.chunk < b.chunk;
}

bool CompareTransparentChunksByDepth(const TransparentDrawEntry& a, const TransparentDrawEntry& b)
{
    if (a.key != b.key)
        return a.key > b.key;
    // Floor and object indices come from different vectors and can be equal, so the kind decides
    // first, and the floor goes before the object.
    return a.floor != b.floor ? a.floor : a.chunk < b.chunk;
}

} // namespace

bool WithinDistance(const Vec3& centre, float radius, const Vec3& eye, float distance)
{
    // Comparing squares saves a root, but needs distance + radius not to be negative. With
    // distance 100 and radius 20, a centre 119 away passes (14400 > 14161) and one 120 away does
    // not.
    const Vec3 away = centre - eye;
    return (distance + radius) * (distance + radius) > Dot(away, away);
}

void Terrain::ClearDrawLists()
{
    m_floorList.clear();
    m_objectList.clear();
    m_transparentList.clear();
}

void Terrain::Cull(const Vec3& dir, const Vec3& eye, float farDistance)
{
    // With dir (1, 0, 0) the axis is (0.5, 0, -100). A chunk at x 100 and height 0 has key 50,
    // while one at x 0 and height -1 has key 100 and is drawn first: one unit of height weighs as
    // much as 200 units of distance.
    const Vec3 transparentAxis = (dir + TRANSPARENT_ORDER_TILT) * 0.5f;
    // The depths do not subtract the eye, which would shift them by one common amount and leave
    // the order as it is.
    const auto list = [&](const TerrainChunk& chunk, u16 index, bool floor)
    {
        const auto& [centre, radius, radiusSq] = chunk.bounds;
        if (!WithinDistance(centre, radius, eye, farDistance) || !m_frustum.Touches(centre, radius))
            return;
        if (chunk.m_bTransparent)
            m_transparentList.push_back({index, floor, Dot(transparentAxis, centre)});
        else if (floor)
            m_floorList.push_back({index, static_cast<u16>(chunk.m_iTexture)});
        else
            m_objectList.push_back({index, Dot(dir, centre)});
    };

    ClearDrawLists();
    // A chunk without a mesh is left out here, which is what lets DrawChunk dereference the mesh
    // unchecked.
    for (size_t i = 0; i < m_pChunkFloor.size(); ++i)
        if (m_ppMeshFloor[i])
            list(m_pChunkFloor[i], static_cast<u16>(i), true);
    for (size_t i = 0; i < m_pChunkObject.size(); ++i)
        if (m_ppMeshObject[i])
            list(m_pChunkObject[i], static_cast<u16>(i), false);
    std::ranges::sort(m_floorList, CompareFloorChunksByTexture);
    std::ranges::sort(m_objectList, CompareObjectChunksByDistance);
    std::ranges::sort(m_transparentList, CompareTransparentChunksByDepth);
}

int Terrain::DrawFloor()
{
    if (m_floorList.empty())
        return 0;
    const bool lightMap = m_lightMap.GetTexture() != nullptr;
    m_device.state.depthWrite = true;
    m_device.state.alphaBlend = lightMap;
    SetStages(lightMap);
    int triangles = 0;
    for (const FloorDrawEntry& entry : m_floorList)
        triangles += DrawChunk(true, entry.chunk);
    SetStages(false);
    return triangles;
}

int Terrain::DrawObjects()
{
    if (m_objectList.empty())
        return 0;
    SetStages(false);
    m_device.state.stage[0].alphaOp = StageOp::Modulate;
    int triangles = 0;
    for (const ObjectDrawEntry& entry : m_objectList)
        triangles += DrawChunk(false, entry.chunk);
    return triangles;
}

int Terrain::DrawTransparent()
{
    if (m_transparentList.empty() || m_pChunkFloor.empty())
        return 0;
    RenderState& state = m_device.state;
    state.alphaBlend = true;
    if (m_bAlphaTestCaps)
    {
        state.alphaTest = true;
        state.alphaReference = TRANSPARENT_ALPHA_REFERENCE;
    }

    int triangles = 0;
    for (const TransparentDrawEntry& entry : m_transparentList)
    {
        // Sorting by depth mixes floor and object chunks, so the stages are set anew for each
        // entry.
        const bool lightMap = entry.floor && m_lightMap.GetTexture();
        SetStages(lightMap);
        if (lightMap)
            state.stage[0].alphaOp = StageOp::Texture;
        triangles += DrawChunk(entry.floor, entry.chunk);
    }
    SetStages(false);
    state.alphaTest = false;
    return triangles;
}

void Terrain::SetStages(bool lightMap)
{
    auto& [surface, light] = m_device.state.stage;
    surface.colourOp = StageOp::Modulate;
    surface.mipmaps = m_nMipLevels != 0;
    light.Combine(lightMap ? StageOp::Modulate : StageOp::Disable, StageOp::Disable);
    light.mipmaps = false;
    m_device.SetTexture(1, lightMap ? m_lightMap.GetTexture() : nullptr);
}

int Terrain::DrawChunk(bool floor, u16 index)
{
    const TerrainChunk& chunk = (floor ? m_pChunkFloor : m_pChunkObject)[index];
    // Where no texture is found, null is bound, so that the chunk does not take over the texture
    // of the one before.
    const std::unique_ptr<Texture>* texture = EntryAt(m_textures, chunk.m_iTexture);
    m_device.SetTexture(0, texture ? texture->get() : nullptr);
    m_device.DrawMesh(*(floor ? m_ppMeshFloor : m_ppMeshObject)[index]);
    return static_cast<int>(chunk.triangles.size());
}
