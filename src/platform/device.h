// The drawing device: a fixed-function pipeline over an 800 x 600 target that survives Present.
#pragma once

#include "platform/device_caps.h"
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

constexpr int BytesPerPixel(PixelFormat format)
{
    return format == PixelFormat::A8R8G8B8 || format == PixelFormat::X8R8G8B8 ? 4 : 2;
}

class Device;

class Texture;

// Told of every screen quad as it is drawn, in drawing order, with the texture of stage 0, for a test that checks what
// is drawn where. Null in the program, where a quad costs one test of it.
inline void (*g_pScreenQuadWatcher)(const SpriteQuad& quad, const Texture* texture) = nullptr;

// May be destroyed at any time before its device; a stage that holds it is left with none.
class Texture
{
public:
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Levels() const { return m_levels; }

    // Replaces one mip level with tightly packed rows in the texture's format, top row first. Too few pixels, or a
    // level that the texture lacks, change nothing.
    void Upload(int level, std::span<const u8> pixels);

private:
    friend class Device;
    Texture(Device& device, int width, int height, PixelFormat format, int levels);

    Device& m_device;
    u32 m_name = 0;
    int m_width;
    int m_height;
    PixelFormat m_format;
    int m_levels;
};

// Indexed triangles in static buffers. To be destroyed before its device.
class Mesh
{
public:
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

private:
    friend class Device;
    Mesh() = default;

    struct Buffers;
    std::unique_ptr<Buffers> m_buffers;
};

// Totals since the device was created.
struct DrawStatistics
{
    int draws = 0;
    int quads = 0;
    int textureUploads = 0;
    int presents = 0;
};

class Device
{
public:
    // Draws into the main window, which must exist and outlive it. Null on failure.
    static std::unique_ptr<Device> Create(DeviceType type);
    ~Device();

    // Callers change this freely; it takes effect at the next draw.
    RenderState state;

    const DeviceCaps& Caps() const;

    // Null on failure. Levels are held between 1 and the full chain; each is undefined until it is uploaded.
    std::unique_ptr<Texture> CreateTexture(int width, int height, PixelFormat format, int levels = 1);

    // Null when an index is not below the number of vertices.
    std::unique_ptr<Mesh> CreateMesh(std::span<const TerrainVertex> vertices, std::span<const u16> indices);

    // Setting what is already set costs nothing.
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

    // Quads with the same state go out as one draw wherever that leaves the picture the same.
    void DrawQuad(const SpriteQuad& quad);
    void DrawQuad(const ScreenQuad& quad);

    // Every index must be below the number of vertices.
    void DrawTriangles(std::span<const SpriteVertex> vertices, std::span<const u16> indices);
    void DrawMesh(const Mesh& mesh);

    void Present();

    // Whether Present waits for the display's retrace, as it does on a new device.
    void SetVerticalSync(bool wait);

    // Returns when the rasteriser has finished everything drawn so far.
    void Finish();

    // Copies the whole target, top row first, as 0xFFRRGGBB.
    void ReadTarget(std::span<u32> pixels);

    // Copies the whole target into the top-left corner of a texture that is at least as large.
    void CopyTargetTo(Texture& texture);

    const DrawStatistics& Statistics();

private:
    friend class Texture;
    struct Backend;
    explicit Device(std::unique_ptr<Backend> backend);

    std::unique_ptr<Backend> m_backend;
};
