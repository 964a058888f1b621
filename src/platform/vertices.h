// The three vertex layouts of the device. Vertex colours are packed 0xAARRGGBB.
#pragma once

#include "platform/maths.h"
#include "platform/types.h"

#include <array>
#include <span>

constexpr u32 OPAQUE_WHITE = 0xFFFFFFFF;

// Billboards, figures, particles and water, in world space.
struct SpriteVertex
{
    Vec3 pos;
    Vec3 normal;
    u32 colour = 0;
    Vec2 uv;
};

// 2D images, in picture pixels. They lie at depth 0 and are never lit or fogged.
struct ScreenVertex
{
    Vec2 pos;
    u32 colour = OPAQUE_WHITE;
    Vec2 uv;
};

struct TerrainVertex
{
    Vec3 pos;
    Vec3 normal;
    Vec2 uv;
    Vec2 lightMapUv;
};

// Gives each vertex the mean of its triangles' normals, weighted by their angles at it; an unused vertex gets zero.
// Every index must be below the number of vertices.
void ComputeNormals(std::span<TerrainVertex> vertices, std::span<const u16> indices);

// The corner order of every quad.
enum Corner
{
    TOP_RIGHT,
    TOP_LEFT,
    BOTTOM_RIGHT,
    BOTTOM_LEFT,
    CORNER_COUNT,
};

using SpriteQuad = std::array<SpriteVertex, CORNER_COUNT>;
using ScreenQuad = std::array<ScreenVertex, CORNER_COUNT>;

struct UvRect
{
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

template <typename Quad>
constexpr void SetQuadUv(Quad& quad, const UvRect& uv)
{
    quad[TOP_RIGHT].uv = {uv.right, uv.top};
    quad[TOP_LEFT].uv = {uv.left, uv.top};
    quad[BOTTOM_RIGHT].uv = {uv.right, uv.bottom};
    quad[BOTTOM_LEFT].uv = {uv.left, uv.bottom};
}

template <typename Quad>
constexpr void SetQuadColour(Quad& quad, u32 colour)
{
    for (auto& vertex : quad)
        vertex.colour = colour;
}

constexpr void SetQuadNormal(SpriteQuad& quad, const Vec3& normal)
{
    for (SpriteVertex& vertex : quad)
        vertex.normal = normal;
}

struct Colour
{
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr bool operator==(const Colour&) const = default;
};

// Each channel is truncated from 0..1 to 0..255 and held to that range, so none spills into the next.
constexpr u32 PackColour(const Colour& colour)
{
    const auto channel = [](float value) -> u32 { return value >= 1 ? 255 : value > 0 ? Truncate(value * 255) : 0; };
    return channel(colour.a) << 24 | channel(colour.r) << 16 | channel(colour.g) << 8 | channel(colour.b);
}

constexpr Colour UnpackColour(u32 colour)
{
    const auto channel = [colour](int shift) { return static_cast<float>(colour >> shift & 0xFF) / 255; };
    return {.r = channel(16), .g = channel(8), .b = channel(0), .a = channel(24)};
}
