/*
 * Keeps the items lying on the ground in a table of slots, with a second table that maps a server
 * id to its slot. Adding an item fills a slot and starts its toss if it was dropped; the update
 * then moves it, rebuilds its billboard and enters it in the draw list, which picking also reads.
 * Lookups by id check the slot's own id as well, so a map entry counts only when both tables
 * agree. A map entry of 0 means no item, which is why slot 0 must stay empty.
 */
#include "world/ground_items.h"

#include "common/lookup.h"
#include "net/requests.h"
#include "render/draw_lists.h"
#include "render/sprite_life.h"
#include "ui/ui_sprites.h"
#include "world/camera_modes.h"
#include "world/picking.h"
#include "world/zone/terrain.h"

namespace
{
constexpr u32 g_dwGroundItemHighlight = 0xFFF24C4C;
constexpr int BLINK_PERIOD = 240;
constexpr int BLINK_FRAMES = 5;

// Per frame, not per second. A dropped item starts 3.5 above the ground, rises to about 5 in five
// frames as its speed runs from 0.5 down to 0, and is set on the ground in the sixteenth.
constexpr float TOSS_HEIGHT = 3.5f;
constexpr float TOSS_SPEED = 0.5f;
constexpr float TOSS_GRAVITY = 0.1f;

// An icon of 32 x 28 pixels, its lower edge a little in the ground.
constexpr QuadCorners ITEM_CORNERS = UprightRect(1, -1.066f, 1.066f, -0.7f, 1.16f);
constexpr Vec3 LABEL_POINT{1, 0, 1};

int FindFreeSlot()
{
    for (int slot = 1; slot < GROUND_ITEM_SLOTS; ++slot)
        if (!g_pGroundItemTable[slot].m_bInUse)
            return slot;
    return NO_SLOT;
}

void InitGroundItemQuad(GroundItem& item)
{
    SetQuadNormal(item.m_aQuad, SPRITE_NORMAL);
    if (const Sprite2D* icon = ItemIconSprite(item.m_abItem.icon))
    {
        SetQuadUv(item.m_aQuad, icon->Uv());
        item.m_bHasIcon = true;
    }
}

void Fall(GroundItem& item)
{
    item.m_vPos.z += item.m_fFallSpeed;
    item.m_fFallSpeed -= TOSS_GRAVITY;
    // The last step usually overshoots, so the height is set back to the ground exactly.
    if (item.m_vPos.z < item.m_fGroundZ)
    {
        item.m_vPos.z = item.m_fGroundZ;
        item.m_bFalling = false;
    }
}

void BuildQuad(GroundItem& item)
{
    const Mat4 world = g_mBillboard * Translation(item.m_vPos);
    PlaceQuad(item.m_aQuad, ITEM_CORNERS, world);
    // Uses the same matrix as the quad, so the label point follows the item through its fall and
    // turns with the camera.
    item.m_vLabelPos = TransformCoord(LABEL_POINT, world);

    // The count goes up before the test, so a new item is highlighted for counts 1 to 4, and later
    // for five frames in each period, such as 240 to 244.
    const bool highlighted = ++item.m_wBlink % BLINK_PERIOD < BLINK_FRAMES;
    if (item.m_bHasIcon)
        SetQuadColour(item.m_aQuad, highlighted ? g_dwGroundItemHighlight : OPAQUE_WHITE);
}
} // namespace

GroundItem* GroundItemAt(int slot)
{
    GroundItem* item = EntryAt(g_pGroundItemTable, slot);
    return item && item->m_bInUse ? item : nullptr;
}

int FindGroundItemSlot(int id)
{
    const u16* slot = EntryAt(g_pGroundItemIdMap, id);
    const GroundItem* item = slot ? GroundItemAt(*slot) : nullptr;
    // The map entry alone is not proof: the slot must be in use and carry this very id.
    return item && item->m_wId == id ? *slot : NO_SLOT;
}

void AddGroundItem(int id, Vec2 ground, bool dropped, const GroundItemData& data)
{
    const int known = FindGroundItemSlot(id);
    const int slot = known != NO_SLOT ? known : FindFreeSlot();
    // A full table still accepts an id that is already known, since its slot is reused. An id
    // outside the map is refused before either table is written.
    if (slot == NO_SLOT || !InTable(g_pGroundItemIdMap, id))
        return;

    const float groundZ = g_pTerrain->GetGroundHeight(ground.x, ground.y);
    g_pGroundItemIdMap[id] = static_cast<u16>(slot);
    // Assigning the whole item also resets the blink count, the quad and m_bHasIcon, so nothing of
    // a replaced item remains. The quad must therefore be set up after this.
    g_pGroundItemTable[slot] = {.m_bInUse = true,
                                .m_wId = static_cast<u16>(id),
                                .m_fGroundZ = groundZ,
                                .m_abItem = data,
                                .m_vPos = {ground.x, ground.y, dropped ? groundZ + TOSS_HEIGHT : groundZ},
                                .m_bFalling = dropped,
                                .m_fFallSpeed = TOSS_SPEED};
    InitGroundItemQuad(g_pGroundItemTable[slot]);
}

void RemoveGroundItem(int id)
{
    const int slot = FindGroundItemSlot(id);
    if (GroundItem* item = GroundItemAt(slot))
    {
        // Else the marker of a pick-up aimed at it would stand over the next item that takes the slot.
        if (g_iActionTargetKind == PICK_GROUND_ITEM && g_iActionTargetSlot == slot)
            ClearActionTarget();
        *item = {};
        g_pGroundItemIdMap[id] = 0;
    }
}

void ClearGroundItems()
{
    // The draw list holds slot numbers that picking uses without asking whether the slot is in
    // use, so it is emptied together with the tables.
    g_pGroundItemTable.fill({});
    g_pGroundItemIdMap.fill(0);
    g_aGroundItemDrawList.Clear();
}

void UpdateGroundItems()
{
    g_aGroundItemDrawList.Clear();
    for (int slot = 1; slot < GROUND_ITEM_SLOTS; ++slot)
    {
        GroundItem& item = g_pGroundItemTable[slot];
        if (!item.m_bInUse)
            continue;
        if (item.m_bFalling)
            Fall(item);
        BuildQuad(item);
        // Added after the fall step, so that the depth along the camera's direction belongs to the
        // position just built.
        g_aGroundItemDrawList.Add(slot, Dot(g_vCameraDir, item.m_vPos));
    }
}

// Not inline, so that AddressSanitizer guards the ends of these tables.
std::array<GroundItem, GROUND_ITEM_SLOTS> g_pGroundItemTable;
std::array<u16, GROUND_ITEM_IDS> g_pGroundItemIdMap;
