#include "render/texture_manager.h"

#include "common/lookup.h"
#include "render/images.h"
#include "render/render_device.h"

#include <algorithm>

namespace
{

std::optional<Image> LoadByExtension(std::string_view path, PixelFormat format)
{
    if (path.ends_with("tga"))
        return LoadTgaImage(path, format);
    if (path.ends_with("txb"))
        return LoadTxbImage(path, format);
    if (path.ends_with("bmp"))
        return LoadBmpImage(path);
    if (path.ends_with("pcx"))
        return LoadPcxImage(path, format);
    return std::nullopt;
}

} // namespace

int TextureManager::Load(std::string_view path, PixelFormat format, TextureTag tag)
{
    const std::optional<Image> image = LoadByExtension(path, format);
    return image ? Store(CreateTextureFrom(*image), tag) : NO_TEXTURE;
}

int TextureManager::LoadMipmapped(std::string_view path, PixelFormat format, TextureTag tag, int levels)
{
    if (!path.ends_with("tga") && !path.ends_with("txb"))
        return NO_TEXTURE;
    return Store(LoadTextureFile(path, format, levels), tag);
}

int TextureManager::Store(std::unique_ptr<Texture> texture, TextureTag tag)
{
    const auto slot = std::ranges::find_if(m_slots, [](const Slot& candidate) { return !candidate.texture; });
    if (!texture || slot == m_slots.end())
        return NO_TEXTURE;
    *slot = {std::move(texture), tag};
    return static_cast<int>(slot - m_slots.begin());
}

void TextureManager::FreeTag(TextureTag tag)
{
    for (Slot& slot : m_slots)
    {
        if (slot.tag == tag)
            slot = {};
    }
}

void TextureManager::FreeAll()
{
    m_slots = {};
}

bool TextureManager::Bind(int stage, int slot) const
{
    if (stage < 0 || stage >= TEXTURE_STAGE_COUNT)
    {
        g_pDevice->SetTexture(0, nullptr);
        return false;
    }
    const Texture* texture = TextureAt(slot);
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

const Texture* TextureManager::TextureAt(int slot) const
{
    return InTable(m_slots, slot) ? m_slots[slot].texture.get() : nullptr;
}
