// What the fixed-function pipeline does with the next draw. The defaults are those of a new device.
#pragma once

#include "platform/vertices.h"

#include <array>

enum class Blend : u8
{
    Zero,
    One,
    SrcAlpha,
    InvSrcAlpha,
    SrcAlphaSat,
};

// The winding that is removed, as seen on screen.
enum class Cull : u8
{
    None,
    Clockwise,
    CounterClockwise,
};

enum class Filter : u8
{
    Point,
    Linear,
    Anisotropic,
};

enum class Address : u8
{
    Wrap,
    Clamp,
};

// What a texture stage passes on. Its input is the diffuse colour at stage 0 and stage 0's result at stage 1.
// A stage with no texture passes its input on.
enum class StageOp : u8
{
    Disable,
    Texture,
    Input,
    Modulate,
};

struct TextureStage
{
    StageOp colourOp = StageOp::Disable;
    StageOp alphaOp = StageOp::Disable;
    Filter minFilter = Filter::Point;
    Filter magFilter = Filter::Point;
    bool mipmaps = false; // blend between mip levels; off reads level 0 alone
    Address address = Address::Wrap;

    constexpr bool operator==(const TextureStage&) const = default;

    constexpr void Combine(StageOp colour, StageOp alpha)
    {
        colourOp = colour;
        alphaOp = alpha;
    }

    constexpr void UsePointFilter() { minFilter = magFilter = Filter::Point; }

    constexpr void UseSmoothFilter()
    {
        minFilter = Filter::Linear;
        magFilter = Filter::Anisotropic;
    }
};

// Stage n reads the vertex's n-th texture coordinates.
constexpr int TEXTURE_STAGE_COUNT = 2;

struct RenderState
{
    bool alphaBlend = false;
    Blend srcBlend = Blend::One;
    Blend destBlend = Blend::Zero;
    bool alphaTest = false; // passes alphas of at least alphaReference
    u8 alphaReference = 0;
    bool depthTest = true; // off also stops depth writes
    bool depthWrite = true;
    Cull cull = Cull::CounterClockwise;
    bool lighting = true;
    bool colourVertex = true; // when lit, the vertex colour stands in for the material's diffuse
    bool fog = false;
    u32 ambient = 0; // 0xAARRGGBB
    std::array<TextureStage, TEXTURE_STAGE_COUNT> stage{{{StageOp::Modulate, StageOp::Texture}, {}}};

    constexpr bool operator==(const RenderState&) const = default;

    constexpr void SetBlend(Blend source, Blend destination)
    {
        srcBlend = source;
        destBlend = destination;
    }
};

// Directional; the direction is in world space.
struct Light
{
    Colour diffuse;
    Colour ambient;
    Vec3 direction;

    constexpr bool operator==(const Light&) const = default;
};

struct Material
{
    Colour diffuse;
    Colour ambient;
    Colour emissive;

    constexpr bool operator==(const Material&) const = default;
};

// Linear in the vertices' distance from the eye.
struct Fog
{
    u32 colour = 0; // 0xAARRGGBB
    float start = 0;
    float end = 1;

    constexpr bool operator==(const Fog&) const = default;
};
