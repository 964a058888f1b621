// The drawing device: a fixed-function pipeline over an 800 x 600 target that survives Present.
#pragma once

#include "platform/render_state.h"

#include <memory>
#include <span>

// The numbers are those that callers and the capability report know the formats by.
enum class PixelFormat
{
    Unknown = 0,
    A8R8G8B8 = 21,
    X8R8G8B8 = 22,
    R5G6B5 = 23,
    X1R5G5B5 = 24,
    A1R5G5B5 = 25,
    A4R4G4B4 = 26,
};

// May be destroyed at any time before its device; a stage that holds it is left with none.
class Texture
{
public:
    ~Texture();

    int Width() const;
    int Height() const;

    // Replaces one mip level with tightly packed rows in the texture's format, top row first.
    void Upload(int level, std::span<const u8> pixels);
};

// Indexed triangles in static buffers.
class Mesh
{
public:
    ~Mesh();
};

class Device
{
public:
    // Callers change this freely; it takes effect at the next draw.
    RenderState state;

    // Null on failure.
    std::unique_ptr<Texture> CreateTexture(int width, int height, PixelFormat format, int levels = 1);

    // Every index must be below the number of vertices.
    std::unique_ptr<Mesh> CreateMesh(std::span<const TerrainVertex> vertices, std::span<const u16> indices);

    void SetTexture(int stage, const Texture* texture);
    const Texture* GetTexture(int stage) const;
    void SetWorld(const Mat4& matrix);
    void SetView(const Mat4& matrix);
    void SetProjection(const Mat4& matrix);
    void SetLight(const Light& light);
    void SetMaterial(const Material& material);
    void SetFog(const Fog& fog);

    // Fills the target with the colour and the depth buffer with 1.
    void Clear(u32 colour);

    // Consecutive quads with the same state go out as one draw.
    void DrawQuad(const SpriteQuad& quad);
    void DrawQuad(const ScreenQuad& quad);
    void DrawTriangles(std::span<const SpriteVertex> vertices, std::span<const u16> indices);
    void DrawMesh(const Mesh& mesh);

    void Present();

    // Copies the whole target, top row first, as 0xFFRRGGBB.
    void ReadTarget(std::span<u32> pixels);
};
