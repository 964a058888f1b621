// Image files, decoded into a pixel format of the device, and textures made from them.
#pragma once

#include "common/paths.h"
#include "platform/device.h"

#include <optional>
#include <string_view>
#include <vector>

// Tightly packed rows, top row first; a 32-bit pixel is the bytes blue, green, red, alpha.
struct Image
{
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Unknown;
    std::vector<u8> pixels;
};

enum TxbKind : u8
{
    TXB_KIND_INDEXED = 1,
    TXB_KIND_16BIT = 2,
    TXB_KIND_32BIT = 3,
};

struct TxbHeader
{
    int width = 0;
    int height = 0;
    TxbKind kind{};
};

enum TgaType : u8
{
    TGA_TYPE_EMPTY = 0,
    TGA_TYPE_COLOUR_MAPPED = 1,
    TGA_TYPE_TRUE_COLOUR = 2,
};

struct TgaHeader
{
    int idLength = 0;
    TgaType type{};
    int colourMapLength = 0;
    int colourMapEntryBits = 0;
    int width = 0;
    int height = 0;
    int pixelBits = 0;
};

// Nothing for a file that is missing or does not begin with such a header.
std::optional<TxbHeader> ReadTxbHeader(std::string_view path);
std::optional<TgaHeader> ReadTgaHeader(std::string_view path);

// Nothing for a file that is missing, damaged, cut short, too large or of a kind that the reader does not know.
std::optional<Image> LoadTxbImage(std::string_view path, PixelFormat format);
std::optional<Image> LoadTgaImage(std::string_view path, PixelFormat format);
std::optional<Image> LoadPcxImage(std::string_view path, PixelFormat format);
std::optional<Image> LoadBmpImage(std::string_view path);

// Each level beyond the first is the one before it, box-filtered. Null without an image and on failure.
std::unique_ptr<Texture> CreateTextureFrom(const std::optional<Image>& image, int levels = 1);

// Fills a slot of the particle system or of a water surface, with the reader that the texture extension names.
template <typename Owner>
bool LoadTextureInto(Owner& owner, std::string_view path, int slot)
{
    return TexturesAreTga() ? owner.LoadTextureTGA(path, PixelFormat::A8R8G8B8, slot)
                            : owner.LoadTextureTXB(path, PixelFormat::A8R8G8B8, slot);
}

// "Texture\<name>.<g_szTextureExt>"
GamePath TexturePath(std::string_view name);
