#include "render/fonts.h"

bool CreateFonts()
{
    g_pFontText = Font::Open(g_iTextCellWidth, g_iTextCellHeight);
    g_pFontLarge = Font::Open(g_iLargeCellWidth, g_iLargeCellHeight);
    return g_pFontText && g_pFontLarge;
}

void DestroyFonts()
{
    g_pFontText.reset();
    g_pFontLarge.reset();
}
