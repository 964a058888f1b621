// The current zone: its row of the zone table, its walkable cells, its minimap and its marked points.
#pragma once

#include "platform/maths.h"
#include "platform/types.h"

#include <array>
#include <span>
#include <string_view>

// Zone numbers run from 0 to 127; only the first 34 name a zone.
constexpr int ZONE_NUMBER_COUNT = 128;

struct ZoneInfo
{
    std::string_view displayName;
    std::string_view fileName; // the stem of every file of the zone
    Vec2 miniMapTextureSize;
    Vec2 miniMapImageSize; // the image lies in the texture's top-left corner
};

// An empty row for a number that names no zone.
const ZoneInfo& ZoneInfoOf(i64 zone);

inline int g_iZone = 0;

// Loads the block map, the minimap and the terrain of g_iZone, advancing the loading screen. Logs a failure.
bool LoadZoneMap();
void FreeBlockMap();

// The first step of LoadZoneMap: Map\<file name>.blk of the zone. Logs a failure.
bool LoadBlockMap(const ZoneInfo& zone);

// The block map has one cell per world unit.
inline int g_nBlockColumns = 0;
inline int g_nBlockRows = 0;

// False outside the block map.
bool IsCellWalkable(int column, int row);

inline int g_iMiniMapTexture = -1;
inline float g_fMiniMapCellScale = 0;
inline float g_fMiniMapLeft = 0;
inline float g_fMiniMapTop = 0;

// Where the minimap shows a ground position, in picture pixels.
Vec2 MiniMapPosition(float x, float y);

// A place that the server marks: it glows in the world and shows on the minimap.
struct ZonePoint
{
    u16 x = 0;
    u16 y = 0;
    Vec2 miniMapPos; // the top-left corner of its symbol
};

constexpr int MAX_ZONE_POINTS = 10;

extern std::array<ZonePoint, MAX_ZONE_POINTS> g_aZonePoints;
extern std::array<float, MAX_ZONE_POINTS> g_afZonePointHeight; // of the ground
inline int g_nMiniMapPoints = 0;

// The points in use.
std::span<ZonePoint> ZonePoints();

// Gives each point its height and minimap position, once the zone is loaded.
void PlaceZonePoints();
