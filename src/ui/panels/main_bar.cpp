// The gauges and the panel buttons at the bottom right. Positions are on the screen.
#include "common/format.h"
#include "common/own_values.h"
#include "ui/chat.h"
#include "ui/drawn_part.h"
#include "ui/hud.h"
#include "ui/mouse.h"
#include "ui/panels/panels.h"
#include "ui/ui_sprites.h"
#include "ui/widgets.h"
#include "world/actors/actor.h"

namespace
{

// From this level on the experience gauge has no text.
constexpr int MAX_LEVEL = 99;
constexpr int TRAIL_ALPHA = 95;
constexpr int GAUGE_X = 531;
constexpr int GAUGE_TEXT_X = 572;
constexpr int HP_Y = 520;
constexpr int MP_Y = 540;
constexpr int ST_Y = 558;
constexpr int EXP_Y = 576;
constexpr Point LEVEL_TEXT{555, 493};

// Eight cells, each 30 by 24 and spaced 33 by 44, so there are gaps between the buttons where a
// press hits nothing.
constexpr CellGrid BUTTON_CELLS{
    .x = 629, .y = 509, .columns = 4, .rows = 2, .stepX = 33, .stepY = 44, .width = 30, .height = 24};

struct BarButton
{
    PanelId panel = CnltNone; // none: the help button
    // Points to the global sprite pointer, which is read only when drawing, so the table can be
    // constexpr. Null means the button has no lit picture.
    Sprite2D* const* litSprite = nullptr;
};

// In the order of the cells, since the cell index picks the entry. The size comes from the grid,
// so a cell that CellAt returns has an entry; one left out here would act as the help button.
constexpr std::array<BarButton, BUTTON_CELLS.Count()> BUTTONS{{
    {CnltState, &g_pStateButtonLitSprite},
    {CnltEQ, &g_pEquipButtonLitSprite},
    {CnltItem, &g_pItemButtonLitSprite},
    {CnltSkill, &g_pSkillButtonLitSprite},
    {CnltPartyInfo, &g_pPartyButtonLitSprite},
    {CnltGuildInfo},
    {CnltNone},
    {CnltGameOption, &g_pOptionButtonLitSprite},
}};

void DrawTrailingGauge(Sprite2D* sprite, int y, float percent, float trail)
{
    // The faint trail goes first and the true value over it, so the trail shows only where it is
    // longer: at 60 percent with a trail of 80, the part from 60 to 80 is faint.
    DrawGauge(sprite, {GAUGE_X, y}, trail, TRAIL_ALPHA);
    DrawGauge(sprite, {GAUGE_X, y}, percent);
}

void DrawValues(const Actor& own)
{
    const auto onGauge = [](int y, std::string_view text) { DrawCentredText({GAUGE_TEXT_X, y - 1}, text); };

    DrawCentredText(LEVEL_TEXT, Format("Lv.%2d %s", own.m_iLevel, ClassName(own.m_iJob)));
    onGauge(HP_Y, Format("%d/%d", own.m_iHp, own.m_iHpMax));
    onGauge(MP_Y, Format("%d/%d", own.m_iMp, own.m_iMpMax));
    onGauge(ST_Y, Format("%d/%d", own.m_iSt, own.m_iStMax));
    // Without a next amount there is no share to work out, so the text is left out rather than
    // dividing by zero.
    if (own.m_iLevel < MAX_LEVEL && own.m_iExpNext != 0)
        onGauge(EXP_Y, Format("%2.2f %%", GaugePercent(own.m_iExp, own.m_iExpNext)));
}

} // namespace

void DrawMainBar()
{
    BeginDrawnPart(DrawnLayer::Panel, CnltMain);
    BindTexture(g_iInterFaceTexture);
    g_pMainBarSprite->Draw();
    DrawTrailingGauge(g_pHpGaugeSprite, HP_Y, g_fHpPercent, g_fHpPercentTrail);
    DrawTrailingGauge(g_pMpGaugeSprite, MP_Y, g_fMpPercent, g_fMpPercentTrail);
    DrawTrailingGauge(g_pStGaugeSprite, ST_Y, g_fStPercent, g_fStPercentTrail);
    DrawGauge(g_pExpGaugeSprite, {GAUGE_X, EXP_Y}, g_fExpPercent);
    for (const auto& [panel, litSprite] : BUTTONS)
    {
        // The guild and help buttons have no lit sprite, so the pointer is tested before anything
        // is drawn through it.
        if (litSprite && IsPanelOpen(panel))
            (*litSprite)->Draw();
    }
    // The gauges draw from global percentages and need no actor; only the numbers do, and they are
    // left out while there is none.
    if (const Actor* own = OwnActor())
        DrawValues(*own);
}

void OnClickMainBar()
{
    // Each button toggles a panel or prints the help once, however fast it is pressed again.
    const auto cell = BUTTON_CELLS.CellAt(CursorPos());
    if (!cell || IsSecondPress())
        return;

    // Past the test above every press does something, so the sound is played once here for all the
    // buttons.
    PlayClickSound();
    // CnltNone stands for the help text and is no panel to toggle. The inventory has its own
    // toggle function, so it must not go through TogglePanel.
    if (const PanelId panel = BUTTONS[*cell].panel; panel == CnltNone)
        PrintChatHelp();
    else if (panel == CnltItem)
        ToggleItemPanel();
    else
        TogglePanel(panel);
}
