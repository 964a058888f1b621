/*
 * Builds and applies row-vector transforms with GLM doing most of the matrix work. Each matrix is
 * reinterpreted bit for bit on its way in and out, so callers chain transforms from left to right
 * while GLM multiplies from right to left. Zero-length vectors and singular matrices get a fixed
 * result in place of a division by zero.
 */
#include "platform/maths.h"

#include "platform/types.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <bit>

// GLM's columns lie in memory where our rows do, so only the order of a product differs.
namespace
{

glm::vec3 ToGlm(const Vec3& v)
{
    return {v.x, v.y, v.z};
}

glm::mat4 ToGlm(const Mat4& matrix)
{
    return std::bit_cast<glm::mat4>(matrix);
}

Mat4 FromGlm(const glm::mat4& matrix)
{
    return std::bit_cast<Mat4>(matrix);
}

Mat4 Rotation(float radians, const glm::vec3& axis)
{
    return FromGlm(glm::rotate(glm::mat4(1), radians, axis));
}

} // namespace

Vec3 Normalize(const Vec3& v)
{
    const float length = Length(v);
    return length > 0 ? Vec3{v.x / length, v.y / length, v.z / length} : Vec3{};
}

Vec3 Hermite(const Vec3& start, const Vec3& startTangent, const Vec3& end, const Vec3& endTangent, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The weights at t = 0.5 are 0.5, 0.125, 0.5 and -0.125; at 0 and 1 only the start or the end
    // counts.
    return start * (2 * t3 - 3 * t2 + 1) + startTangent * (t3 - 2 * t2 + t) + end * (3 * t2 - 2 * t3) +
           endTangent * (t3 - t2);
}

Mat4 operator*(const Mat4& first, const Mat4& second)
{
    return FromGlm(ToGlm(second) * ToGlm(first));
}

Mat4 Translation(const Vec3& offset)
{
    return FromGlm(glm::translate(glm::mat4(1), ToGlm(offset)));
}

Mat4 Scaling(const Vec3& factors)
{
    return FromGlm(glm::scale(glm::mat4(1), ToGlm(factors)));
}

Mat4 RotationX(float radians)
{
    return Rotation(radians, {1, 0, 0});
}

Mat4 RotationY(float radians)
{
    return Rotation(radians, {0, 1, 0});
}

Mat4 RotationZ(float radians)
{
    return Rotation(radians, {0, 0, 1});
}

// Not GLM's, which divides by zero when the eye stands on its target or looks along the up vector.
Mat4 LookAtRH(const Vec3& eye, const Vec3& target, const Vec3& up)
{
    // Points from the target to the eye, since a right-handed view looks along negative z.
    const Vec3 back = Normalize(eye - target);
    const Vec3 right = Normalize(Cross(up, back));
    // Needs no normalizing: back and right are perpendicular and each of length one or zero.
    const Vec3 top = Cross(back, right);
    return {{{{right.x, top.x, back.x, 0},
              {right.y, top.y, back.y, 0},
              {right.z, top.z, back.z, 0},
              {-Dot(right, eye), -Dot(top, eye), -Dot(back, eye), 1}}}};
}

Mat4 PerspectiveFovRH(float fovY, float aspect, float nearPlane, float farPlane)
{
    return FromGlm(glm::perspectiveRH_ZO(fovY, aspect, nearPlane, farPlane));
}

Mat4 Inverse(const Mat4& matrix)
{
    const glm::mat4 source = ToGlm(matrix);
    // Also turns away infinite, NaN and subnormal determinants: a uniform scale of 1e-13 has about
    // 1e-39 and gives the identity.
    return std::isnormal(glm::determinant(source)) ? FromGlm(glm::inverse(source)) : Mat4{};
}

Vec3 TransformCoord(const Vec3& point, const Mat4& matrix)
{
    const glm::vec4 p = ToGlm(matrix) * glm::vec4(ToGlm(point), 1);
    return p.w == 1 || p.w == 0 ? Vec3{p.x, p.y, p.z} : Vec3{p.x / p.w, p.y / p.w, p.z / p.w};
}

Vec3 Project(const Vec3& point, const Mat4& worldViewProjection)
{
    const Vec3 clip = TransformCoord(point, worldViewProjection);
    // Clip y points up and picture y down, hence the minus: clip (-1, 1) lands on pixel (0, 0).
    return {(1 + clip.x) * PICTURE_WIDTH / 2, (1 - clip.y) * PICTURE_HEIGHT / 2, clip.z};
}

Plane Normalize(const Plane& plane)
{
    const float length = Length({plane.a, plane.b, plane.c});
    // Dividing d as well keeps the plane in place: {0, 0, 2, -6} becomes {0, 0, 1, -3}, still at z
    // = 3.
    return length > 0 ? Plane{plane.a / length, plane.b / length, plane.c / length, plane.d / length} : Plane{};
}
