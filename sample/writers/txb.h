// The game's compressed texture format.
#pragma once

#include "sample/writers/bytes.h"

namespace sample
{

// Rows from the top; pixels are 0xAARRGGBB, not premultiplied.
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Image(int columns, int rows, std::uint32_t fill = 0) : width(columns), height(rows), pixels(columns * rows, fill) {}

    std::uint32_t& At(int x, int y) { return pixels[y * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[y * width + x]; }
};

enum class TxbKind
{
    Indexed = 1,    // the image must have at most 256 colours
    HighColour = 2, // pixels of at least half alpha are opaque: the kind for what is loaded with one bit of alpha
    TrueColour = 3,
};

Bytes Txb(const Image& image, TxbKind kind = TxbKind::TrueColour);

} // namespace sample
