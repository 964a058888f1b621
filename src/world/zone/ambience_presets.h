// The particle recipes of the zones. None of them looks at the particle switch.
#pragma once

#include "platform/vertices.h"

void SpawnZonePointRing(const Vec3& pos);
void SpawnZonePointSpark(const Vec3& pos);

// At a fixed place.
void SpawnLargeFlame(const Vec3& pos, int count);
void SpawnSmallFlame(const Vec3& pos, int count);
void SpawnSmoke(const Vec3& pos, int count);
void SpawnLargeSmoke(const Vec3& pos, int count);
void SpawnSpray(const Vec3& pos, int count);
void SpawnMist(const Vec3& pos, int count);
void SpawnGreenGlow(const Vec3& pos, int count);
void SpawnRisingSpin(const Vec3& pos, int count);

// Anywhere around the position.
void SpawnDriftingMote(const Vec3& pos, int count);
void SpawnColoredMote(const Vec3& pos, int count, const Colour& colour);
void SpawnSnowfall(const Vec3& pos, int count);
void SpawnRain(const Vec3& pos, int count);
