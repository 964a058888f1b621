/*
 * Turns a draw's state into OpenGL calls by comparing it with a record of what was set last. The
 * state is reduced to a shader variant, whose program is looked up or built and brought up to date
 * with the scene; then come the textures and samplers of the stages that sample, and last
 * blending, depth and culling. The record holds only if nothing else changes these settings.
 */
#include "platform/gl/pipeline.h"

#include <algorithm>

namespace
{

// The bits add up to an index from 0 to 15 into the pipeline's samplers, which SamplerIndex builds
// and SetUpSampler takes apart.
enum SamplerBit
{
    SMOOTH_MINIFY = 1,
    SMOOTH_MAGNIFY = 2,
    BLEND_MIPMAPS = 4,
    CLAMP = 8,
};

// With an anisotropy of 1, anisotropic filtering is linear filtering.
int SamplerIndex(const TextureStage& stage)
{
    // Linear minifying, point magnifying, mipmaps and no clamping give 1 + 4 = 5.
    return (stage.minFilter != Filter::Point ? SMOOTH_MINIFY : 0) |
           (stage.magFilter != Filter::Point ? SMOOTH_MAGNIFY : 0) | (stage.mipmaps ? BLEND_MIPMAPS : 0) |
           (stage.address == Address::Clamp ? CLAMP : 0);
}

void SetUpSampler(GLuint sampler, size_t index)
{
    const GLint plain = index & SMOOTH_MINIFY ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapped = index & SMOOTH_MINIFY ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, index & BLEND_MIPMAPS ? mipmapped : plain);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, index & SMOOTH_MAGNIFY ? GL_LINEAR : GL_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(sampler, axis, index & CLAMP ? GL_CLAMP_TO_EDGE : GL_REPEAT);
}

GLenum BlendFactor(Blend blend)
{
    switch (blend)
    {
    case Blend::One: return GL_ONE;
    case Blend::SrcAlpha: return GL_SRC_ALPHA;
    case Blend::InvSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case Blend::SrcAlphaSat: // saturates against the target's alpha, which is always 1
    case Blend::Zero: break;
    }
    return GL_ZERO;
}

void Enable(GLenum feature, bool on)
{
    if (on)
        glEnable(feature);
    else
        glDisable(feature);
}

// Keeps only what changes the shader's code, so draws that differ in filters or blending share a
// program. Terrain has no vertex colours: it takes the material's when lit and white when not.
ShaderVariant VariantFor(const DrawState& state)
{
    const RenderState& render = state.render;
    const bool screen = state.vertices == VertexKind::Screen;
    const bool lit = render.lighting && !screen;
    ShaderVariant variant{.screen = screen,
                          .vertexColour = state.vertices != VertexKind::Terrain && (!lit || render.colourVertex),
                          .oneColour = state.oneColour,
                          .lit = lit,
                          .fog = render.fog && !screen,
                          .alphaTest = render.alphaTest};

    // A stage whose colour is disabled ends the chain.
    for (int i = 0; i < TEXTURE_STAGE_COUNT && render.stage[i].colourOp != StageOp::Disable; ++i)
    {
        const TextureStage& stage = render.stage[i];
        // A stage without a texture stays at Input and passes the colour on; it does not end the
        // chain.
        if (state.textures[i] != 0)
            variant.stages[i] = {stage.colourOp, stage.alphaOp == StageOp::Disable ? StageOp::Input : stage.alphaOp};
    }
    return variant;
}

} // namespace

Pipeline::Pipeline()
{
    for (size_t i = 0; i < m_samplers.size(); ++i)
        SetUpSampler(m_samplers[i], i);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    // Rows of pixels come without padding: three 16-bit texels take 6 bytes, where the default
    // alignment of 4 would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

// Tried with the variant that every 2D image uses, so the work is not lost.
bool Pipeline::Works()
{
    UseProgram({.screen = true,
                .vertexColour = true,
                .oneColour = true,
                .stages{{{StageOp::Modulate, StageOp::Modulate}, {}}}});
    return m_program->Linked();
}

void Pipeline::Apply(const DrawState& state)
{
    const ShaderVariant variant = VariantFor(state);
    // These two go into the scene only for variants that read them, since a change makes every
    // program set its uniforms again. They must be there before Update compares revisions.
    if (variant.lit)
        SetScene(&Scene::ambient, state.render.ambient);
    if (variant.alphaTest)
        SetScene(&Scene::alphaReference, state.render.alphaReference);
    UseProgram(variant);
    m_program->Update(m_scene, m_sceneRevision);

    for (int i = 0; i < TEXTURE_STAGE_COUNT; ++i)
    {
        if (variant.stages[i].Samples())
            ApplyStage(i, state.render.stage[i], state.textures[i]);
    }
    ApplyOutput(state.render);
}

void Pipeline::Clear(u32 colour)
{
    RenderState writing = m_output;
    // glClear obeys the depth mask, so after a draw without depth writing the old depths would
    // stay. ApplyOutput records the change, and the next draw turns it back if it needs to.
    writing.depthWrite = true;
    ApplyOutput(writing);

    const Colour fill = UnpackColour(colour);
    glClearColor(fill.r, fill.g, fill.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Pipeline::Forget(GLuint texture)
{
    for (Unit& unit : m_units)
    {
        // OpenGL unbinds a deleted texture by itself. If the name stayed here, a new texture given
        // the same name would be taken as bound already.
        if (unit.texture == texture)
            unit.texture = 0;
    }
}

void Pipeline::UseProgram(const ShaderVariant& variant)
{
    if (m_program && m_program->Variant() == variant)
        return;
    // A deque does not move its elements when it grows at the end, so m_program stays valid.
    const auto found = std::ranges::find(m_programs, variant, &Program::Variant);
    m_program = found != m_programs.end() ? &*found : &m_programs.emplace_back(variant);
    m_program->Use();
}

void Pipeline::ApplyStage(int index, const TextureStage& stage, GLuint texture)
{
    const Unit wanted{texture, m_samplers[SamplerIndex(stage)]};
    Unit& unit = m_units[index];
    if (unit.texture != wanted.texture)
    {
        // glBindTexture acts on the active unit, which an upload may have left elsewhere;
        // glBindSampler takes the unit as a number.
        glActiveTexture(GL_TEXTURE0 + index);
        glBindTexture(GL_TEXTURE_2D, wanted.texture);
    }
    if (unit.sampler != wanted.sampler)
        glBindSampler(index, wanted.sampler);
    unit = wanted;
}

void Pipeline::ApplyOutput(const RenderState& state)
{
    if (state.alphaBlend != m_output.alphaBlend)
        Enable(GL_BLEND, state.alphaBlend);
    if (state.srcBlend != m_output.srcBlend || state.destBlend != m_output.destBlend)
        glBlendFunc(BlendFactor(state.srcBlend), BlendFactor(state.destBlend));
    if (state.depthTest != m_output.depthTest)
        Enable(GL_DEPTH_TEST, state.depthTest);
    if (state.depthWrite != m_output.depthWrite)
        glDepthMask(state.depthWrite);
    if (state.cull != m_output.cull)
    {
        // The target is upside down, so OpenGL's front faces are the clockwise ones.
        Enable(GL_CULL_FACE, state.cull != Cull::None);
        glCullFace(state.cull == Cull::Clockwise ? GL_FRONT : GL_BACK);
    }
    m_output = state;
}
