// The ground of the zone and every fixed object on it.
#pragma once

#include "platform/device.h"
#include "render/camera.h"
#include "world/zone/floor_index.h"
#include "world/zone/light_map.h"
#include "world/zone/map_geometry.h"

#include <memory>
#include <vector>

// The ground is probed from this height.
constexpr float GROUND_PROBE_HEIGHT = 500;

// Whether any of a sphere lies strictly within that distance of the eye.
bool WithinDistance(const Vec3& centre, float radius, const Vec3& eye, float distance);

struct FloorDrawEntry
{
    u16 chunk = 0;
    u16 texture = 0;
};

struct ObjectDrawEntry
{
    u16 chunk = 0;
    float depth = 0;
};

struct TransparentDrawEntry
{
    u16 chunk = 0;
    bool floor = false;
    float key = 0;
};

class Terrain
{
public:
    explicit Terrain(Device& device);

    // Replaces the loaded map. Missing textures and a missing light map are logged and do not fail the load.
    bool Load(std::string_view geometryPath, std::string_view textureFolder, std::string_view lightMapPath);
    void LoadLightMap(std::string_view path);
    void Unload();

    void SetFrustum(const FrustumPlanes& frustum) { m_frustum = frustum; }

    // Chooses and orders what the three passes draw.
    void Cull(const Vec3& dir, const Vec3& eye, float farDistance);

    // Each returns the number of triangles drawn.
    int DrawFloor();
    int DrawObjects();
    int DrawTransparent();

    // The queries see only floor triangles that face upward. Without a hit the distance is NO_GROUND.
    float GetDropDistance(const Vec3& point) const { return m_floorIndex.DropDistance(point); }
    float GetRayDistance(const Vec3& origin, const Vec3& dir) const { return m_floorIndex.RayDistance(origin, dir); }
    GroundHit FindGroundHit(const Vec3& point) const { return m_floorIndex.FindHit(point); }

    // Far below any ground where there is none.
    float GetGroundHeight(float x, float y) const
    {
        return GROUND_PROBE_HEIGHT - GetDropDistance({x, y, GROUND_PROBE_HEIGHT});
    }

    // The darkness of the light map at a hit, from 0 (brightest; also without a light map or a hit) to 765.
    int GetLightAt(const GroundHit& hit) const;

private:
    // By chunk; null for one that is never drawn.
    using Meshes = std::vector<std::unique_ptr<Mesh>>;

    void LoadTextures(std::span<const std::string> names, std::string_view folder);
    std::unique_ptr<Texture> LoadTextureTXB(std::string_view path) const;
    Meshes CreateMeshes(std::span<const TerrainChunk> chunks);
    void ClearDrawLists();
    void SetStages(bool lightMap);
    int DrawChunk(bool floor, u16 index);

    Device& m_device;
    bool m_bAlphaTestCaps = false;
    int m_nMaxBlendStages = 0;
    int m_nMipLevels = 0; // 0 on a device that gets no smaller levels

    std::vector<TerrainChunk> m_pChunkFloor;
    std::vector<TerrainChunk> m_pChunkObject;
    Meshes m_ppMeshFloor;
    Meshes m_ppMeshObject;
    std::vector<std::unique_ptr<Texture>> m_textures;
    FloorIndex m_floorIndex;
    LightMap m_lightMap;

    FrustumPlanes m_frustum;
    std::vector<FloorDrawEntry> m_floorList;
    std::vector<ObjectDrawEntry> m_objectList;
    std::vector<TransparentDrawEntry> m_transparentList;
};

inline std::unique_ptr<Terrain> g_pTerrain;
