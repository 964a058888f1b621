// What lies under the cursor, decided once per frame in the world.
#pragma once

#include "platform/vertices.h"

// Also the target kinds of casts and requests on the wire.
enum PickKind : u16
{
    PICK_NONE = 0,
    PICK_MONSTER = 2,
    PICK_PLAYER = 3,
    PICK_NPC = 4,
    PICK_SELF = 5,
    PICK_GROUND_ITEM = 6,
    PICK_GROUND_CELL = 7, // only while a skill aimed at the ground waits for its target
};

constexpr int NO_PICK = 0xFFFF;

inline PickKind g_iPickKind = PICK_NONE;

// The slot and the server id of the picked actor or ground item. Both are NO_SLOT for a ground skill; when nothing
// is picked the index is NO_PICK and the id keeps its last value.
inline int g_iPickIndex = NO_PICK;
inline int g_iPickId = 0;

// Whether a walkable cell lies under the cursor, and which one, in whole world units.
inline bool g_bGroundPicked = false;
inline float g_fPickCellX = 0;
inline float g_fPickCellY = 0;
extern SpriteQuad g_aGroundCursorQuad;

// Needs the sorted draw lists. Ends targeting mode when the player cannot aim or the waiting skill takes no target.
void PickUnderCursor();

void ClearPick();
