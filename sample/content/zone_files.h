// Turns a landscape and its scenery into the four files of a zone.
#pragma once

#include "sample/content/scenery.h"

namespace sample
{

Bytes ZoneGeometry(const Landscape& land, const Scenery& scenery);

// The same shapes, with the floor cut into as many triangles as fit that size.
Bytes ZoneGeometryOfSize(const Landscape& land, const Scenery& scenery, size_t bytes);

Bytes ZoneBlockMap(const Landscape& land, const Scenery& scenery);
Image ZoneLightMap(const Landscape& land, const Scenery& scenery);

// The map fills a square of that side in the texture's top-left corner.
Image ZoneMiniMap(const Landscape& land, const Scenery& scenery, int side);

} // namespace sample
