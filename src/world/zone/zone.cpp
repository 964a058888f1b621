/*
 * Loads the block map, minimap and terrain of a zone in that order, and converts ground positions
 * to minimap positions. LoadZoneMap ends early if the block map or the terrain fails. PlaceMiniMap
 * needs the size of the block map and sets the corner and scale that MiniMapPosition uses;
 * PlaceZonePoints needs these as well as the loaded terrain.
 */
#include "world/zone/zone.h"

#include "app/flow/loading.h"
#include "common/byte_reader.h"
#include "common/error_log.h"
#include "common/format.h"
#include "common/message_text.h"
#include "common/options.h"
#include "common/paths.h"
#include "platform/files.h"
#include "render/texture_manager.h"
#include "ui/ui_sprites.h"
#include "world/zone/terrain.h"

#include <algorithm>

namespace
{

constexpr int TEXT_NO_BLOCK_MAP = 98;
constexpr int TEXT_BLOCK_MAP_TOO_LARGE = 99;
constexpr int TEXT_LOADING_MINIMAP = 100;
constexpr int TEXT_LOADING_TERRAIN = 101;
constexpr int TEXT_NO_TERRAIN = 102;
constexpr int TEXT_TERRAIN_LOADED = 103;
constexpr int TEXT_PLACING_MINIMAP = 105;

constexpr size_t BLOCK_MAP_HEADER_BYTES = 8;
constexpr u64 MAX_BLOCK_CELLS = 64 * 1024 * 1024;
constexpr u8 CELL_WALKABLE = 1;

// The minimap is fitted into a square around this point.
constexpr Vec2 MINIMAP_CENTRE{705, 94};
constexpr float MINIMAP_SIDE = 149;
constexpr Vec2 POINT_SYMBOL_CENTRE{2, 2};

std::vector<u8> g_pBlockMap;

bool Fail(int messageText)
{
    WriteErrorLog(MessageText(messageText));
    return false;
}

} // namespace

bool LoadBlockMap(const ZoneInfo& zone)
{
    // Freeing first means that a failed load leaves no map, and IsCellWalkable then answers false
    // everywhere.
    FreeBlockMap();
    const auto bytes = LoadFile(Format("Map\\%s.blk", zone.fileName), BLOCK_MAP_HEADER_BYTES + MAX_BLOCK_CELLS);
    if (!bytes)
        return Fail(TEXT_NO_BLOCK_MAP);

    ByteReader file(*bytes);
    const u32 columns = file.U32();
    const u32 rows = file.U32();
    // The product is taken in 64 bits, since 65536 * 65536 would wrap to 0 in 32. The limit also
    // keeps the cell indices within an int.
    if (u64{columns} * rows > MAX_BLOCK_CELLS)
        return Fail(TEXT_BLOCK_MAP_TOO_LARGE);
    const std::span<const u8> cells = file.Bytes(u64{columns} * rows);
    // A side of zero gives no cells and fails here, so LoadZoneMap does not reach the division by
    // the longer side in PlaceMiniMap.
    if (cells.empty())
        return Fail(TEXT_NO_BLOCK_MAP);

    g_pBlockMap.assign(cells.begin(), cells.end());
    g_nBlockColumns = static_cast<int>(columns);
    g_nBlockRows = static_cast<int>(rows);
    return true;
}

namespace
{

void LoadMiniMap(const ZoneInfo& zone)
{
    const auto path = Format("%s\\Map\\%s.%s", g_szBaseDir, zone.fileName, g_szTextureExt.View());
    g_iMiniMapTexture = g_pTextureManager->Load(path, PixelFormat::A8R8G8B8, TEXTURE_TAG_ZONE);
    g_pMiniMapSprite->SetAlpha(MiniMapAlpha());
}

bool LoadTerrain(const ZoneInfo& zone)
{
    const auto lightMapPath = Format("Map\\%sShadow.%s", zone.fileName, g_szTextureExt.View());
    return g_pTerrain->Load(Format("Map\\%s.mel", zone.fileName), "Map\\Textures", lightMapPath) ||
           Fail(TEXT_NO_TERRAIN);
}

void PlaceMiniMap(const ZoneInfo& zone)
{
    const Vec2 image = zone.miniMapImageSize;
    // An image of 310 by 332 is scaled by 149 / 332 to about 139.1 by 149, which puts its left
    // edge near 635.4 and its top at 19.5. The lower bound of 1 keeps an empty image size from
    // dividing by zero.
    const Vec2 size = image * (MINIMAP_SIDE / std::max({image.x, image.y, 1.0f}));
    g_fMiniMapLeft = MINIMAP_CENTRE.x - size.x / 2;
    g_fMiniMapTop = MINIMAP_CENTRE.y - size.y / 2;
    g_fMiniMapCellScale = MINIMAP_SIDE / static_cast<float>(std::max(g_nBlockColumns, g_nBlockRows));
    g_pMiniMapSprite->SetSource(zone.miniMapTextureSize.x, zone.miniMapTextureSize.y, image.x, image.y, 0, 0);
    g_pMiniMapSprite->SetRect(g_fMiniMapLeft, g_fMiniMapTop, size.x, size.y);
}

} // namespace

bool LoadZoneMap()
{
    const ZoneInfo& zone = ZoneInfoOf(g_iZone);
    if (!LoadBlockMap(zone))
        return false;
    ShowLoadStep(20, TEXT_LOADING_MINIMAP);
    LoadMiniMap(zone);
    ShowLoadStep(25, TEXT_LOADING_TERRAIN);
    if (!LoadTerrain(zone))
        return false;
    ShowLoadStep(35, TEXT_TERRAIN_LOADED);
    ShowLoadStep(45, TEXT_PLACING_MINIMAP);
    PlaceMiniMap(zone);
    return true;
}

void FreeBlockMap()
{
    // Assigning a new vector gives the memory back, where clear would keep the capacity.
    g_pBlockMap = std::vector<u8>();
    g_nBlockColumns = g_nBlockRows = 0;
}

bool IsCellWalkable(int column, int row)
{
    // The range tests come first, so the row-by-row index is formed only for a cell inside the
    // map.
    return column >= 0 && column < g_nBlockColumns && row >= 0 && row < g_nBlockRows &&
           g_pBlockMap[row * g_nBlockColumns + column] == CELL_WALKABLE;
}

Vec2 MiniMapPosition(float x, float y)
{
    // Ground y grows upward and picture y downward, hence the flip. With 298 columns and rows the
    // scale is 0.5, and (100, 198) lands 50 pixels right of the left edge and 50 below the top.
    return Vec2{x, static_cast<float>(g_nBlockRows) - y} * g_fMiniMapCellScale + Vec2{g_fMiniMapLeft, g_fMiniMapTop};
}

std::span<ZonePoint> ZonePoints()
{
    // The count is cut to the table's size, so a count of 12 yields ten points.
    return std::span(g_aZonePoints).first(std::clamp<size_t>(g_nMiniMapPoints, 0, g_aZonePoints.size()));
}

void PlaceZonePoints()
{
    for (size_t i = 0; ZonePoint & point : ZonePoints())
    {
        g_afZonePointHeight[i++] = g_pTerrain->GetGroundHeight(point.x, point.y);
        point.miniMapPos = MiniMapPosition(point.x, point.y) - POINT_SYMBOL_CENTRE;
    }
}

// Not inline, so that AddressSanitizer guards the ends of these tables.
std::array<ZonePoint, MAX_ZONE_POINTS> g_aZonePoints;
std::array<float, MAX_ZONE_POINTS> g_afZonePointHeight;
