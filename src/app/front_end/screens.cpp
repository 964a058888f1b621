#include "app/front_end/screens.h"

#include "app/config.h"
#include "app/flow/flow.h"
#include "app/front_end/drawing.h"
#include "app/front_end/server_list.h"
#include "app/input/text_input.h"
#include "common/format.h"
#include "common/message_text.h"
#include "net/login.h"
#include "render/particle_system.h"
#include "render/render_device.h"
#include "render/screen_fade.h"
#include "render/text_renderer.h"
#include "ui/hud.h"
#include "ui/mouse.h"
#include "ui/ui_sprites.h"

namespace
{
constexpr int TEXT_VERSION = 138;

constexpr int OPAQUE = 255;
constexpr int FAINT_VERSION = 155;
constexpr int FAINT_LANDSCAPE = 143;
constexpr int CURSOR_CELL = 4;
constexpr u32 WARNING_COLOUR = 0x6464FA;

constexpr Point BOX_BUTTON{452, 504};
constexpr int BOX_CENTRE = 399;
constexpr int BOX_LINE_BYTES = 30;
constexpr int BOX_MAX_LINES = 10;

void DrawBackground(int alpha)
{
    g_pDevice->state.stage[0].UseSmoothFilter();
    BindTexture(g_iBackgroundTexture);
    g_pFullScreenBackSprite->SetAlpha(alpha);
    g_pFullScreenBackSprite->Draw();
    g_pFullScreenBackSprite->SetAlpha(OPAQUE);
}

void DrawFade()
{
    if (g_iFadeLevel != 0)
        g_pScreenFade->Draw(g_iFadeLevel);
}

// How the text of a box is set when it is shorter than a line.
struct ShortTextStyle
{
    int cellWidth = g_iTextCellWidth;
    int y = 443;
    u32 colour = g_dwTextColour;
};

void DrawBoxText(const ShortTextStyle& style = {})
{
    const std::string_view text = g_szMessageBoxText;
    Point pos{CentredTextX(BOX_CENTRE, text, style.cellWidth), style.y};
    u32 colour = style.colour;
    if (text.size() >= BOX_LINE_BYTES)
    {
        const int lines = WrapLines(BOX_LINE_BYTES, BOX_MAX_LINES, text).Count();
        pos = {BOX_CENTRE - BOX_LINE_BYTES / 2 * g_iTextCellWidth, 482 - 25 * lines};
        colour = g_dwTextColour;
    }
    g_pTextRenderer->DrawWrappedText(TEXT_STYLE_SHADOW, pos.x, pos.y, OPAQUE, colour, g_dwTextOutlineColour,
                                     BOX_LINE_BYTES, BOX_MAX_LINES, text);
}

void DrawBox(Sprite2D* button)
{
    BeginDialogSprites();
    g_pFrontDialogSprite->Draw();
    if (button)
        button->DrawAt(BOX_BUTTON);
    DrawBoxText();
}

void DrawMessageBox()
{
    DrawBox(g_pFrontOkSprite);
}

void DrawCancellableWait()
{
    DrawBox(g_pFrontCancelSprite);
}

void DrawWait()
{
    DrawBox(nullptr);
}

void DrawDeleteConfirmation()
{
    BeginDialogSprites();
    g_pFrontDialogSprite->Draw();
    g_pOkCancelSprite->Draw();
    g_pTextRenderer->SelectFont(*g_hFontLarge);
    DrawBoxText({.cellWidth = g_iLargeCellWidth, .y = 438, .colour = WARNING_COLOUR});
    g_pTextRenderer->SelectFont(*g_hFontText);
}

TextInputText MaskedPassword()
{
    TextInputText masked;
    for (size_t i = 0; i < GetTextInput(TEXT_INPUT_PASSWORD).size(); ++i)
        masked.Append("*");
    if (g_iActiveTextInput == TEXT_INPUT_PASSWORD)
        masked.Append("_");
    return masked;
}

void DrawLoginDialog()
{
    BeginDialogSprites();
    g_pLoginDialogSprite->Draw();
    if (g_bKeepLoginId)
        g_pKeepIdCheckSprite->Draw();
    DrawFrontText({389, 422}, TextInputView(TEXT_INPUT_ACCOUNT));
    DrawFrontText({389, 454}, MaskedPassword());
}

void DrawServerList()
{
    BeginDialogSprites();
    g_pFrontDialogSprite->Draw();
    g_pServerListTitleSprite->Draw();
    g_pOkCancelSprite->Draw();
    for (int row = 0; row < SERVER_LIST_ROWS; ++row)
    {
        const int number = g_iServerListFirstRow + row;
        if (number >= ListedServers())
            break;
        const ServerRecord& server = g_aServerRecord[number];
        const bool chosen = number == g_iServerNumber;
        const int y = 403 + row * SERVER_ROW_HEIGHT;
        DrawFrontText({322, y}, Format("%s (%d)", server.name, server.number),
                      chosen ? g_dwSelectedTextColour : g_dwTextColour);
        if (chosen)
            g_pServerRowDotSprite->DrawAt(Point{303, y + 2});
    }

    if (ListedServers() <= SERVER_LIST_ROWS)
        return;
    g_pServerListTrackSprite->DrawAt(Point{497, 407});
    g_pServerListThumbSprite->DrawAt(Point{497, 407 + g_iServerListThumbOffset});
    g_pServerListUpSprite->DrawAt(Point{494, 400});
    g_pServerListDownSprite->DrawAt(Point{494, 492});
}

// A dialog in front of the landscape.
struct Scene
{
    ClientScreen screen;
    void (*drawDialog)();
    int versionAlpha = FAINT_VERSION;
    int landscapeAlpha = OPAQUE;
    bool typing = false;
    bool fading = false;
};

constexpr Scene SCENES[] = {
    {.screen = SCREEN_LOGIN_FADE_IN,
     .drawDialog = DrawLoginDialog,
     .versionAlpha = OPAQUE,
     .typing = true,
     .fading = true},
    {.screen = SCREEN_LOGIN, .drawDialog = DrawLoginDialog, .versionAlpha = OPAQUE, .typing = true, .fading = true},
    {SCREEN_LOGIN_MESSAGE, DrawMessageBox},
    {SCREEN_LOGIN_WAIT, DrawCancellableWait},
    {SCREEN_SERVER_LIST, DrawServerList},
    {SCREEN_SERVER_CONNECT, DrawCancellableWait},
    {.screen = SCREEN_CHAR_LIST_WAIT, .drawDialog = DrawCancellableWait, .versionAlpha = OPAQUE},
    {SCREEN_CHAR_SELECT, DrawCharacterSelect},
    {SCREEN_CHAR_DELETE_CONFIRM, DrawDeleteConfirmation},
    {SCREEN_CHAR_DELETE_WAIT, DrawWait},
    {SCREEN_CHAR_MESSAGE, DrawMessageBox},
    {SCREEN_CREATE_MESSAGE, DrawMessageBox},
    {.screen = SCREEN_CHAR_CREATE,
     .drawDialog = DrawCharacterCreate,
     .landscapeAlpha = FAINT_LANDSCAPE,
     .typing = true},
    {SCREEN_CHAR_CREATE_WAIT, DrawWait},
};

void DrawBackdrop(const Scene& scene)
{
    RenderState& state = g_pDevice->state;
    state.destBlend = Blend::InvSrcAlpha;
    state.depthWrite = false;
    DrawBackground(scene.landscapeAlpha);
    state.depthWrite = true;

    const auto version = Format(MessageText(TEXT_VERSION), g_byClientVersion1, g_byClientVersion2, g_byClientVersion3);
    DrawFrontText({5, 5}, version, g_dwTextColour, scene.versionAlpha);
}

void DrawParticles()
{
    RenderState& state = g_pDevice->state;
    state.stage[0].UseSmoothFilter();
    g_pParticleSystem->Draw();
    state.stage[0].UsePointFilter();
    state.destBlend = Blend::InvSrcAlpha;
    state.depthWrite = false;
}

void DrawScene(const Scene& scene)
{
    g_pDevice->state.depthTest = true;
    DrawBackdrop(scene);
    scene.drawDialog();
    DrawParticles();
    if (scene.typing)
        DrawImeComposition();
    if (scene.fading)
        DrawFade();
}

void DrawCursor()
{
    if (g_iMouseTexture == NO_TEXTURE || !g_bShowCursor)
        return;
    g_pDevice->state.stage[0].UsePointFilter();
    g_pDevice->state.depthWrite = true;
    BindTexture(g_iMouseTexture);
    DrawCursorCell(CURSOR_CELL, CursorPos());
}
} // namespace

void DrawFrontText(Point pos, std::string_view text, u32 colour, int alpha)
{
    g_pTextRenderer->DrawText(TEXT_STYLE_SHADOW, pos.x, pos.y, alpha, colour, g_dwTextOutlineColour, text);
}

void BeginSolidSprites(int texture)
{
    g_pDevice->state.depthWrite = true;
    g_pDevice->state.depthTest = true;
    BindTexture(texture);
    g_pNullSprite->Draw();
}

void BeginDialogSprites()
{
    g_pDevice->state.stage[0].UsePointFilter();
    BeginSolidSprites(g_iLoginDialogTexture);
}

void RenderFrontEndScreen()
{
    if (g_iClientPhase == PHASE_ENTER_WORLD || g_iClientPhase == PHASE_IN_WORLD)
        return;

    g_pDevice->Clear(0);
    if (g_iClientScreen == SCREEN_LOGO || g_iClientScreen == SCREEN_LOGO_END)
    {
        DrawBackground(OPAQUE);
        DrawFade();
    }
    else if (const auto* scene = std::ranges::find(SCENES, g_iClientScreen, &Scene::screen); scene != std::end(SCENES))
    {
        DrawScene(*scene);
    }
    DrawCursor();
    g_pDevice->Present();
}
