// Fixed-pitch fonts with one-bit glyphs: a single-byte character fills one cell, a double-byte character two.
#pragma once

#include "platform/types.h"

#include <array>
#include <memory>
#include <string_view>

constexpr int MAX_CELL_WIDTH = 16;
constexpr int MAX_CELL_HEIGHT = 32;

// One mask per row from the top; bit x is the pixel in column x.
using Glyph = std::array<u32, MAX_CELL_HEIGHT>;

class Font
{
public:
    // The cell may be at most MAX_CELL_WIDTH x MAX_CELL_HEIGHT. Null when the system has no usable face.
    static std::unique_ptr<Font> Open(int cellWidth, int cellHeight);
    ~Font();

    int CellWidth() const { return m_cellWidth; }
    int CellHeight() const { return m_cellHeight; }

    // Takes the one or two Big5 bytes of a character. Bytes that form none give a placeholder of their width.
    Glyph GlyphOf(std::string_view character) const;

private:
    struct Face;
    Font(std::unique_ptr<Face> face, int cellWidth, int cellHeight);

    std::unique_ptr<Face> m_face;
    int m_cellWidth;
    int m_cellHeight;
};
