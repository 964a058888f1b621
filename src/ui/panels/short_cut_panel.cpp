/*
 * Draws the grid of short cuts with the name of the one under the cursor, and turns a double click
 * into its use and a single press into the start of a drag. A cell is tried as an item first and
 * as a skill second, for the picture as for the name, so that the two agree. A cell that is
 * neither draws nothing and cannot be dragged.
 */
#include "app/tables/tables.h"
#include "common/format.h"
#include "common/items.h"
#include "common/skills.h"
#include "ui/drag_drop.h"
#include "ui/layouts.h"
#include "ui/panels/panels.h"
#include "ui/short_cuts.h"
#include "ui/ui_sprites.h"

namespace
{

constexpr Rect CLOSE{309, 2, 315, 8};

// From the corner of the cell.
constexpr Point ITEM_COUNT{4, 16};
constexpr Point SKILL_ICON{4, 2};
constexpr Point SKILL_LEVEL{12, 16};

void DrawSlot(const PanelPainter& paint, const ShortCutSlot& row, Point cell)
{
    if (const InventorySlot* item = ShortCutItem(row))
    {
        paint.ItemIcon(item->icon, cell);
        paint.OutlinedText(cell + ITEM_COUNT, Format("%4d", row.m_iCount));
    }
    else if (const SkillSlot* skill = ShortCutSkill(row))
    {
        paint.SkillIcon(skill->skillId, cell + SKILL_ICON);
        if (row.m_iLevel > 0)
            paint.OutlinedText(cell + SKILL_LEVEL, Format("%3d", row.m_iLevel));
    }
}

std::string_view NameOf(const ShortCutSlot& row)
{
    if (const InventorySlot* item = ShortCutItem(row))
        return ItemName(item->itemId);
    const SkillSlot* skill = ShortCutSkill(row);
    return skill ? SkillName(skill->skillId) : "";
}

} // namespace

void DrawShortCutPanel()
{
    const PanelPainter paint(CnltShortCut, false);
    paint.Frame(g_pShortCutBackSprite);
    for (int cell = 0; cell < SHORT_CUT_CELLS.Count(); ++cell)
        DrawSlot(paint, g_aShortCut[cell], SHORT_CUT_CELLS.Corner(cell));

    // The name is drawn after the cells so that no icon covers it. A hover that matches no cell
    // finds no row and shows no name.
    const int hover = paint.State().m_iHover;
    if (const ShortCutSlot* row = EntryAt(g_aShortCut, hover))
        paint.Text(SHORT_CUT_CELLS.Corner(hover), NameOf(*row));
}

void OnClickShortCutPanel(bool doubleClick)
{
    const PanelClick click(CnltShortCut);
    const auto cell = click.CellIn(SHORT_CUT_CELLS);
    // While something is being dragged, a press must neither use a cell nor begin a second drag.
    if (click.CloseButton(CLOSE) || !cell || g_bDragging)
        return;

    if (doubleClick)
        UseShortCutSlot(*cell);
    else if (ShortCutItem(g_aShortCut[*cell]) || ShortCutSkill(g_aShortCut[*cell]))
        BeginDrag(CnltShortCut, *cell);
}
