#include "common/lookup.h"
#include "world/zone/terrain.h"

#include <algorithm>

namespace
{

// Tilts the transparent pass's depth axis so far that, above all, lower chunks are drawn before higher ones.
constexpr Vec3 TRANSPARENT_ORDER_TILT{0, 0, -200};

constexpr u8 TRANSPARENT_ALPHA_REFERENCE = 24;

} // namespace

bool WithinDistance(const Vec3& centre, float radius, const Vec3& eye, float distance)
{
    const Vec3 away = centre - eye;
    return (distance + radius) * (distance + radius) > Dot(away, away);
}

void Terrain::Cull(const Vec3& dir, const Vec3& eye, float farDistance)
{
    for (auto* list : {&m_floorList, &m_objectList, &m_transparentList})
        list->clear();

    const Vec3 transparentAxis = (dir + TRANSPARENT_ORDER_TILT) * 0.5f;
    for (const DrawChunk& chunk : m_chunks)
    {
        const auto& [centre, radius, radiusSq] = chunk.bounds;
        if (!WithinDistance(centre, radius, eye, farDistance) || !m_frustum.Touches(centre, radius))
            continue;
        if (chunk.transparent)
            m_transparentList.push_back({&chunk, Dot(transparentAxis, centre)});
        else if (chunk.floor)
            m_floorList.push_back({&chunk, static_cast<float>(chunk.textureSlot)});
        else
            m_objectList.push_back({&chunk, Dot(dir, centre)});
    }

    // Equal keys keep the file's order, so that overlapping chunks do not swap from frame to frame.
    for (auto* list : {&m_floorList, &m_objectList, &m_transparentList})
        std::sort(list->begin(), list->end(), [](const DrawEntry& a, const DrawEntry& b) {
            return a.key == b.key ? a.chunk < b.chunk : a.key > b.key;
        });
}

int Terrain::DrawFloor()
{
    if (m_floorList.empty())
        return 0;
    const bool lightMap = m_lightMap.GetTexture() != nullptr;
    m_device.state.depthWrite = true;
    m_device.state.alphaBlend = lightMap;
    SetStages(lightMap);
    const int triangles = Draw(m_floorList);
    SetStages(false);
    return triangles;
}

int Terrain::DrawObjects()
{
    if (m_objectList.empty())
        return 0;
    SetStages(false);
    m_device.state.stage[0].alphaOp = StageOp::Modulate;
    return Draw(m_objectList);
}

int Terrain::DrawTransparent()
{
    if (m_transparentList.empty() || m_floor.empty())
        return 0;
    RenderState& state = m_device.state;
    state.alphaBlend = true;
    if (m_bAlphaTestCaps)
    {
        state.alphaTest = true;
        state.alphaReference = TRANSPARENT_ALPHA_REFERENCE;
    }

    int triangles = 0;
    for (const DrawEntry& entry : m_transparentList)
    {
        const bool lightMap = entry.chunk->floor && m_lightMap.GetTexture();
        SetStages(lightMap);
        if (lightMap)
            state.stage[0].alphaOp = StageOp::Texture;
        triangles += Draw({&entry, 1});
    }
    SetStages(false);
    state.alphaTest = false;
    return triangles;
}

void Terrain::SetStages(bool lightMap)
{
    auto& [surface, light] = m_device.state.stage;
    surface.colourOp = StageOp::Modulate;
    surface.mipmaps = m_bMipmaps;
    light.Combine(lightMap ? StageOp::Modulate : StageOp::Disable, StageOp::Disable);
    light.mipmaps = false;
    m_device.SetTexture(1, lightMap ? m_lightMap.GetTexture() : nullptr);
}

int Terrain::Draw(std::span<const DrawEntry> entries)
{
    int triangles = 0;
    for (const auto& [chunk, key] : entries)
    {
        const std::unique_ptr<Texture>* texture = EntryAt(m_textures, chunk->textureSlot);
        m_device.SetTexture(0, texture ? texture->get() : nullptr);
        m_device.DrawMesh(*chunk->mesh);
        triangles += chunk->triangleCount;
    }
    return triangles;
}
