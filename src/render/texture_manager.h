// The numbered textures of the interface, the sprite sets and the front end.
#pragma once

#include "platform/device.h"

#include <array>
#include <string_view>

constexpr int NO_TEXTURE = -1;

// Textures are freed by these groups.
enum TextureTag
{
    TEXTURE_TAG_PERMANENT = 0,
    TEXTURE_TAG_MODEL = 1,
    TEXTURE_TAG_ZONE = 2,
    TEXTURE_TAG_SCREEN = 3,
};

class TextureManager
{
public:
    static constexpr int SLOT_COUNT = 128;

    // Loads into the first free slot, with the reader that the path's last three characters name, and returns the
    // slot or NO_TEXTURE.
    int Load(std::string_view path, PixelFormat format, TextureTag tag);

    // For TXB and TGA files only.
    int LoadMipmapped(std::string_view path, PixelFormat format, TextureTag tag, int levels);

    void FreeTag(TextureTag tag);
    void FreeAll();

    // A slot without a texture leaves the stage with none and gives false. The device skips a texture that is already
    // set, so callers may bind as often as they like, also between textures of their own.
    bool Bind(int stage, int slot) const;

    // 0 for a slot without a texture.
    int Width(int slot) const;
    int Height(int slot) const;

private:
    int LoadTxb(std::string_view path, PixelFormat format, TextureTag tag);
    int LoadTga(std::string_view path, PixelFormat format, TextureTag tag);
    int LoadPcx(std::string_view path, PixelFormat format, TextureTag tag);
    int LoadBmp(std::string_view path, TextureTag tag);
    int LoadTxbMipmapped(std::string_view path, PixelFormat format, TextureTag tag, int levels);
    int LoadTgaMipmapped(std::string_view path, PixelFormat format, TextureTag tag, int levels);
    int Store(std::unique_ptr<Texture> texture, TextureTag tag);
    const Texture* TextureAt(int slot) const;

    std::array<std::unique_ptr<Texture>, SLOT_COUNT> m_apTexture; // null in a free slot
    std::array<TextureTag, SLOT_COUNT> m_aiTag{};
};

inline std::unique_ptr<TextureManager> g_pTextureManager;

inline bool BindTexture(int slot)
{
    return g_pTextureManager->Bind(0, slot);
}
