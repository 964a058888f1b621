// The OpenGL context on the main window, and the off-screen target that everything is drawn into.
#pragma once

#include "platform/device_caps.h"
#include "platform/gl/objects.h"

#include <memory>

struct ContextDeleter
{
    void operator()(void* context) const;
};

using GlContext = std::unique_ptr<void, ContextDeleter>;

// The new context is current. Null on failure.
GlContext CreateGlContext(DeviceType type);

DeviceCaps ReadDeviceCaps(DeviceType type);

// Row 0 is the top of the picture, as in a texture: the shaders draw upside down and Present turns the picture over.
class Target
{
public:
    // Binds the target for drawing and reading; it stays bound.
    Target();

    bool Complete() const;
    void Present() const;

private:
    GlFramebuffer m_framebuffer;
    GlRenderbuffer m_colour;
    GlRenderbuffer m_depth;
};
