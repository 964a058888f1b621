/*
 * Draws the equipment as icons with names in two columns, and begins a drag from the filled slot
 * that is pressed. Drawing and clicking both look slots up with ItemAt, so an empty slot shows no
 * icon and cannot be picked up. EquipmentSlotIn turns a press into a slot or NO_SLOT, and is
 * visible outside this file as well.
 */
#include "app/tables/tables.h"
#include "common/format.h"
#include "common/items.h"
#include "render/fonts.h"
#include "ui/drag_drop.h"
#include "ui/layouts.h"
#include "ui/panels/panels.h"
#include "ui/ui_sprites.h"

namespace
{

constexpr Rect CLOSE{244, 3, 250, 9};
constexpr Point OFF_HAND_LABEL{200, 73};
constexpr Point OFF_HAND_COUNT{207, 72};

// The names stand beside the two columns of icons, against the panel's edges.
constexpr int LEFT_COLUMN_X = EQUIPMENT_ICONS[0].x;
constexpr int NAMES_LEFT = 23;
// The edge where the right column's names end, not where they begin.
constexpr int NAMES_RIGHT = 235;
constexpr int NAME_BELOW_ICON = 14;

void DrawSlot(const PanelPainter& paint, int slot, const InventorySlot& item)
{
    const Point icon = EQUIPMENT_ICONS[slot];
    const bool onLeft = icon.x == LEFT_COLUMN_X;
    const std::string_view name = ItemLongName(item.itemId);
    // Right-hand names are set flush right by their length: 10 characters in cells 6 wide start at
    // 235 - 60 = 175.
    const int nameX = onLeft ? NAMES_LEFT : NAMES_RIGHT - static_cast<int>(name.size()) * g_iTextCellWidth;

    paint.ItemIcon(item.icon, icon);
    paint.Text({nameX, icon.y + NAME_BELOW_ICON}, name, GradeColour(item.grade));
    // The off-hand slot always shows its count; another slot does so only in the right column and
    // with ammunition. Both write at the same place.
    if (slot == EQUIP_OFF_HAND || (!onLeft && item.type == ITEM_TYPE_AMMUNITION))
        paint.Text(OFF_HAND_COUNT, Format("%4d", item.count));
}

} // namespace

int EquipmentSlotIn(const PanelClick& click)
{
    for (int slot = 0; slot < EQUIPMENT_ROWS; ++slot)
    {
        if (ItemAt(CnltEQ, slot) && click.In(EquipmentBox(slot)))
            return slot;
    }
    return NO_SLOT;
}

void DrawEquipPanel(bool dimmed)
{
    const PanelPainter paint(CnltEQ, dimmed);
    paint.Frame(g_pEquipBackSprite);
    // The label is drawn unless the off hand holds ammunition; an empty slot has it too.
    if (const InventorySlot* offHand = ItemAt(CnltEQ, EQUIP_OFF_HAND);
        !offHand || offHand->type != ITEM_TYPE_AMMUNITION)
        paint.Sprite(g_pEquipTitleSprite, OFF_HAND_LABEL);

    for (int slot = 0; slot < EQUIPMENT_ROWS; ++slot)
    {
        if (const InventorySlot* item = ItemAt(CnltEQ, slot))
            DrawSlot(paint, slot, *item);
    }
}

void OnClickEquipPanel()
{
    const PanelClick click(CnltEQ);
    // The close button is tried before the slot is used, so a press that closes the panel never
    // starts a drag.
    if (const int slot = EquipmentSlotIn(click); !click.CloseButton(CLOSE) && slot != NO_SLOT)
        BeginDrag(CnltEQ, slot);
}
