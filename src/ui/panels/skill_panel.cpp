/*
 * Lists the player's skills with their level and costs, and lets them be raised, used or dragged
 * from their rows. Drawing and clicking both go through ForEachVisibleSkill, so a press is tested
 * at the same offsets at which the row was drawn. The level chosen for a skill is kept in
 * g_aiSkillLevel, which the spinners change and which both the costs shown and the use of the
 * skill read.
 */
#include "app/tables/tables.h"
#include "common/format.h"
#include "common/message_text.h"
#include "common/own_values.h"
#include "common/skills.h"
#include "net/requests.h"
#include "ui/drag_drop.h"
#include "ui/layouts.h"
#include "ui/panels/panels.h"
#include "ui/raise_costs.h"
#include "ui/targeting.h"
#include "ui/ui_sprites.h"

#include <algorithm>

namespace
{

constexpr int TEXT_CAPACITY_COST = 167;

constexpr Point TITLE{107, 3};
constexpr Point CAPACITY_BOX{28, 289};
constexpr Point CAPACITY{67, 293};
constexpr Point POINTS_BOX{128, 289};
constexpr Point POINTS{188, 293};
constexpr Rect CLOSE{248, 5, 254, 11};
constexpr ScrollBar SCROLL{.track = Track::Long, .x = 231, .trackY = 25, .thumbY = 25, .upY = 18, .downY = 267};

// The first row; the others follow below it.
constexpr int ROW_HEIGHT = 32;
constexpr Point NAME{60, 22};
constexpr Point CAPACITY_COST{140, 22};
constexpr Point LEVEL{74, 37};
constexpr Point USE_COSTS{133, 37};
constexpr Rect ICON{24, 22, 47, 45};
constexpr Rect LEVEL_DOWN{61, 36, 68, 47};
constexpr Rect LEVEL_UP{121, 36, 128, 47};
constexpr Rect RAISE{210, 36, 220, 47};
constexpr Rect WHOLE_ROW{20, 23, 223, 47};

bool Scrolls()
{
    return g_nSkills > LIST_ROWS;
}

// A raise cost of 0 marks a skill that cannot be raised, however many points there are.
bool CanRaise(int row)
{
    return g_iSkillPoints > 0 && g_awSkillRaiseCost[row] != 0;
}

// Calls the function with the skill row and the offset of each visible row that holds a skill.
template <typename Function>
void ForEachVisibleSkill(Function function)
{
    // The offset comes from the row number, so an empty slot leaves a gap and the rows below it
    // stay in place. With a first row of 4, row 6 lies (6 - 4) * 32 = 64 pixels down.
    const int firstRow = g_aPanelState[CnltSkill].m_iFirstRow;
    for (int row = firstRow; row < std::min({firstRow + LIST_ROWS, g_nSkills, SKILL_ROWS}); ++row)
    {
        if (!g_aSkill[row].IsEmpty())
            function(row, Point{0, (row - firstRow) * ROW_HEIGHT});
    }
}

// Costs of 0 are left out: HP 0, MP 12 and ST 5 read "MP12 ST5".
FixedText<32> UseCostsText(const SkillCost& cost)
{
    FixedText<32> text;
    for (const auto& [format, amount] : {std::pair{"HP%d ", cost.hp}, {"MP%d ", cost.mp}, {"ST%d", cost.st}})
    {
        if (amount != 0)
            text.Append(Format<16>(format, amount));
    }
    return text;
}

void DrawRow(const PanelPainter& paint, int row, Point offset)
{
    const SkillSlot& skill = g_aSkill[row];
    const bool choice = skill.Has(SKILL_FLAG_LEVEL_CHOICE);
    // The chosen level may still be 0, which is shown, and has its costs looked up, as level 1.
    const int level = choice ? std::max(g_aiSkillLevel[row], 1) : skill.level;
    const auto corner = [&](const Rect& rect) { return Point{rect.left, rect.top} + offset; };

    paint.SkillIcon(skill.skillId, corner(ICON));
    paint.Text(NAME + offset, SkillName(skill.skillId));
    paint.Text(CAPACITY_COST + offset, Format(MessageText(TEXT_CAPACITY_COST), skill.capacityCost));
    paint.Text(LEVEL + offset, choice ? Format("Lv%2d/%2d", level, skill.level) : Format("Lv %d", level));
    paint.Text(USE_COSTS + offset, UseCostsText(SkillCostAt(skill.skillId, level)));
    if (choice && skill.level > 1)
    {
        paint.Sprite(g_pSpinUpSprite, corner(LEVEL_DOWN));
        paint.Sprite(g_pSpinDownSprite, corner(LEVEL_UP));
    }
    if (CanRaise(row))
        paint.Sprite(g_pScrollUpSprite, corner(RAISE));
}

void ClickRow(const PanelClick& click, int row, Point offset, bool doubleClick)
{
    const SkillSlot& skill = g_aSkill[row];
    int& chosen = g_aiSkillLevel[row];
    const auto in = [&](const Rect& rect) { return click.In(rect.MovedBy(offset)); };

    // The small rectangles lie within WHOLE_ROW and are tested before it, so that a fast second
    // press on a spinner steps again instead of using the skill. The steps add or subtract a
    // comparison, 0 or 1: with a skill at level 5, a chosen 5 does not go up and a chosen 1 does
    // not go down.
    if (in(RAISE) && CanRaise(row))
    {
        if (!doubleClick)
            SendRaiseSkill(row);
    }
    else if (in(LEVEL_DOWN) && skill.level > 1)
        chosen -= chosen > 1;
    else if (in(LEVEL_UP) && skill.level > 1)
        chosen += chosen < skill.level;
    else if (in(WHOLE_ROW) && doubleClick)
        BeginSkillUse(row, skill.Has(SKILL_FLAG_LEVEL_CHOICE) ? chosen : 0);
    // Stands apart from the chain above, so a double click on the icon both begins the use and
    // begins a drag.
    if (in(ICON))
        BeginDrag(CnltSkill, row);
}

} // namespace

void DrawSkillPanel(bool dimmed)
{
    const PanelPainter paint(CnltSkill, dimmed);
    paint.Frame(g_pListBackSprite, LIST_BACKGROUND);
    paint.Sprite(g_pSkillTitleSprite, TITLE);
    paint.Sprite(g_pCloseButtonSprite, LIST_CLOSE_IMAGE);
    paint.Sprite(g_pListHeaderSprite, CAPACITY_BOX);
    paint.Sprite(g_pSkillHeaderSprite, POINTS_BOX);
    if (Scrolls())
        paint.Scroll(SCROLL);

    ForEachVisibleSkill([&](int row, Point offset) { DrawRow(paint, row, offset); });
    paint.Text(POINTS, Format("%4d", g_iSkillPoints));
    paint.Text(CAPACITY, Format("%2d/%2d", g_nSkillCapacityUsed, g_nSkillCapacity));
}

void OnClickSkillPanel(bool doubleClick)
{
    const PanelClick click(CnltSkill);
    if (click.CloseButton(CLOSE) || (Scrolls() && click.Scroll(SCROLL)))
        return;
    ForEachVisibleSkill(
        [&](int row, Point offset)
        {
            // A skill that fails this test is still drawn, but its row takes no presses.
            if (UsableSkill(row))
                ClickRow(click, row, offset, doubleClick);
        });
}
