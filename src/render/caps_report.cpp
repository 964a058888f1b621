/*
 * Turns a device's capabilities into a text report. Constant tables pair each capability with a
 * name and an explanation, SECTIONS sets those tables in order under headings, and AddSection
 * prints the entries that the device has. AddLimits then adds the numeric limits, some taken from
 * the caps and some fixed. Everything is appended to one UTF-8 string, which CapsReportFile
 * converts to Big5 in a single step at the end.
 */
#include "render/caps_report.h"

#include "common/format.h"

#include <span>

// Capabilities go by their customary names in the report. Those that no device of ours can have are
// never listed, so they have no entry here.
namespace
{

using enum Capability;

// The name is only the tail of the printed one, as the section's prefix goes before it: ONE
// becomes D3DPRESENT_INTERVAL_ONE in one section and D3DPBLENDCAPS_ONE in another. Entries print
// in the order of their table.
struct Entry
{
    Capability capability;
    std::string_view name;
    std::string_view explanation;
};

// The views point at string literals and at the constant tables here, which last as long as the
// program. A section given just a heading has an empty prefix and no entries.
struct Section
{
    std::string_view heading;
    std::string_view prefix;
    std::span<const Entry> entries;
};

constexpr Entry INTERVALS[] = {
    {PresentImmediately, "IMMEDIATE", "Can show a frame at once."},
    {PresentOnRetrace, "ONE", "Can wait for the next retrace to show a frame."},
};

constexpr Entry DEVICE[] = {
    {DrawsScreenVertices, "DRAWPRIMTLVERTEX", "Draws vertices that are given in screen pixels."},
    {HardwareRasterisation, "HWRASTERIZATION", "Rasterises in hardware."},
    {HardwareTransform, "HWTRANSFORMANDLIGHT", "Transforms and lights in hardware."},
};

constexpr Entry PRIMITIVES[] = {
    {DepthWriteMask, "MASKZ", "Depth writes can be switched off."},
    {CullNone, "CULLNONE", "Can draw both sides of a triangle."},
    {CullClockwise, "CULLCW", "Can leave out clockwise triangles."},
    {CullCounterClockwise, "CULLCCW", "Can leave out counter-clockwise triangles."},
    {ClipsScreenVertices, "CLIPTLVERTS", "Clips vertices that are given in screen pixels."},
};

constexpr Entry RASTER[] = {
    {PerspectiveColour, "COLORPERSPECTIVE", "Interpolates colours in perspective."},
    {RangeFog, "FOGRANGE", "Fog goes by the distance from the eye."},
    {VertexFog, "FOGVERTEX", "Fog is computed at the vertices."},
    {MipLodBias, "MIPMAPLODBIAS", "The driver can bias the choice of mip level."},
    {DepthTest, "ZTEST", "Tests pixels against the depth buffer."},
};

constexpr Entry DEPTH_COMPARISONS[] = {{DepthLessEqual, "LESSEQUAL", "Passes pixels that are nearer or as near."}};

// The source and the target section share this table, so a blend capability shows up in both or in
// neither. For SRCALPHASAT, a source alpha of 0.8 and a target alpha of 0.5 give 0.5, the smaller
// of 0.8 and 1 - 0.5.
constexpr Entry BLENDS[] = {
    {BlendInvSrcAlpha, "INVSRCALPHA", "The factor is one less the source's alpha."},
    {BlendOne, "ONE", "The factor is one."},
    {BlendSrcAlpha, "SRCALPHA", "The factor is the source's alpha."},
    {BlendSrcAlphaSat, "SRCALPHASAT", "The factor is the source's alpha, at most one less the target's."},
    {BlendZero, "ZERO", "The factor is zero."},
};

constexpr Entry SHADING[] = {
    {GouraudAlpha, "ALPHAGOURAUDBLEND", "Interpolates alpha across a triangle."},
    {GouraudColour, "COLORGOURAUDRGB", "Interpolates colour across a triangle."},
    {GouraudFog, "FOGGOURAUD", "Interpolates fog across a triangle."},
};

constexpr Entry TEXTURES[] = {
    {TextureAlpha, "ALPHA", "Texels may have alpha."},
    {Mipmaps, "MIPMAP", "Textures may have mip levels."},
    {PerspectiveTextures, "PERSPECTIVE", "Maps textures in perspective."},
};

// PointFilter and LinearFilter each answer for magnifying and for shrinking, so their MAGF and
// MINF lines appear or stay away together.
constexpr Entry FILTERS[] = {
    {PointFilter, "MAGFPOINT", "Magnifies with the nearest texel."},
    {LinearFilter, "MAGFLINEAR", "Magnifies by blending four texels."},
    {PointFilter, "MINFPOINT", "Shrinks with the nearest texel."},
    {LinearFilter, "MINFLINEAR", "Shrinks by blending four texels."},
    {LinearMipFilter, "MIPFLINEAR", "Blends between two mip levels."},
};

constexpr Entry ADDRESSING[] = {
    {AddressClamp, "CLAMP", "Can hold coordinates at the texture's edge."},
    {AddressWrap, "WRAP", "Can repeat a texture."},
};

constexpr Entry VERTEX_FORMATS[] = {
    {TextureCoordinateSets, "TEXCOORDCOUNTMASK", "Vertices may have several sets of texture coordinates."},
};

// StageSelect stands behind both SELECTARG lines, so they too come as a pair.
constexpr Entry STAGE_OPERATIONS[] = {
    {StageDisable, "DISABLE", "A stage can be switched off."},
    {StageModulate, "MODULATE", "A stage can multiply its texture and its input."},
    {StageSelect, "SELECTARG1", "A stage can pass on its texture."},
    {StageSelect, "SELECTARG2", "A stage can pass on its input."},
};

constexpr Entry VERTEX_PROCESSING[] = {
    {DirectionalLights, "DIRECTIONALLIGHTS", "Has directional lights."},
    {VertexColourMaterial, "MATERIALSOURCE7", "The vertex colour can stand in for the material's."},
};

// The order here is the order of the report. Caps, CursorCaps and LineCaps have no table, so they
// come out as a heading and an empty line.
constexpr Section SECTIONS[] = {
    {"Caps"},
    {"PresentationIntervals", "D3DPRESENT_INTERVAL_", INTERVALS},
    {"CursorCaps"},
    {"DevCaps", "D3DDEVCAPS_", DEVICE},
    {"PrimitiveMiscCaps", "D3DPMISCCAPS_", PRIMITIVES},
    {"RasterCaps", "D3DPRASTERCAPS_", RASTER},
    {"ZCmpCaps", "D3DPCMPCAPS_", DEPTH_COMPARISONS},
    {"SrcBlendCaps", "D3DPBLENDCAPS_", BLENDS},
    {"DestBlendCaps", "D3DPBLENDCAPS_", BLENDS},
    {"ShadeCaps", "D3DPSHADECAPS_", SHADING},
    {"TextureCaps", "D3DPTEXTURECAPS_", TEXTURES},
    {"TextureFilterCaps", "D3DPTFILTERCAPS_", FILTERS},
    {"TextureAddressCaps", "D3DPTADDRESSCAPS_", ADDRESSING},
    {"LineCaps"},
    {"FVFCaps", "D3DFVFCAPS_", VERTEX_FORMATS},
    {"TextureOpCaps", "D3DTEXOPCAPS_", STAGE_OPERATIONS},
    {"VertexProcessingCaps", "D3DVTXPCAPS_", VERTEX_PROCESSING},
};

// Without a second argument it adds an empty line. The line end is added here, so the texts passed
// in carry none.
void AddLine(std::string& report, std::string_view line = "")
{
    report.append(line).append("\r\n");
}

// A capability that the device lacks leaves no trace, while the heading and the closing empty line
// appear even when nothing matched.
void AddSection(std::string& report, const Section& section, const DeviceCaps& caps)
{
    AddLine(report, Format("%s 方面:", section.heading));
    for (const Entry& entry : section.entries)
    {
        if (caps.Has(entry.capability))
        {
            AddLine(report, Format("  %s%s", section.prefix, entry.name));
            AddLine(report, Format("    %s", entry.explanation));
        }
    }
    AddLine(report);
}

void AddLimits(std::string& report, const DeviceCaps& caps)
{
    // Names are padded to 35 columns so that the values line up: MaxTextureWidth has 15 characters
    // and gets 20 spaces.
    const auto whole = [&](std::string_view name, int value) { AddLine(report, Format("%-35s%d", name, value)); };
    const auto fraction = [&](std::string_view name, double value) { AddLine(report, Format("%-35s%f", name, value)); };
    const auto noVersion = [&](std::string_view name) { AddLine(report, Format("%-35s0.0", name)); };

    whole("MaxTextureWidth", caps.maxTextureSize);
    whole("MaxTextureHeight", caps.maxTextureSize);
    whole("MaxVolumeExtent", 0);
    whole("MaxTextureRepeat", caps.maxTextureSize);
    // The longest strip is one texel high, so its ratio equals the size limit: 4096 by 1 gives
    // 4096.
    whole("MaxTextureAspectRatio", caps.maxTextureSize);
    whole("MaxAnisotropy", 1);
    // These zeros are fixed and do not depend on the caps.
    for (const char* name :
         {"MaxVertexW", "GuardBandLeft", "GuardBandTop", "GuardBandRight", "GuardBandBottom", "ExtentsAdjust"})
        fraction(name, 0);
    whole("MaxTextureBlendStages", caps.maxTextureBlendStages);
    whole("MaxSimultaneousTextures", caps.maxTextureBlendStages);
    whole("MaxActiveLights", caps.maxActiveLights);
    for (const char* name : {"MaxUserClipPlanes", "MaxVertexBlendMatrices", "MaxVertexBlendMatrixIndex"})
        whole(name, 0);
    fraction("MaxPointSize", 0);
    whole("MaxPrimitiveCount", caps.maxPrimitiveCount);
    whole("MaxVertexIndex", caps.maxVertexIndex);
    whole("MaxStreams", 1);
    whole("MaxStreamStride", caps.maxVertexStride);
    noVersion("VertexShaderVersion");
    whole("MaxVertexShaderConst", 0);
    noVersion("PixelShaderVersion");
}

} // namespace

std::string CapsReportFile(const DeviceCaps& caps)
{
    std::string report;
    AddLine(report, "DirectX 8 Device 資訊回傳報告:");
    AddLine(report);
    // Every type but Hardware is reported as SW.
    AddLine(report, caps.type == DeviceType::Hardware ? "繪圖裝置  D3DDEVTYPE_HAL" : "繪圖裝置  D3DDEVTYPE_SW");
    AddLine(report);
    for (const Section& section : SECTIONS)
        AddSection(report, section, caps);
    AddLine(report, "其它資訊:");
    AddLine(report);
    AddLimits(report, caps);
    // The conversion takes the whole report as UTF-8, so it has to follow the last added line, and
    // no text already in Big5 may be appended before it.
    return Utf8ToBig5(report);
}
