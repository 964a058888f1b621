// What a device can do.
#pragma once

#include "platform/types.h"

#include <initializer_list>

// Describes a device as a kind, a set of yes-or-no capabilities and a few numeric limits. Add and
// Has turn a capability into a bit of one u64 mask, so a default DeviceCaps can do nothing until
// it is filled in.
enum class DeviceType
{
    Hardware, // the system's OpenGL
    Software, // Mesa's software rasteriser
};

// An enumerator's position is its bit number in DeviceCaps::capabilities, so the list can grow to
// 64 entries at most. DepthWriteMask, at position 5, is the mask 32.
enum class Capability
{
    PresentImmediately,
    PresentOnRetrace,
    DrawsScreenVertices,
    HardwareRasterisation,
    HardwareTransform,
    DepthWriteMask,
    CullNone,
    CullClockwise,
    CullCounterClockwise,
    ClipsScreenVertices,
    PerspectiveColour,
    RangeFog,
    VertexFog,
    MipLodBias,
    DepthTest,
    DepthLessEqual,
    AlphaGreaterEqual,
    BlendInvSrcAlpha,
    BlendOne,
    BlendSrcAlpha,
    BlendSrcAlphaSat,
    BlendZero,
    GouraudAlpha,
    GouraudColour,
    GouraudFog,
    TextureAlpha,
    Mipmaps,
    PerspectiveTextures,
    PointFilter,
    LinearFilter,
    LinearMipFilter,
    AddressClamp,
    AddressWrap,
    TextureCoordinateSets,
    StageDisable,
    StageModulate,
    StageSelect,
    DirectionalLights,
    VertexColourMaterial,
};

struct DeviceCaps
{
    DeviceType type = DeviceType::Hardware;
    u64 capabilities = 0;
    int maxTextureSize = 0;
    int maxTextureBlendStages = 0;
    int maxActiveLights = 0;
    int maxPrimitiveCount = 0;
    int maxVertexIndex = 0;
    int maxVertexStride = 0;

    constexpr bool Has(Capability capability) const { return capabilities >> static_cast<int>(capability) & 1; }

    constexpr void Add(std::initializer_list<Capability> list)
    {
        // The one is a u64 because the positions run past 31, too far to shift an int.
        for (const Capability capability : list)
            capabilities |= u64{1} << static_cast<int>(capability);
    }
};
