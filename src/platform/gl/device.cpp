/*
 * Turns drawing calls into queued quads or immediate draws. A quad waits in the backend's queue
 * with a snapshot of the state and its bounds, while meshes and loose triangles first flush that
 * queue and then go straight through the pipeline. Clearing, presenting and reading back flush it
 * too, so that the picture comes out as if each quad had been drawn at once.
 */
#include "platform/gl/backend.h"

#include <SDL.h>

#include <algorithm>

struct Mesh::Buffers : Geometry
{
};

// Stands where Buffers is complete, since destroying a mesh destroys its buffers.
Mesh::~Mesh() = default;

// Copies the textures' names at the time of the draw, so a later SetTexture does not reach quads
// that wait. A stage without a texture gets 0, which the pipeline takes as no texture.
DrawState Device::Backend::StateFor(VertexKind vertices, const RenderState& render) const
{
    DrawState drawState{.vertices = vertices, .render = render};
    for (int i = 0; i < TEXTURE_STAGE_COUNT; ++i)
        drawState.textures[i] = textures[i] ? textures[i]->m_name : 0;
    return drawState;
}

void Device::Backend::Queue(DrawState drawState, const SpriteQuad& quad, const Rect& bounds)
{
    // Lighting depends on the normal too, so equal colours alone would not allow flat shading.
    const auto isLikeFirst = [&](const SpriteVertex& v)
    { return v.colour == quad[0].colour && v.normal == quad[0].normal; };
    drawState.oneColour = std::ranges::all_of(quad, isLikeFirst);
    if (quads.Full())
        Flush();
    quads.Add(drawState, quad, bounds);
    ++statistics.quads;
}

void Device::Backend::Draw(const DrawState& drawState, const Geometry& geometry)
{
    Flush();
    pipeline.Apply(drawState);
    geometry.Draw();
    ++statistics.draws;
}

void Device::Backend::SetMatrix(Mat4 Scene::*field, const Mat4& matrix)
{
    SetScene(field, matrix);
    const Scene& scene = pipeline.CurrentScene();
    // Kept for the bounds of later world quads, so it must follow each change of the three
    // matrices.
    worldViewProjection = scene.world * scene.view * scene.projection;
}

std::unique_ptr<Device> Device::Create(DeviceType type)
{
    GlContext context = CreateGlContext(type);
    if (!context)
        return nullptr;
    auto backend = std::make_unique<Backend>(std::move(context), type);
    if (!backend->target.Complete() || !backend->pipeline.Works())
        return nullptr;
    return std::unique_ptr<Device>(new Device(std::move(backend)));
}

Device::Device(std::unique_ptr<Backend> backend) : m_backend(std::move(backend))
{
    SetVerticalSync(true);
}

Device::~Device() = default;

const DeviceCaps& Device::Caps() const
{
    return m_backend->caps;
}

const DrawStatistics& Device::Statistics()
{
    m_backend->Flush();
    return m_backend->statistics;
}

std::unique_ptr<Mesh> Device::CreateMesh(std::span<const TerrainVertex> vertices, std::span<const u16> indices)
{
    // An index past the end would make OpenGL read outside the vertex buffer: with 4 vertices, 3
    // passes and 4 is refused.
    if (std::ranges::any_of(indices, [&](u16 index) { return index >= vertices.size(); }))
        return nullptr;
    std::unique_ptr<Mesh> mesh(new Mesh);
    mesh->m_buffers = std::make_unique<Mesh::Buffers>();
    mesh->m_buffers->SetVertices(vertices);
    mesh->m_buffers->SetIndices(indices, GL_STATIC_DRAW);
    return mesh;
}

void Device::SetTexture(int stage, const Texture* texture)
{
    m_backend->textures[stage] = texture;
}

const Texture* Device::GetTexture(int stage) const
{
    return m_backend->textures[stage];
}

void Device::SetWorld(const Mat4& matrix)
{
    m_backend->SetMatrix(&Scene::world, matrix);
}

void Device::SetView(const Mat4& matrix)
{
    m_backend->SetMatrix(&Scene::view, matrix);
}

void Device::SetProjection(const Mat4& matrix)
{
    m_backend->SetMatrix(&Scene::projection, matrix);
}

void Device::SetLight(const Light& light)
{
    m_backend->SetScene(&Scene::light, light);
}

void Device::SetMaterial(const Material& material)
{
    m_backend->SetScene(&Scene::material, material);
}

void Device::SetFog(const Fog& fog)
{
    m_backend->SetScene(&Scene::fog, fog);
}

void Device::Clear(u32 colour)
{
    // Otherwise quads asked for before the clear would appear on top of it.
    m_backend->Flush();
    m_backend->pipeline.Clear(colour);
}

void Device::DrawQuad(const SpriteQuad& quad)
{
    m_backend->Queue(m_backend->StateFor(VertexKind::Sprite, state), quad,
                     WorldQuadBounds(quad, m_backend->worldViewProjection));
}

void Device::DrawQuad(const ScreenQuad& quad)
{
    SpriteQuad flat;
    // The screen variant ignores depth and normal, so z is 0 and the corners share one normal,
    // which leaves oneColour to the colours alone.
    for (int i = 0; i < CORNER_COUNT; ++i)
        flat[i] = {.pos{quad[i].pos.x, quad[i].pos.y, 0}, .colour = quad[i].colour, .uv = quad[i].uv};
    if (g_pScreenQuadWatcher)
        g_pScreenQuadWatcher(flat, m_backend->textures[0]);
    m_backend->Queue(m_backend->StateFor(VertexKind::Screen, state), flat, ScreenQuadBounds(flat));
}

void Device::DrawTriangles(std::span<const SpriteVertex> vertices, std::span<const u16> indices)
{
    // Can be refilled before Draw flushes, as the waiting quads have buffers of their own.
    Geometry& geometry = m_backend->looseTriangles;
    geometry.SetVertices(vertices);
    geometry.SetIndices(indices, GL_STREAM_DRAW);
    m_backend->Draw(m_backend->StateFor(VertexKind::Sprite, state), geometry);
}

void Device::DrawMesh(const Mesh& mesh)
{
    m_backend->Draw(m_backend->StateFor(VertexKind::Terrain, state), *mesh.m_buffers);
}

void Device::Present()
{
    m_backend->Flush();
    m_backend->target.Present();
    ++m_backend->statistics.presents;
}

void Device::SetVerticalSync(bool wait)
{
    SDL_GL_SetSwapInterval(wait ? 1 : 0);
}

void Device::Finish()
{
    m_backend->Flush();
    glFinish();
}

void Device::ReadTarget(std::span<u32> pixels)
{
    if (pixels.size() < size_t{PICTURE_WIDTH} * PICTURE_HEIGHT)
        return;
    m_backend->Flush();
    // Each pixel comes out as 0xAARRGGBB, opaque red as 0xFFFF0000. The target is upside down, so
    // the first row is the top of the picture.
    glReadPixels(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
}
