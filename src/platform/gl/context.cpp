/*
 * Creates the OpenGL 3.3 core context, reports its abilities and shows the finished picture.
 * CreateGlContext has to succeed first, since ReadDeviceCaps and Target make GL calls on the
 * current context. Target leaves its framebuffer bound, and Present binds it again after each
 * swap, so drawing can simply go on.
 */
#include "platform/gl/context.h"

#include "platform/render_state.h"
#include "platform/sdl_window.h"

#include <SDL.h>
#include <malloc.h>

#include <limits>
#include <string_view>

namespace
{

constexpr int MEGABYTE = 1 << 20;

// The software rasteriser allocates and frees megabytes each frame. Were they handed back to the system every time,
// the page faults would cost several times the drawing.
void KeepFreedMemory()
{
    // Blocks below this size come from the heap instead of a mapping of their own, which would be
    // returned on every free.
    mallopt(M_MMAP_THRESHOLD, 32 * MEGABYTE);
    mallopt(M_TRIM_THRESHOLD, 128 * MEGABYTE);
}

// Asks the driver rather than going by the requested DeviceType, as a system's own OpenGL may also
// be Mesa's rasteriser. Only the start is compared because version details can follow the name.
bool RendersInSoftware()
{
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

// Works on whichever framebuffer is bound, so the caller binds its own first.
void Attach(GLuint renderbuffer, GLenum attachment, GLenum format)
{
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, PICTURE_WIDTH, PICTURE_HEIGHT);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace

void ContextDeleter::operator()(void* context) const
{
    SDL_GL_DeleteContext(context);
}

GlContext CreateGlContext(DeviceType type)
{
    KeepFreedMemory();
    if (type == DeviceType::Software)
    {
        // Mesa reads this while loading its driver, so it must be set before the context is
        // created.
        SDL_setenv("LIBGL_ALWAYS_SOFTWARE", "1", SDL_TRUE);
        if (!RecreateSdlWindow())
            return nullptr;
    }
    // SDL applies these attributes to the next context it creates, so they have to come before
    // that call.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    return GlContext(SDL_GL_CreateContext(MainSdlWindow()));
}

DeviceCaps ReadDeviceCaps(DeviceType type)
{
    // Indices are 16 bits wide: 65536 of them, the highest being 65535. A triangle takes three,
    // hence the division by 3 that keeps an index count within GLsizei.
    constexpr int INDEX_COUNT = std::numeric_limits<u16>::max() + 1;
    DeviceCaps caps{.type = type,
                    .maxTextureBlendStages = TEXTURE_STAGE_COUNT,
                    .maxActiveLights = 1,
                    .maxPrimitiveCount = std::numeric_limits<GLsizei>::max() / 3,
                    .maxVertexIndex = INDEX_COUNT - 1,
                    .maxVertexStride = sizeof(TerrainVertex)};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &caps.maxTextureSize);

    using enum Capability;
    caps.Add({PresentImmediately, PresentOnRetrace, DrawsScreenVertices, ClipsScreenVertices});
    caps.Add({DepthTest, DepthLessEqual, DepthWriteMask, AlphaGreaterEqual});
    caps.Add({CullNone, CullClockwise, CullCounterClockwise});
    caps.Add({BlendZero, BlendOne, BlendSrcAlpha, BlendInvSrcAlpha, BlendSrcAlphaSat});
    caps.Add({GouraudAlpha, GouraudColour, GouraudFog, PerspectiveColour, RangeFog, VertexFog});
    caps.Add({TextureAlpha, PerspectiveTextures, Mipmaps, MipLodBias, PointFilter, LinearFilter, LinearMipFilter});
    caps.Add({AddressClamp, AddressWrap, TextureCoordinateSets, StageDisable, StageModulate, StageSelect});
    caps.Add({DirectionalLights, VertexColourMaterial});
    if (!RendersInSoftware())
        caps.Add({HardwareRasterisation, HardwareTransform});
    return caps;
}

Target::Target()
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    Attach(m_colour, GL_COLOR_ATTACHMENT0, GL_RGB8);
    Attach(m_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    glViewport(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);
}

// Checks the framebuffer bound at the time of the call, so it speaks for this target only while
// that is bound.
bool Target::Complete() const
{
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void Target::Present() const
{
    const PictureArea area = PictureInDrawable();
    const bool scaled = area.width != PICTURE_WIDTH;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The back buffer's contents are undefined after a swap, so borders around the picture are
    // cleared each time.
    if (area.x > 0 || area.y > 0)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // OpenGL counts window rows from the bottom. Swapping the destination's two y values puts row
    // 0 of the picture at the top.
    glBlitFramebuffer(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT, area.x, area.y + area.height, area.x + area.width, area.y,
                      GL_COLOR_BUFFER_BIT, scaled ? GL_LINEAR : GL_NEAREST);
    SDL_GL_SwapWindow(MainSdlWindow());
    // Only the drawing binding was changed; the reading one stayed on the target, which is where
    // the blit took its pixels from.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer);
}
