// Items that lie on the ground, shown as billboards of their icons.
#pragma once

#include "common/fixed_text.h"
#include "platform/vertices.h"

constexpr int GROUND_ITEM_SLOTS = 200; // slot 0 is never used
constexpr int GROUND_ITEM_IDS = 500;

// As the server sent it: the icon and the grade may lie outside their tables.
struct GroundItemData
{
    u16 icon = 0;
    u8 count = 0;
    u8 grade = 0;
    FixedText<13> name;
};

struct GroundItem
{
    bool m_bInUse = false;
    u16 m_wId = 0;
    u16 m_wBlink = 0;
    float m_fGroundZ = 0;
    GroundItemData m_abItem;
    Vec3 m_vPos;
    Vec3 m_vLabelPos;
    bool m_bFalling = false;
    float m_fFallSpeed = 0;
    bool m_bHasIcon = false; // without one the quad is clear: it shows nothing but can be picked
    SpriteQuad m_aQuad{};
};

extern std::array<GroundItem, GROUND_ITEM_SLOTS> g_pGroundItemTable;
extern std::array<u16, GROUND_ITEM_IDS> g_pGroundItemIdMap;

// Null unless the slot is in use.
GroundItem* GroundItemAt(int slot);

// NO_SLOT when no item has that id.
int FindGroundItemSlot(int id);

// Replaces the item that has this id. Skipped when the id is outside the map or the table is full.
void AddGroundItem(int id, Vec2 ground, bool dropped, const GroundItemData& data);

void RemoveGroundItem(int id);
void ClearGroundItems();

// Animates the items and fills their draw list.
void UpdateGroundItems();
