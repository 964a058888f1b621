// The look of a zone that no file carries: its fog and light, its water, and what burns and drifts in it.
#pragma once

#include "platform/render_state.h"

inline float g_fFogStart = 0;

// Where the fog is complete, the far plane lies and culling begins.
inline float g_fViewFarDistance = 0;

inline u32 g_dwFogColour = 0;
inline u32 g_dwTerrainAmbient = 0;
inline Material g_ZoneMaterial;

// True once a zone has set its fog.
inline bool g_bZoneFog = false;

// Once after each zone load, in this order.
void SetupZoneWater();
void ApplyZoneAtmosphere();

// Once per frame, after the camera has moved: the zone points' glow, the waves and the emitters.
void UpdateZoneAmbience();
void AnimateZoneWater();

// The caller has set the render states for water.
void DrawZoneWater();

// Tests against the far distance and the frustum that the latest UpdateZoneAmbience saw.
bool IsSphereVisible(const Vec3& centre, float radius);

// Emits whatever the particle switch says.
void SpawnFallingSparks(const Vec3& pos, int count);
