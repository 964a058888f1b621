/*
 * Draws a background, then the bar's frame and its filling, and presents the result at once, so
 * each call shows a finished picture.
 */
#include "ui/loading_screens.h"

#include "app/flow/loading.h"
#include "render/render_device.h"
#include "render/screen_fade.h"
#include "ui/ui_sprites.h"
#include "ui/widgets.h"

namespace
{

constexpr u32 OPAQUE_BLACK = 0xFF000000;
constexpr Point BAR_ON_WALLPAPER{306, 462};
constexpr Point BAR_ON_LAST_FRAME{6, 6};
constexpr Point BAR_INSET{2, 2};
constexpr Point STEP_TEXT{400, 466};

void DrawBar(Point at, float percent)
{
    // Both callers have just drawn a background, so the bar binds its own texture.
    BindTexture(g_iInterFaceTexture);
    g_pLoadingBarFrameSprite->DrawAt(at);
    DrawGauge(g_pLoadingBarSprite, at + BAR_INSET, percent);
}

} // namespace

void DrawLoadingScreen(float percent)
{
    if (g_iLoadingWallpaperTexture == NO_TEXTURE)
        return;

    g_pDevice->Clear(OPAQUE_BLACK);
    BindTexture(g_iLoadingWallpaperTexture);
    g_pLoadingBackSprite->DrawAt(Point{0, 0});
    DrawBar(BAR_ON_WALLPAPER, percent);
    DrawCentredText(STEP_TEXT, g_szLoadingText);
    g_pDevice->Present();
}

void DrawLoadingProgress(float percent)
{
    // The captured frame is drawn at full alpha and takes the place of a Clear.
    g_pScreenFade->Draw(255);
    DrawBar(BAR_ON_LAST_FRAME, percent);
    g_pDevice->Present();
}
