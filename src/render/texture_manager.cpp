/*
 * Owns textures in a fixed table and hands out slot numbers for them. Loading picks an image
 * reader by the end of the path, makes a texture from the image and passes it to Store, which
 * finds a slot and notes the tag. Binding and size queries look the slot up through TextureAt, so
 * they accept the result of a failed load.
 */
#include "render/texture_manager.h"

#include "common/lookup.h"
#include "render/images.h"
#include "render/render_device.h"

#include <algorithm>

int TextureManager::Load(std::string_view path, PixelFormat format, TextureTag tag)
{
    // The comparison is case-sensitive: a path ending in TGA matches no reader.
    if (path.ends_with("tga"))
        return LoadTga(path, format, tag);
    if (path.ends_with("txb"))
        return LoadTxb(path, format, tag);
    if (path.ends_with("bmp"))
        return LoadBmp(path, tag);
    return path.ends_with("pcx") ? LoadPcx(path, format, tag) : NO_TEXTURE;
}

int TextureManager::LoadMipmapped(std::string_view path, PixelFormat format, TextureTag tag, int levels)
{
    if (path.ends_with("tga"))
        return LoadTgaMipmapped(path, format, tag, levels);
    return path.ends_with("txb") ? LoadTxbMipmapped(path, format, tag, levels) : NO_TEXTURE;
}

int TextureManager::LoadTxb(std::string_view path, PixelFormat format, TextureTag tag)
{
    return Store(CreateTextureFrom(LoadTxbImage(path, format)), tag);
}

int TextureManager::LoadTga(std::string_view path, PixelFormat format, TextureTag tag)
{
    return Store(CreateTextureFrom(LoadTgaImage(path, format)), tag);
}

int TextureManager::LoadPcx(std::string_view path, PixelFormat format, TextureTag tag)
{
    return Store(CreateTextureFrom(LoadPcxImage(path, format)), tag);
}

int TextureManager::LoadBmp(std::string_view path, TextureTag tag)
{
    return Store(CreateTextureFrom(LoadBmpImage(path)), tag);
}

int TextureManager::LoadTxbMipmapped(std::string_view path, PixelFormat format, TextureTag tag, int levels)
{
    return Store(CreateTextureFrom(LoadTxbImage(path, format), levels), tag);
}

int TextureManager::LoadTgaMipmapped(std::string_view path, PixelFormat format, TextureTag tag, int levels)
{
    return Store(CreateTextureFrom(LoadTgaImage(path, format), levels), tag);
}

int TextureManager::Store(std::unique_ptr<Texture> texture, TextureTag tag)
{
    // With no free slot the search ends at the end of the table, which gives SLOT_COUNT.
    const auto slot =
        static_cast<int>(std::find(m_apTexture.begin(), m_apTexture.end(), nullptr) - m_apTexture.begin());
    // A texture that finds no slot is destroyed on return, as this function owns it.
    if (!texture || slot == SLOT_COUNT)
        return NO_TEXTURE;
    m_apTexture[slot] = std::move(texture);
    m_aiTag[slot] = tag;
    return slot;
}

// Freed slots keep their old tag, which does no harm because resetting an empty pointer has no
// effect. Later loads reuse these numbers, so holders of a freed slot must forget it.
void TextureManager::FreeTag(TextureTag tag)
{
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
    {
        if (m_aiTag[slot] == tag)
            m_apTexture[slot].reset();
    }
}

void TextureManager::FreeAll()
{
    m_apTexture = {};
}

bool TextureManager::Bind(int stage, int slot) const
{
    if (stage < 0 || stage >= TEXTURE_STAGE_COUNT)
    {
        g_pDevice->SetTexture(0, nullptr);
        return false;
    }
    const Texture* texture = TextureAt(slot);
    // Also runs with null, so that a missing texture does not leave the previous one on the stage.
    g_pDevice->SetTexture(stage, texture);
    return texture != nullptr;
}

int TextureManager::Width(int slot) const
{
    const Texture* texture = TextureAt(slot);
    return texture ? texture->Width() : 0;
}

int TextureManager::Height(int slot) const
{
    const Texture* texture = TextureAt(slot);
    return texture ? texture->Height() : 0;
}

// Numbers outside the table, NO_TEXTURE among them, give null just as an empty slot does.
const Texture* TextureManager::TextureAt(int slot) const
{
    return InTable(m_apTexture, slot) ? m_apTexture[slot].get() : nullptr;
}
