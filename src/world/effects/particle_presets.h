// The named particle recipes of combat and of the interface.
#pragma once

#include "platform/maths.h"
#include "platform/types.h"

struct Actor;

void SpawnMenuAmbientParticle();
void SpawnClickSparkle(int count);

// The number follows the anchor, which must outlive it.
void SpawnDamageNumber(const Vec3* anchor, u16 value);

// These three emit nothing while particles are switched off; all the others do.
void SpawnActorSparks(const Actor& actor);
void SpawnActorRingBurst(const Actor& actor);
void SpawnActorScatter(const Actor& actor, int count);

void SpawnActorBurstWithSound(const Actor& actor);
void SpawnTrailPuffs(const Vec3& pos, const Vec3& velocity, int count);
void SpawnImpactBurst(const Vec3& pos, const Vec3& velocity, int count);
void SpawnBlueGlow(const Vec3& pos, int count);
void SpawnPaleSparks(const Vec3& pos, int count);
void SpawnBlueSparkPairs(const Vec3& pos, int count);
void SpawnFlameBurst(const Vec3& pos, int count);
