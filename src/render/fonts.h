// The fonts and their character cells. A text is as wide as its bytes times the cell width.
#pragma once

#include "platform/font.h"

constexpr int g_iTextCellWidth = 6;
constexpr int g_iTextCellHeight = 12;
constexpr int g_iUiCellWidth = 6;
constexpr int g_iUiCellHeight = 12;
constexpr int g_iLargeCellWidth = 10;
constexpr int g_iLargeCellHeight = 20;

inline std::unique_ptr<Font> g_hFontText;
inline std::unique_ptr<Font> g_hFontLarge;

bool CreateFonts();
void DestroyFonts();

// Where a text starts that is centred at that x.
constexpr int CentredTextX(int centre, std::string_view text, int cellWidth = g_iTextCellWidth)
{
    return centre - static_cast<int>(text.size() / 2) * cellWidth;
}
