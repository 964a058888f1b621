// The character's level, title, stats and further values.
#include "app/input/text_input.h"
#include "common/format.h"
#include "common/own_values.h"
#include "net/requests.h"
#include "ui/layouts.h"
#include "ui/panels/panels.h"
#include "ui/raise_costs.h"
#include "ui/ui_sprites.h"
#include "world/actors/actor.h"

namespace
{

constexpr Point LEVEL{59, 20};
constexpr Point TITLE{150, 20};
constexpr Rect EDIT_TITLE{15, 136, 93, 156};
// Gives the clickable buttons at y 43, 63, 83 and 103. OnClickStatePanel uses the row found here
// directly as an index into STATS, so rows must equal the number of entries there and keep their
// order.
constexpr CellGrid RAISE_BUTTONS{.x = 68, .y = 43, .rows = 4, .stepY = 20, .width = 11, .height = 7};

// The members are references, so the constexpr tables stay fixed while each draw reads the current
// values of the globals.
struct Stat
{
    const int& base;
    const int& total;
    const u16& raiseCost;
    int y;
};

constexpr Stat STATS[] = {
    {g_iStat1Base, g_iStat1Total, g_wStat1RaiseCost, 41},
    {g_iStat2Base, g_iStat2Total, g_wStat2RaiseCost, 61},
    {g_iStat3Base, g_iStat3Total, g_wStat3RaiseCost, 81},
    {g_iStat4Base, g_iStat4Total, g_wStat4RaiseCost, 101},
};

struct Number
{
    const int& value;
    std::string_view format;
    Point at;
};

constexpr Number NUMBERS[] = {
    {g_iStatPoints, "%4d", {215, 141}}, {g_iStateValue1, "%4d", {144, 41}},  {g_iStateValue2, "%2d", {139, 61}},
    {g_iStateValue3, "%3d", {157, 61}}, {g_iStateValue4, "%2d", {84, 121}},  {g_iStateValue5, "%3d", {106, 121}},
    {g_iStateValue6, "%4d", {144, 81}}, {g_iStateValue7, "%4d", {144, 101}},
};

// Picks one of three layouts. The raise button and its cost take the place of the total, so base
// and total appear together only while the stat cannot be raised.
void DrawStat(const PanelPainter& paint, const Stat& stat)
{
    if (stat.raiseCost != 0)
    {
        paint.Text({49, stat.y}, Format("%3d", stat.base));
        paint.Sprite(g_pScrollUpSprite, {RAISE_BUTTONS.x, stat.y + 1});
        paint.Text({80, stat.y}, Format("%2d", stat.raiseCost));
    }
    else if (stat.base == stat.total)
    {
        // With nothing added to the base, one number is enough, and it stands further right than
        // the pair below.
        paint.Text({61, stat.y}, Format("%3d", stat.base));
    }
    else
    {
        paint.Text({49, stat.y}, Format("%3d/%3d", stat.base, stat.total));
    }
}

void DrawLevelAndTitle(const PanelPainter& paint, const Actor& own)
{
    paint.Text(LEVEL, Format("%3d", own.m_iLevel));
    // Another line that has the keys, the money line of a trade or the amount box, leaves the title in sight.
    if (g_iActiveTextInput == TEXT_INPUT_STATE_FIELD)
        paint.Text(TITLE, TextInputView(TEXT_INPUT_STATE_FIELD));
    else
        paint.Text(TITLE, own.m_szTitle);
}

} // namespace

void DrawStatePanel(bool dimmed)
{
    const PanelPainter paint(CnltState, dimmed);
    paint.Frame(g_pStateBackSprite);
    // Without an own actor the level and title stay blank, while the stats still appear because
    // they come from globals.
    if (const Actor* own = OwnActor())
        DrawLevelAndTitle(paint, *own);
    for (const Stat& stat : STATS)
        DrawStat(paint, stat);
    for (const auto& [value, format, at] : NUMBERS)
        paint.Text(at, Format(format, value));
}

void OnClickStatePanel()
{
    const PanelClick click(CnltState);
    if (click.CloseButton(CLOSE_BUTTON))
        return;

    if (click.In(EDIT_TITLE))
        SelectTextInput(TEXT_INPUT_STATE_FIELD);
    else if (const auto stat = click.CellIn(RAISE_BUTTONS); stat && STATS[*stat].raiseCost != 0 && !click.SecondPress())
        SendRaiseStat(*stat + 1); // a point spent by a double click would be spent twice
}
