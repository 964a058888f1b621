// Owners of OpenGL objects. The context must be current for their whole life.
#pragma once

#include <epoxy/gl.h>

// Takes the functions by reference because epoxy's are pointer variables that it fills in at run
// time, so they are read at each call.
template <auto& generate, auto& destroy>
class GlObject
{
public:
    GlObject() { generate(1, &m_name); }
    // A copy would delete the same name a second time.
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { destroy(1, &m_name); }

    operator GLuint() const { return m_name; }

private:
    GLuint m_name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
