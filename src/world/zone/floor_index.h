// Answers where the floor is, without looking at most of it.
#pragma once

#include "world/zone/map_geometry.h"

// The distance to a floor that is not there.
constexpr float NO_GROUND = 9999;

// All zero but the distance when nothing was hit.
struct GroundHit
{
    float distance = NO_GROUND;
    u32 chunk = 0;
    u32 triangle = 0;
    float u = 0; // the weight of the triangle's second vertex
    float v = 0; // and of its third

    bool Found() const { return distance < NO_GROUND; }
};

// A grid over the ground plane whose cells list, in file order, the triangles above them. Every answer is the one
// that a walk over all triangles would give.
class FloorIndex
{
public:
    FloorIndex() = default;

    // The chunks must outlive the index.
    explicit FloorIndex(std::span<const TerrainChunk> chunks);

    float DropDistance(const Vec3& point) const;
    GroundHit FindHit(const Vec3& point) const;
    float RayDistance(const Vec3& origin, const Vec3& dir) const;

private:
    // A rectangle of the ground plane, with its edges.
    struct Area
    {
        Vec2 min;
        Vec2 max;

        static Area Around(const BoundingSphere& sphere);
        Area Within(const Area& other) const;
        Area With(const Area& other) const;
        bool IsValid() const { return min.x <= max.x && min.y <= max.y; }
        bool Covers(const Vec3& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    };

    // A triangle, and where the downward queries try it: within its own bounds and its chunk's.
    struct Candidate
    {
        Area square;
        u16 chunk = 0;
        u16 triangle = 0;
    };

    GroundHit Drop(const Vec3& point, double minDeterminant) const;
    void CollectCandidates();
    void ChooseGrid();
    void SetSide(int cells);
    size_t CountEntries() const;
    void FillCells();
    Rect CellsUnder(const Area& area) const;
    int Column(float x) const;
    int Row(float y) const;

    std::span<const TerrainChunk> m_chunks;
    std::vector<Candidate> m_candidates;
    Area m_extent;
    int m_side = 0; // cells along each axis
    Vec2 m_cellsPerUnit;
    std::vector<u32> m_cellStart; // cell n lists m_cellEntries from element n up to element n + 1
    std::vector<u32> m_cellEntries;
};
