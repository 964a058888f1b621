// The particle bursts that hits and projectiles ask for bit by bit. None is emitted while particles are switched off.
#pragma once

#include "platform/maths.h"
#include "platform/types.h"

enum : u16
{
    HIT_BURST_FLAMES = 0x01,
    HIT_BURST_FROST = 0x02,
    HIT_BURST_CLOUDS = 0x04,
    HIT_BURST_WISPS = 0x08,
    HIT_BURST_SHOCKWAVE = 0x10,
};

enum : u16
{
    ARRIVAL_BURST_FLAMES = 0x01,
    ARRIVAL_BURST_FROST = 0x02,
    ARRIVAL_BURST_CLOUD_RING = 0x04,
};

void SpawnHitBursts(const Vec3& centre, u16 bits);

// A higher level makes them larger and denser.
void SpawnArrivalBursts(const Vec3& pos, u16 bits, int level);
