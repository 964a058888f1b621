#include "app/flow/flow.h"
#include "app/world_frame/balloon.h"
#include "app/world_frame/passes.h"
#include "common/options.h"
#include "common/party.h"
#include "render/render_device.h"
#include "ui/chat.h"
#include "ui/drag_drop.h"
#include "ui/drawn_part.h"
#include "ui/hud.h"
#include "ui/mouse.h"
#include "ui/panels/panels.h"
#include "ui/targeting.h"
#include "ui/ui_sprites.h"
#include "ui/world_clicks.h"
#include "world/picking.h"

namespace
{

constexpr u32 NOTICE_COLOUR = 0xFFF600;

// A cell of the cursor texture, and the point of it that lies at the mouse position.
struct CursorShape
{
    int cell = 0;
    Point hotSpot;
};

constexpr Point CELL_CENTRE{16, 16};
constexpr CursorShape CURSOR_ATTACK{0, {}};
constexpr CursorShape CURSOR_TARGETING{3, CELL_CENTRE};
constexpr CursorShape CURSOR_NORMAL{4, {}};
constexpr CursorShape CURSOR_PICK_UP{5, CELL_CENTRE};
constexpr CursorShape CURSOR_GRAB{6, CELL_CENTRE};
constexpr CursorShape CURSOR_TALK{7, CELL_CENTRE};
constexpr int FIRST_LEVEL_CELL = 8;

CursorShape ChooseCursor()
{
    if (g_bTargeting)
        return g_byChosenLevel > 0 ? CursorShape{FIRST_LEVEL_CELL + g_byChosenLevel - 1, CELL_CENTRE}
                                   : CURSOR_TARGETING;
    // While a dialogue holds the world, or the own character may not act, a press on what lies beneath does nothing.
    if (!MayActOnWorld())
        return CURSOR_NORMAL;
    switch (g_iPickKind)
    {
    case PICK_GROUND_ITEM: return IsLeftHeld() ? CURSOR_GRAB : CURSOR_PICK_UP;
    case PICK_MONSTER: return CURSOR_ATTACK;
    case PICK_NPC: return CURSOR_TALK;
    case PICK_PLAYER: return InPartyBattle() ? CURSOR_ATTACK : CURSOR_NORMAL;
    default: return CURSOR_NORMAL;
    }
}

} // namespace

void DrawMiniMapPass()
{
    if (g_iRaidaMapMode <= 0)
        return;
    g_pDevice->state.stage[0].UseSmoothFilter();
    BeginDrawnPart(DrawnLayer::MiniMap);
    DrawMiniMap();
}

void DrawPanelPass()
{
    g_pDevice->state.stage[0].UsePointFilter();
    g_pDevice->state.alphaBlend = true;
    BindTexture(g_iInterFaceTexture);
    // A panel that reaches over the chat area shows whole, as it takes its presses there.
    BeginDrawnPart(DrawnLayer::Panel, CnltChatLog);
    DrawChatArea();
    BindTexture(g_iInterFaceTexture);
    DrawOpenPanels();
    BindTexture(g_iInterFaceTexture);
    DrawMainBar();
    DrawStatusEffectIcons();
}

void DrawNotice()
{
    if (g_nNoticeTicks <= 0)
        return;
    DrawBalloon({g_fNoticeLeft, g_fNoticeTop, g_fNoticeRight, g_fNoticeBottom}, g_szNoticeText, NOTICE_COLOUR,
                NOTICE_LINE_BYTES, NOTICE_MAX_LINES);
    --g_nNoticeTicks;
}

void DrawWorldCursor()
{
    if (g_iMouseTexture == NO_TEXTURE || !g_bShowCursor)
        return;
    if (!g_bTargeting && g_iPickKind == PICK_NONE && DrawDraggedIcon())
        return;

    const CursorShape shape = ChooseCursor();
    BindTexture(g_iMouseTexture);
    DrawCursorCell(shape.cell, CursorPos() - shape.hotSpot);
}
