/*
 * Keeps the cast markers of one frame in a fixed array and turns each into a textured, coloured
 * quad lying flat on the ground. A frame runs in order: ClearCastMarkers(), AddCastMarker() for
 * each marker, BuildCastMarkerQuads(), then CastMarkers() to read the result. A marker added after
 * the build still carries the quad that it was passed in with.
 */
#include "world/actors/cast_markers.h"

#include "common/angles.h"
#include "common/client_state.h"
#include "common/lookup.h"
#include "world/actors/sprite_element.h"

namespace
{

constexpr std::array<u32, 12> g_adwMarkerColours{
    0xFF7F7F7F, 0xFF4C4C26, 0xFF3F3F7F, 0xFF7F3333, 0xFF7F7F33, 0xFFA5A5A5,
    0xFFA5A5A5, 0xFF266666, 0xFF266626, 0xFF664C33, 0xFF7F7F7F, 0xFF7F7F7F,
};

constexpr UvRect RING_UV{1 / 255.0f, 1 / 255.0f, 64 / 255.0f, 64 / 255.0f};
constexpr UvRect CIRCLE_UV{1 / 255.0f, 99 / 255.0f, 128 / 255.0f, 226 / 255.0f};
constexpr float RING_DEGREES_PER_FRAME = 2;
constexpr float CIRCLE_DEGREES_PER_FRAME = 0.5f;

std::array<CastMarker, 23> g_pCastMarkers;
// Only the first g_nCastMarkers entries count; those behind them are leftovers of earlier frames.
size_t g_nCastMarkers = 0;

void BuildQuad(CastMarker& marker)
{
    const bool ring = marker.m_iType == MARKER_ACTOR;
    // The angle comes straight from a frame counter, so 45 frames turn the ring by 90 degrees. The
    // turn runs on without a jump only if the ring's counter wraps at a multiple of 180 and the
    // circle's at a multiple of 720.
    const float degrees = ring ? static_cast<float>(g_iFrameCycle) * RING_DEGREES_PER_FRAME
                               : static_cast<float>(g_iLongFrameCycle) * CIRCLE_DEGREES_PER_FRAME;
    const u32* colour = EntryAt(g_adwMarkerColours, marker.m_iColour);

    // The square is laid about the origin first, so that the rotation spins it in place; the
    // translation then carries it to its position.
    PlaceFlatQuad(marker.m_aQuad, {}, marker.m_fSize);
    TransformQuad(marker.m_aQuad, RotationZ(degrees * RADIANS_PER_DEGREE) * Translation(marker.m_vPos));
    SetQuadUv(marker.m_aQuad, ring ? RING_UV : CIRCLE_UV);
    // A colour number outside the table falls back to the first colour.
    SetQuadColour(marker.m_aQuad, colour ? *colour : g_adwMarkerColours[0]);
}

} // namespace

void ClearCastMarkers()
{
    g_nCastMarkers = 0;
}

bool AddCastMarker(const CastMarker& marker)
{
    if (g_nCastMarkers == g_pCastMarkers.size())
        return false;
    g_pCastMarkers[g_nCastMarkers++] = marker;
    return true;
}

void BuildCastMarkerQuads()
{
    for (CastMarker& marker : std::span(g_pCastMarkers).first(g_nCastMarkers))
        BuildQuad(marker);
}

std::span<const CastMarker> CastMarkers()
{
    return std::span(g_pCastMarkers).first(g_nCastMarkers);
}
