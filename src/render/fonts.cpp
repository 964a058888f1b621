/*
 * Opens and releases the text and large fonts; creation succeeds only when both open.
 */
#include "render/fonts.h"

bool CreateFonts()
{
    g_hFontText = Font::Open(g_iTextCellWidth, g_iTextCellHeight);
    g_hFontLarge = Font::Open(g_iLargeCellWidth, g_iLargeCellHeight);
    return g_hFontText && g_hFontLarge;
}

void DestroyFonts()
{
    g_hFontText.reset();
    g_hFontLarge.reset();
}
