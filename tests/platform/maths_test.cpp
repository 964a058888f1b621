/*
 * Checks the vector, matrix and plane functions and the computing of mesh normals against fixed
 * values. Both tests compare through one helper that takes three components at a time.
 */
#include "platform/vertices.h"

#include <gtest/gtest.h>

namespace
{

// The tolerance grows with the expected length but never falls below 1e-4, so large coordinates
// are not held to an absolute error.
void ExpectNear(const Vec3& actual, const Vec3& expected)
{
    EXPECT_LE(Length(actual - expected), 1e-4f * std::max(1.0f, Length(expected)))
        << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Maths, GivesTheMeasuredValues)
{
    const Mat4 projection = PerspectiveFovRH(0.5f, 4.0f / 3, 0.1f, 250);
    const Mat4 view = LookAtRH({10, -20, 30}, {12, 5, 1}, {0, 0, 1});
    const Vec3 p{1, 2, 3};
    // The normal {1, 2, 2} has length 3, and d is divided by it as well: 6 / 3 = 2.
    const Plane plane = Normalize(Plane{1, 2, 2, 6});
    const std::pair<Vec3, Vec3> cases[] = {
        {view.Row(0), {0.996815f, 0.0603176f, -0.0521641f}},
        {view.Row(1), {-0.0797452f, 0.75397f, -0.652051f}},
        {view.Row(2), {0, 0.654134f, 0.756379f}},
        {view.Row(3), {-11.5631f, -5.1478f, -35.2107f}},
        {TransformCoord(p, RotationX(0.5f)), {1, 0.316888f, 3.5916f}},
        {TransformCoord(p, RotationY(0.5f)), {2.31586f, 2, 2.15332f}},
        {TransformCoord(p, RotationZ(0.5f)), {-0.0812685f, 2.23459f, 3}},
        {TransformCoord(p, RotationY(0.5f) * RotationZ(1) * Translation({10, 20, 30})), {9.56832f, 23.0293f, 32.1533f}},
        {TransformCoord({1, 2, -10}, projection), {0.293724f, 0.783264f, 0.990396f}},
        {Project({14, 6, 2}, view * projection), {458.648f, 253.154f, 0.997791f}},
        {Project({9, -40, 50}, view * projection), {375.1f, 214.361f, 1.00394f}},
        {Normalize(Vec3{}), {}},
        {Hermite(p, {4, 0, 0}, {5, 6, -1}, {0, 8, 2}, 0.25f), {2.1875f, 2.25f, 2.28125f}},
        {{plane.a, plane.b, plane.d}, {0.333333f, 0.666667f, 2}},
    };
    for (const auto& [actual, expected] : cases)
        ExpectNear(actual, expected);
}

TEST(Maths, NormalsAreWeightedByTheCornersAngles)
{
    TerrainVertex vertices[] = {{{0, 0, 0}}, {{4, 0, 0}}, {{0, 1, 0}}, {{0, 1, 1}}, {{9, 9, 9}, {1, 1, 1}}};
    const u16 indices[] = {0, 1, 2, 0, 2, 3, 1, 1, 2};
    ComputeNormals(vertices, indices);

    // Vertex 0 has an angle of 90° in the triangle facing z and 45° in the one facing x, which
    // gives {1, 0, 2} / sqrt(5). The triangle 1, 1, 2 has no area and adds nothing. Vertex 4 is in
    // no triangle, so its old normal becomes zero.
    const Vec3 expected[] = {{0.447214f, 0, 0.894427f}, {0, 0, 1}, {0.764182f, 0, 0.645001f}, {1, 0, 0}, {}};
    for (size_t i = 0; i < std::size(expected); ++i)
        ExpectNear(vertices[i].normal, expected[i]);
}

} // namespace
