/*
 * Creates, fills and deletes textures. They are bound for this to a unit that no stage uses, and
 * the waiting quads are flushed before a texture is changed or deleted, as they refer to it by
 * name only.
 */
#include "platform/gl/backend.h"

#include <algorithm>
#include <bit>

// Every format is stored with eight bits a channel, which all drivers have and software rasterisers filter fastest.
namespace
{

GLint StoredFormat(PixelFormat format)
{
    const bool alpha =
        format == PixelFormat::A8R8G8B8 || format == PixelFormat::A1R5G5B5 || format == PixelFormat::A4R4G4B4;
    // A format without alpha is sampled with an alpha of 1.
    return alpha ? GL_RGBA8 : GL_RGB8;
}

GLenum ChannelOrder(PixelFormat format)
{
    // With BGRA the reversed packings put blue in the lowest bits and alpha in the highest; 5_6_5
    // puts its first channel, red, highest.
    return format == PixelFormat::R5G6B5 ? GL_RGB : GL_BGRA;
}

GLenum Packing(PixelFormat format)
{
    switch (format)
    {
    case PixelFormat::R5G6B5: return GL_UNSIGNED_SHORT_5_6_5;
    case PixelFormat::X1R5G5B5:
    case PixelFormat::A1R5G5B5: return GL_UNSIGNED_SHORT_1_5_5_5_REV;
    case PixelFormat::A4R4G4B4: return GL_UNSIGNED_SHORT_4_4_4_4_REV;
    default: return GL_UNSIGNED_BYTE;
    }
}

int SizeAtLevel(int size, int level)
{
    // The shorter side reaches 1 first and stays there: 8 x 2 has 2 x 1 at level 2.
    return std::max(1, size >> level);
}

void BindForUpload(GLuint texture)
{
    glActiveTexture(UPLOAD_UNIT);
    glBindTexture(GL_TEXTURE_2D, texture);
}

} // namespace

std::unique_ptr<Texture> Device::CreateTexture(int width, int height, PixelFormat format, int levels)
{
    const int longerSide = std::max(width, height);
    if (width < 1 || height < 1 || longerSide > Caps().maxTextureSize || format == PixelFormat::Unknown)
        return nullptr;

    // A longer side of 256 has 9 levels, down to 1. A request for 0 levels gets one.
    const int fullChain = static_cast<int>(std::bit_width(static_cast<u32>(longerSide)));
    std::unique_ptr<Texture> texture(new Texture(*this, width, height, format, std::clamp(levels, 1, fullChain)));
    return glGetError() == GL_OUT_OF_MEMORY ? nullptr : std::move(texture);
}

void Device::CopyTargetTo(Texture& texture)
{
    m_backend->Flush();
    BindForUpload(texture.m_name);
    // Fills level 0 alone. OpenGL refuses the copy if the texture is smaller than the picture.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);
}

Texture::Texture(Device& device, int width, int height, PixelFormat format, int levels)
    : m_device(device), m_width(width), m_height(height), m_format(format), m_levels(levels)
{
    glGenTextures(1, &m_name);
    BindForUpload(m_name);
    // Without this limit a texture with less than a full chain would be incomplete, and mipmapped
    // sampling would not work.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    for (int level = 0; level < levels; ++level)
    {
        glTexImage2D(GL_TEXTURE_2D, level, StoredFormat(format), SizeAtLevel(width, level), SizeAtLevel(height, level),
                     0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    }
}

Texture::~Texture()
{
    Device::Backend& backend = *m_device.m_backend;
    // The quads that wait must be drawn while the name still exists. After that the record of
    // bound textures and the stage slots let go of it, so that no later draw uses a deleted
    // texture.
    backend.Flush();
    backend.pipeline.Forget(m_name);
    std::ranges::replace(backend.textures, this, nullptr);
    glDeleteTextures(1, &m_name);
}

void Texture::Upload(int level, std::span<const u8> pixels)
{
    if (level < 0 || level >= m_levels)
        return;
    const int width = SizeAtLevel(m_width, level);
    const int height = SizeAtLevel(m_height, level);
    // Too few bytes would make OpenGL read past the end of the span. Bytes beyond the level's size
    // are ignored.
    if (std::ssize(pixels) < i64{width} * height * BytesPerPixel(m_format))
        return;

    Device::Backend& backend = *m_device.m_backend;
    backend.Flush();
    BindForUpload(m_name);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, ChannelOrder(m_format), Packing(m_format),
                    pixels.data());
    ++backend.statistics.textureUploads;
}
