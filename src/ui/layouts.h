// The layouts that more than one panel, or a panel and the mouse, share.
#pragma once

#include "ui/widgets.h"

constexpr Rect CLOSE_BUTTON{247, 5, 253, 11};

// The small dialogs.
constexpr Point DIALOG_TEXT{23, 21};
constexpr Point DIALOG_BUTTON{194, 128};
constexpr int DIALOG_LINES = 8;

// The tall lists.
constexpr Point LIST_BACKGROUND{0, 2};
constexpr Point LIST_CLOSE_IMAGE{245, 0};
constexpr int LIST_ROWS = 8;
constexpr ScrollBar LIST_SCROLL{.track = Track::Long, .x = 231, .trackY = 24, .thumbY = 26, .upY = 19, .downY = 264};

constexpr int BAG_COLUMNS = 5;

constexpr CellGrid BagGrid(int x, int y, int width = 32, int height = 28)
{
    return {x, y, BAG_COLUMNS, 3, 42, 34, width, height};
}

// The inventory and its copy in a trade: hovering, dropping and describing use slightly smaller cells than a press.
constexpr CellGrid BAG_CELLS = BagGrid(21, 40);
constexpr CellGrid BAG_HOVER_CELLS = BagGrid(22, 39, 30, 26);
constexpr ScrollBar BAG_SCROLL{.track = Track::Short, .x = 231, .trackY = 47, .thumbY = 47, .upY = 40, .downY = 132};
constexpr Point BAG_HOVER_NAME{174, 144};

// The entry of a list that a visible cell of a scrolled bag shows.
inline int BagEntry(PanelId id, int cell)
{
    return g_aPanelState[id].m_iFirstRow * BAG_COLUMNS + cell;
}

constexpr CellGrid OWN_OFFER_CELLS = BagGrid(29, 190);
constexpr CellGrid PARTNER_OFFER_CELLS = BagGrid(29, 33);
constexpr CellGrid COMPOSITE_CELLS = BagGrid(278, 40);
constexpr CellGrid SHORT_CUT_CELLS{.x = 2, .y = 2, .columns = 9, .stepX = 34, .width = 32, .height = 28};

// The friend and party list, and the guild list: a row is drawn, selected and taken where it is pressed alike.
constexpr CellGrid PARTY_INFO_ROWS{.x = 34, .y = 36, .rows = 7, .stepY = 17, .width = 153, .height = 17};
constexpr CellGrid GUILD_INFO_ROWS{.x = 21, .y = 59, .rows = 15, .stepY = 17, .width = 153, .height = 17};

// A panel's hover value counts the choices from 1.
constexpr CellGrid CHOICE_ROWS{.x = 23, .y = 196, .rows = 5, .stepY = 25, .width = 211, .height = 17};

// By equipment slot.
constexpr std::array<Point, 10> EQUIPMENT_ICONS{
    {{77, 16}, {149, 16}, {77, 44}, {149, 44}, {149, 128}, {77, 128}, {77, 100}, {149, 100}, {77, 72}, {149, 72}}};

constexpr Rect EquipmentBox(int slot)
{
    return Rect{0, -2, 32, 26}.MovedBy(EQUIPMENT_ICONS[slot]);
}

// The first filled equipment slot under the cursor, or NO_SLOT.
int EquipmentSlotIn(const PanelClick& click);
