#include "render/draw_lists.h"

#include "render/camera.h"
#include "world/zone/atmosphere.h"
#include "world/zone/terrain.h"

#include <algorithm>

namespace
{

// Equal depths go by index, so that figures on one spot do not swap places from frame to frame.
bool CompareDrawSortEntries(const DrawSortEntry& a, const DrawSortEntry& b)
{
    return a.depth != b.depth ? a.depth > b.depth : a.index < b.index;
}

} // namespace

void SortFarthestFirst(std::span<DrawSortEntry> entries)
{
    for (DrawSortEntry& entry : entries)
    {
        if (std::isnan(entry.depth))
            entry.depth = 0;
    }
    std::ranges::sort(entries, CompareDrawSortEntries);
}

void SortDrawLists()
{
    g_pTerrain->Cull(g_vCameraDir, g_vCameraEye, g_fViewFarDistance);
    g_aGroundItemDrawList.Sort();
    g_aActorDrawList.Sort();
    g_aEffectDrawList.Sort();
}
