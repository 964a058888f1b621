// Vectors, matrices and planes in row-vector order: p x A x B applies A first. The world is Z-up and right-handed.
#pragma once

#include <array>
#include <cmath>

struct Vec2
{
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
};

struct Vec3
{
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator+(const Vec3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(const Vec3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3& operator+=(const Vec3& v) { return *this = *this + v; }
    constexpr Vec3& operator-=(const Vec3& v) { return *this = *this - v; }
};

constexpr float Dot(const Vec3& a, const Vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Length(const Vec3& v)
{
    return std::sqrt(Dot(v, v));
}

// The zero vector stays zero.
Vec3 Normalize(const Vec3& v);

Vec3 Hermite(const Vec3& start, const Vec3& startTangent, const Vec3& end, const Vec3& endTangent, float t);

// m[row][column]; the identity unless set.
struct Mat4
{
    std::array<std::array<float, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    bool operator==(const Mat4&) const = default;
    constexpr Vec3 Row(int row) const { return {m[row][0], m[row][1], m[row][2]}; }
};

Mat4 operator*(const Mat4& first, const Mat4& second);
Mat4 Translation(const Vec3& offset);
Mat4 Scaling(const Vec3& factors);
Mat4 RotationX(float radians);
Mat4 RotationY(float radians);
Mat4 RotationZ(float radians);
Mat4 LookAtRH(const Vec3& eye, const Vec3& target, const Vec3& up);

// Clip depth runs from 0 at the near plane to w at the far plane.
Mat4 PerspectiveFovRH(float fovY, float aspect, float nearPlane, float farPlane);

// The identity for a matrix that has no inverse.
Mat4 Inverse(const Mat4& matrix);

// The point times the matrix, divided by w; a w of 0 is not divided by.
Vec3 TransformCoord(const Vec3& point, const Mat4& matrix);

// Picture pixels and depth of a point. One behind the eye is not rejected.
Vec3 Project(const Vec3& point, const Mat4& worldViewProjection);

struct Plane
{
    float a = 0;
    float b = 0;
    float c = 0;
    float d = 0;

    constexpr float DistanceTo(const Vec3& p) const { return a * p.x + b * p.y + c * p.z + d; }
};

// All zero for a zero normal.
Plane Normalize(const Plane& plane);

// Truncates toward zero. Unlike a cast it is defined for every value: huge ones saturate far from overflow, NaN is 0.
constexpr int Truncate(float value)
{
    constexpr int LIMIT = 1 << 29;
    if (value > -LIMIT && value < LIMIT)
        return static_cast<int>(value);
    return value > 0 ? LIMIT : value < 0 ? -LIMIT : 0;
}
