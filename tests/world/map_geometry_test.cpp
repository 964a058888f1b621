/*
 * Builds map geometry files in memory with the sample writers, parses them with ParseMapGeometry
 * and queries the resulting floor through a FloorIndex. Distances from the index are compared with
 * ReferenceDistance, a plain loop over the floor's triangles. The other tests overwrite fields at
 * known offsets, or cut a file short, to see what the parser refuses, skips or tolerates. Some of
 * them also read the error log, which the fixture resets for each test, so the lines counted
 * belong to that test alone.
 */
#include "common/error_log.h"
#include "common/message_text.h"
#include "sample/art/canvas.h"
#include "sample/writers/map.h"
#include "support/game_folder.h"
#include "world/zone/floor_index.h"

#include <gtest/gtest.h>

namespace
{

using Lines = std::vector<std::string>;

// Offsets in a file without texture names.
constexpr size_t FIRST_CHUNK = 40;
// A chunk header of 72 bytes and four vertices of 40 bytes come before the triangles, so this is
// 40 + 72 + 160 = 272.
constexpr size_t FIRST_TRIANGLE_OF_A_SQUARE = FIRST_CHUNK + 72 + 4 * 40;

sample::MapChunk Square(float z)
{
    sample::MapChunk chunk;
    chunk.AddSheet(1, 1, [=](int x, int y) { return sample::MapVertex{10.0f * x, 10.0f * y, z}; });
    return chunk;
}

// Far from the origin and off any round grid, so that floats round on every edge.
sample::MapChunk BumpyStrip(int firstRow, float lift)
{
    const auto vertexAt = [=](int column, int row)
    {
        // Positions depend on the absolute row, so strips that start at rows 0 and 4 with the same
        // lift compute identical vertices where they meet and leave no gap.
        row += firstRow;
        // The step of 40 columns is wider than the 16-column sheet, so the x, y and z noise come
        // from separate columns.
        const auto noise = [&](int kind) { return static_cast<float>(sample::Noise(column + 40 * kind, row)); };
        return sample::MapVertex{400 + 3.1f * column + noise(0), 300 + 2.7f * row + noise(1), lift + 3 * noise(2)};
    };
    sample::MapChunk chunk;
    chunk.AddSheet(16, 4, vertexAt);
    return chunk;
}

// Meets the plane of every triangle, then asks on which side of its edges the point lies.
double ReferenceDistance(const MapGeometryFile& map, const Vec3& origin, const Vec3& dir)
{
    double best = NO_GROUND;
    for (const TerrainChunk& chunk : map.floor)
    {
        for (const MapTriangle& triangle : chunk.triangles)
        {
            const auto [a, b, c] = chunk.CornersOf(triangle);
            const Vec3 normal = Cross(b - a, c - a);
            // Skips triangles that face down and rays that run parallel to the plane or come from
            // behind; the second test also keeps the division below from dividing by zero.
            if (normal.z <= 0 || Dot(normal, dir) >= 0)
                continue;
            // The result counts multiples of dir, not units of length. From z = 10 with dir (0, 0,
            // -1), a level triangle at z = 2 gives t = 8.
            const double t = double{Dot(normal, a - origin)} / Dot(normal, dir);
            // Tests the sides in x and y alone, which is enough because the triangle faces up. The
            // slack of 1e-6 lets a point exactly on an edge count for both neighbours, so rounding
            // opens no crack.
            const auto leftOf = [&](const Vec3& p, const Vec3& q)
            { return (q.x - p.x) * (origin.y - p.y + t * dir.y) >= (q.y - p.y) * (origin.x - p.x + t * dir.x) - 1e-6; };
            if (t >= 0 && leftOf(a, b) && leftOf(b, c) && leftOf(c, a))
                best = std::min(best, t);
        }
    }
    return best;
}

class MapGeometryTest : public testing::Test
{
protected:
    MapGeometryTest()
    {
        // The member folder is constructed before this body runs, so the relative paths are used
        // with the game folder already set up.
        LoadMessageTexts("Data\\Message.txt");
        ResetErrorLog("Error.Log");
    }

    GameFolder folder;
};

TEST_F(MapGeometryTest, GroundQueriesAgreeWithBruteForceOnFacesEdgesAndVertices)
{
    // The last two are a bridge, and a roof that faces down.
    sample::MapFile file{.floor = {BumpyStrip(0, 0), BumpyStrip(4, 0), BumpyStrip(2, 20), BumpyStrip(3, 40)}};
    // Swapping two corners reverses the winding, which turns the normal downwards.
    for (auto& triangle : file.floor.back().triangles)
        std::swap(triangle[0], triangle[1]);
    const MapGeometryFile map = ParseMapGeometry(sample::GeometryFile(file)).value();
    const FloorIndex index(map.floor);

    std::vector<Vec3> points;
    for (const MapTriangle& triangle : map.floor[2].triangles)
    {
        // Takes a corner, the middle of two edges and a point 30% along the third, where
        // neighbouring triangles tie and rounding matters.
        const auto [a, b, c] = map.floor[2].CornersOf(triangle);
        points.insert(points.end(), {a, (a + b) * 0.5f, (b + c) * 0.5f, a + (c - a) * 0.3f});
    }
    sample::Dice dice(1);
    for (int n = 0; n < 500; ++n)
        points.push_back({float(dice.Between(395, 455)), float(dice.Between(295, 328)), 0});

    for (const Vec3& point : points)
    {
        // 500 starts above the strips; 10 lies between the lifts 0 and 20, so the bridge is
        // overhead and must be ignored.
        for (const float height : {500.0f, 10.0f})
        {
            const Vec3 from{point.x, point.y, height};
            const double expected = ReferenceDistance(map, from, {0, 0, -1});
            ASSERT_NEAR(index.DropDistance(from), expected, 0.001) << from.x << ", " << from.y;
            ASSERT_NEAR(index.RayDistance(from, {0, 0, -1}), expected, 0.001) << from.x << ", " << from.y;

            const GroundHit hit = index.FindHit(from);
            ASSERT_NEAR(hit.distance, expected, 0.001);
            const auto [a, b, c] = map.floor[hit.chunk].CornersOf(map.floor[hit.chunk].triangles[hit.triangle]);
            // On a miss the foot is corner a, so the check below passes only if u and v are about
            // 0. The chunk and triangle of a miss must still be valid indices.
            const Vec3 foot = hit.Found() ? from - Vec3{0, 0, hit.distance} : a;
            ASSERT_LT(Length(a + (b - a) * hit.u + (c - a) * hit.v - foot), 0.001);
        }
        const Vec3 slant{0.25f, 0.5f, -1};
        // The eye sits 64 steps back along the slant, so the ray passes the point at t = 64. The
        // small offset keeps it off exact corners and edges.
        const Vec3 eye = point + Vec3{0.013f, 0.007f, 0} - slant * 64;
        ASSERT_NEAR(index.RayDistance(eye, slant), ReferenceDistance(map, eye, slant), 0.01);
    }
}

TEST_F(MapGeometryTest, WildBoundsAndPointsDoNotHideTheRestOfTheFloor)
{
    for (const float wild : {NAN, INFINITY, -INFINITY, 3e38f, -1.0f})
    {
        for (const size_t field : {0, 12})
        {
            sample::Bytes file = sample::GeometryFile({.floor = {Square(1), BumpyStrip(0, 0)}});
            // One float in the first chunk's header and one in its first triangle go wild
            // together; the second chunk stays intact and must still be found.
            file.F32(FIRST_CHUNK + 52 + field, wild).F32(FIRST_TRIANGLE_OF_A_SQUARE + field, wild);
            const MapGeometryFile map = ParseMapGeometry(file).value();
            const FloorIndex index(map.floor);
            EXPECT_TRUE(index.FindHit({420, 305, 500}).Found()) << wild;
            EXPECT_EQ(index.DropDistance({wild, wild, 500}), NO_GROUND);
        }
    }
}

TEST_F(MapGeometryTest, AMalformedFileIsRefusedWithALogLine)
{
    const sample::Bytes good = sample::GeometryFile({{"grass"}, {Square(0)}, {Square(1)}});
    // Each entry starts from a fresh copy, so good itself stays valid for the last check. The name
    // "grass" moves the first chunk from 40 to 49.
    std::vector<sample::Bytes> files{
        sample::Bytes(good).U32(8, -1),
        sample::Bytes(good).U32(49 + 32, -1),
        sample::Bytes(good).U8(MAX_MAP_FILE_BYTES, 0),
        sample::GeometryFile({.textures = std::vector<std::string>(513)}),
        sample::GeometryFile({.textures = {std::string(256, 'a')}}),
        sample::Bytes(FIRST_CHUNK + 65537 * 72).U32(8, 65537),
    };
    // Covers every truncation, from the empty file to one byte short.
    for (size_t size = 0; size < good.size(); ++size)
        files.push_back(good.Slice(0, size));

    for (const sample::Bytes& file : files)
        EXPECT_FALSE(ParseMapGeometry(file)) << file.size();
    EXPECT_EQ(folder.LoggedLines().size(), files.size());
    EXPECT_TRUE(ParseMapGeometry(good));
}

TEST_F(MapGeometryTest, ARejectedChunkIsSteppedOver)
{
    sample::MapFile file{.floor = {Square(9), Square(8), Square(3), Square(2)}};
    file.floor[1].vertices.resize(50001);
    file.floor[2].vertices.resize(50000);
    sample::Bytes bytes = sample::GeometryFile(file);
    // A square has vertices 0 to 3, so index 4 is just out of range.
    bytes.U32(FIRST_TRIANGLE_OF_A_SQUARE + 20, 4);
    bytes.U16(bytes.size() - 2, 1); // the high half of an index counts for nothing

    const MapGeometryFile map = ParseMapGeometry(bytes).value();
    const FloorIndex index(map.floor);
    // The squares at 9 and 8 give no ground, so the drop from 10 lands on the one at 3. Its number
    // is still 2, because chunks that are passed over keep their place.
    EXPECT_EQ(index.FindHit({8, 8, 10}).chunk, 2u);
    EXPECT_EQ(index.DropDistance({8, 8, 2.5f}), 0.5f);
    EXPECT_EQ(folder.LoggedLines(), Lines{"m_pVertexFloor[ i ].m_iVertexNum Amount Error !"});
}

TEST_F(MapGeometryTest, ATextureNameLosesItsFolderAndExtension)
{
    // The second Big5 byte of this character is 0x5C, the code of a backslash. Splitting byte by
    // byte would take it for a folder separator and lose the name.
    const std::string endsInBackslash = sample::Big5("功");
    const Lines names{"Ground\\grass01.bmp", "..\\..\\up", "\x81/../../up.a.b", "C:x", endsInBackslash + "a.tga", ""};
    EXPECT_EQ(ParseMapGeometry(sample::GeometryFile({.textures = names})).value().textureNames,
              (Lines{"grass01", "up", "up.a", "x", endsInBackslash + "a", ""}));
}

TEST_F(MapGeometryTest, NormalsWeighTrianglesByTheirAngles)
{
    const sample::MapChunk fold{0, false, {{0, 0, 0}, {4, 0, 0}, {0, 1, 0}, {0, 1, 1}}, {{0, 1, 2}, {0, 2, 3}}};
    const MapGeometryFile map = ParseMapGeometry(sample::GeometryFile({.objects = {fold}})).value();
    // Vertex 0 has 90 degrees in the triangle facing +z and 45 in the one facing +x, so the sum
    // points along (1, 0, 2), which normalises to (0.447, 0, 0.894).
    EXPECT_LT(Length(map.objects[0].vertices[0].normal - Vec3{0.447214f, 0, 0.894427f}), 1e-5);
    // Here the angles are about 76 degrees for +z and 90 for +x. Weighting by area would favour +z
    // instead.
    EXPECT_LT(Length(map.objects[0].vertices[2].normal - Vec3{0.764182f, 0, 0.645001f}), 1e-5);
}

} // namespace
