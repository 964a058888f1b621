// Puts OpenGL into the state of a draw, passing on only what differs from the draw before.
#pragma once

#include "platform/gl/objects.h"
#include "platform/gl/shaders.h"

#include <deque>

// Textures are bound to this unit to be filled, so that the stages keep theirs.
constexpr GLenum UPLOAD_UNIT = GL_TEXTURE0 + TEXTURE_STAGE_COUNT;

struct DrawState
{
    std::array<GLuint, TEXTURE_STAGE_COUNT> textures{};
    VertexKind vertices = VertexKind::Screen;
    bool oneColour = false; // all corners of each triangle are shaded alike
    RenderState render;

    bool operator==(const DrawState&) const = default;
};

class Pipeline
{
public:
    Pipeline();

    // Whether the driver accepts our shaders.
    bool Works();

    const Scene& CurrentScene() const { return m_scene; }

    template <typename Value>
    void SetScene(Value Scene::*field, const Value& value)
    {
        if (m_scene.*field != value)
        {
            m_scene.*field = value;
            ++m_sceneRevision;
        }
    }

    void Apply(const DrawState& state);
    void Clear(u32 colour);

    // The texture's name is about to be deleted and may come back as another's.
    void Forget(GLuint texture);

private:
    struct Unit
    {
        GLuint texture = 0;
        GLuint sampler = 0;
    };

    void UseProgram(const ShaderVariant& variant);
    void ApplyStage(int index, const TextureStage& stage, GLuint texture);
    void ApplyOutput(const RenderState& state);

    Scene m_scene;
    u64 m_sceneRevision = 1;
    std::deque<Program> m_programs;
    std::array<GlSampler, 16> m_samplers; // one for each combination of a stage's four sampling choices

    // What OpenGL has now.
    Program* m_program = nullptr;
    std::array<Unit, TEXTURE_STAGE_COUNT> m_units;
    RenderState m_output{.depthTest = false, .cull = Cull::None};
};
