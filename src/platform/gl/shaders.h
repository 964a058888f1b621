// The fixed-function pipeline as shaders. Each combination of states gets a program of its own that does nothing
// else, since a software rasteriser pays for every instruction at every pixel.
#pragma once

#include "platform/render_state.h"

#include <epoxy/gl.h>

enum class VertexKind : u8
{
    Screen,
    Sprite,
    Terrain,
};

enum VertexAttribute : GLuint
{
    ATTRIBUTE_POSITION,
    ATTRIBUTE_NORMAL,
    ATTRIBUTE_COLOUR,
    ATTRIBUTE_UV0,
    ATTRIBUTE_UV1,
};

struct ShaderVariant
{
    // A stage that is disabled or has no texture is StageOp::Input here.
    struct Stage
    {
        StageOp colour = StageOp::Input;
        StageOp alpha = StageOp::Input;

        bool operator==(const Stage&) const = default;
        bool Samples() const { return *this != Stage{}; }
    };

    bool screen = false;
    bool vertexColour = false;
    bool oneColour = false;
    bool lit = false;
    bool fog = false;
    bool alphaTest = false;
    std::array<Stage, TEXTURE_STAGE_COUNT> stages;

    bool operator==(const ShaderVariant&) const = default;
};

// What the shaders read besides vertices and textures.
struct Scene
{
    Mat4 world;
    Mat4 view;
    Mat4 projection;
    Light light;
    Material material;
    Fog fog;
    u32 ambient = 0;
    u8 alphaReference = 0;
};

class Program
{
public:
    // Leaves the program in use.
    explicit Program(const ShaderVariant& variant);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    bool Linked() const;
    const ShaderVariant& Variant() const { return m_variant; }
    void Use() const { glUseProgram(m_name); }

    // For the program in use. Does nothing when it has that revision of the scene already.
    void Update(const Scene& scene, u64 revision);

private:
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_name, name); }
    void UpdateLighting(const Scene& scene) const;
    void UpdateFog(const Scene& scene) const;

    ShaderVariant m_variant;
    GLuint m_name;
    u64 m_revision = 0;
};
