#include "world/zone/floor_index.h"

#include <algorithm>
#include <numeric>

namespace
{

constexpr Vec3 DOWN{0, 0, -1};

// A triangle that the ray sees more nearly edge-on than this is not hit.
constexpr double MIN_DETERMINANT = 0.0001;
constexpr double MIN_STANDING_DETERMINANT = 0.001;

// As a share of the triangle: far above the rounding of a double, far below that of a float.
constexpr double EDGE_TOLERANCE = 1e-9;

// The grid is coarsened until it needs no more than this, whatever bounds the file claims.
constexpr size_t MAX_CELLS_PER_TRIANGLE = 16;

// In floats, a point on a shared edge can round to the outside of both triangles.
struct Precise
{
    double x;
    double y;
    double z;

    Precise operator-(const Precise& v) const { return {x - v.x, y - v.y, z - v.z}; }
    double Dot(const Precise& v) const { return x * v.x + y * v.y + z * v.z; }
    Precise Cross(const Precise& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
};

Precise Widen(const Vec3& v)
{
    return {v.x, v.y, v.z};
}

// The Moller-Trumbore test, one-sided and with its edges. True when it has replaced best's distance and weights by
// those of a nearer hit.
bool HitIfNearer(const TriangleCorners& corners, const Vec3& origin, const Vec3& dir, double minDeterminant,
                 GroundHit& best)
{
    const Precise edge1 = Widen(corners[1]) - Widen(corners[0]);
    const Precise edge2 = Widen(corners[2]) - Widen(corners[0]);
    const Precise pvec = Widen(dir).Cross(edge2);
    const double determinant = edge1.Dot(pvec);
    const bool facesUp = edge1.Cross(edge2).z >= 0;
    if (!(facesUp && determinant > minDeterminant))
        return false;

    const Precise tvec = Widen(origin) - Widen(corners[0]);
    const Precise qvec = tvec.Cross(edge1);
    const double u = tvec.Dot(pvec) / determinant;
    const double v = Widen(dir).Dot(qvec) / determinant;
    const double t = edge2.Dot(qvec) / determinant;
    const bool inside = u >= -EDGE_TOLERANCE && v >= -EDGE_TOLERANCE && u + v <= 1 + EDGE_TOLERANCE;
    if (!(inside && t >= 0 && t < NO_GROUND && static_cast<float>(t) < best.distance))
        return false;

    best = {.distance = static_cast<float>(t), .u = static_cast<float>(u), .v = static_cast<float>(v)};
    return true;
}

bool LineMeets(const BoundingSphere& sphere, const Vec3& origin, const Vec3& dir)
{
    const Vec3 away = origin - sphere.m_vCentre;
    const float along = Dot(dir, away);
    return along * along >= Dot(dir, dir) * (Dot(away, away) - sphere.m_fRadiusSq);
}

} // namespace

FloorIndex::FloorIndex(std::span<const TerrainChunk> chunks) : m_chunks(chunks)
{
    CollectCandidates();
    if (m_candidates.empty())
        return;
    ChooseGrid();
    FillCells();
}

float FloorIndex::DropDistance(const Vec3& point) const
{
    return Drop(point, MIN_DETERMINANT).distance;
}

GroundHit FloorIndex::FindHit(const Vec3& point) const
{
    return Drop(point, MIN_STANDING_DETERMINANT);
}

// One ray is cast per frame, so the file's own spheres are index enough.
float FloorIndex::RayDistance(const Vec3& origin, const Vec3& dir) const
{
    GroundHit best;
    for (const TerrainChunk& chunk : m_chunks)
    {
        if (!LineMeets(chunk.bounds, origin, dir))
            continue;
        for (const MapTriangle& triangle : chunk.triangles)
            if (chunk.triangles.size() == 1 || LineMeets(triangle.bounds, origin, dir))
                HitIfNearer(chunk.CornersOf(triangle), origin, dir, MIN_DETERMINANT, best);
    }
    return best.distance;
}

GroundHit FloorIndex::Drop(const Vec3& point, double minDeterminant) const
{
    GroundHit best;
    if (m_candidates.empty())
        return best;

    const int cell = Row(point.y) * m_side + Column(point.x);
    for (u32 entry = m_cellStart[cell]; entry < m_cellStart[cell + 1]; ++entry)
    {
        const Candidate& candidate = m_candidates[m_cellEntries[entry]];
        if (!candidate.square.Covers(point))
            continue;
        const TerrainChunk& chunk = m_chunks[candidate.chunk];
        if (HitIfNearer(chunk.CornersOf(chunk.triangles[candidate.triangle]), point, DOWN, minDeterminant, best))
        {
            best.chunk = candidate.chunk;
            best.triangle = candidate.triangle;
        }
    }
    return best;
}

FloorIndex::Area FloorIndex::Area::Around(const BoundingSphere& sphere)
{
    const Vec2 centre{sphere.m_vCentre.x, sphere.m_vCentre.y};
    const Vec2 reach{sphere.m_fRadius, sphere.m_fRadius};
    return {centre - reach, centre + reach};
}

FloorIndex::Area FloorIndex::Area::Within(const Area& other) const
{
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

FloorIndex::Area FloorIndex::Area::With(const Area& other) const
{
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

void FloorIndex::CollectCandidates()
{
    for (size_t c = 0; c < m_chunks.size(); ++c)
    {
        const TerrainChunk& chunk = m_chunks[c];
        const Area chunkSquare = Area::Around(chunk.bounds);
        for (size_t t = 0; chunkSquare.IsValid() && t < chunk.triangles.size(); ++t)
            if (const Area square = Area::Around(chunk.triangles[t].bounds).Within(chunkSquare); square.IsValid())
                m_candidates.push_back({square, static_cast<u16>(c), static_cast<u16>(t)});
    }
}

void FloorIndex::ChooseGrid()
{
    m_extent = m_candidates.front().square;
    for (const Candidate& candidate : m_candidates)
        m_extent = m_extent.With(candidate.square);

    // About four triangles to a cell.
    SetSide(1 + Truncate(std::sqrt(static_cast<float>(m_candidates.size()))) / 2);
    while (CountEntries() > m_candidates.size() * MAX_CELLS_PER_TRIANGLE)
        SetSide(m_side / 2);
}

void FloorIndex::SetSide(int cells)
{
    const Vec2 size = m_extent.max - m_extent.min;
    m_side = cells;
    m_cellsPerUnit = Vec2{1 / std::max(1.0f, size.x), 1 / std::max(1.0f, size.y)} * static_cast<float>(cells);
}

size_t FloorIndex::CountEntries() const
{
    size_t entries = 0;
    for (const Candidate& candidate : m_candidates)
    {
        const Rect cells = CellsUnder(candidate.square);
        entries += static_cast<size_t>(cells.right - cells.left + 1) * (cells.bottom - cells.top + 1);
    }
    return entries;
}

// A counting sort: the counts become the cells' ends, and filling backwards leaves their starts.
void FloorIndex::FillCells()
{
    const auto forEachCell = [this](const Candidate& candidate, auto visit)
    {
        const Rect cells = CellsUnder(candidate.square);
        for (int row = cells.top; row <= cells.bottom; ++row)
            for (int column = cells.left; column <= cells.right; ++column)
                visit(m_cellStart[row * m_side + column]);
    };

    m_cellStart.assign(m_side * m_side + 1, 0);
    for (const Candidate& candidate : m_candidates)
        forEachCell(candidate, [](u32& count) { ++count; });
    std::partial_sum(m_cellStart.begin(), m_cellStart.end(), m_cellStart.begin());

    m_cellEntries.resize(m_cellStart.back());
    for (auto index = static_cast<u32>(m_candidates.size()); index-- > 0;)
        forEachCell(m_candidates[index], [&](u32& end) { m_cellEntries[--end] = index; });
}

Rect FloorIndex::CellsUnder(const Area& area) const
{
    return {Column(area.min.x), Row(area.min.y), Column(area.max.x), Row(area.max.y)};
}

// These two never decrease, so a point of an area lies in one of the cells under it however they round.
int FloorIndex::Column(float x) const
{
    return std::clamp(Truncate((x - m_extent.min.x) * m_cellsPerUnit.x), 0, m_side - 1);
}

int FloorIndex::Row(float y) const
{
    return std::clamp(Truncate((y - m_extent.min.y) * m_cellsPerUnit.y), 0, m_side - 1);
}
