// The rings on the ground that show where the casts of this frame are aimed.
#pragma once

#include "platform/vertices.h"

#include <span>

enum MarkerType
{
    MARKER_ACTOR = 1,
    MARKER_GROUND = 2,
};

// Markers of this colour darken the ground; all others are added to it.
constexpr int MARKER_COLOUR_DARK = 6;

struct CastMarker
{
    MarkerType m_iType = MARKER_ACTOR;
    int m_iColour = 0;
    float m_fSize = 0; // half the width
    Vec3 m_vPos;
    SpriteQuad m_aQuad{};
};

void ClearCastMarkers();

// False when this frame has no room for another.
bool AddCastMarker(const CastMarker& marker);

void BuildCastMarkerQuads();
std::span<const CastMarker> CastMarkers();
