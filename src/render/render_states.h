// The pipeline set-up that every pass starts from, and the scene's lights and materials.
#pragma once

#include "platform/render_state.h"

constexpr float g_fAspectRatio = float{PICTURE_WIDTH} / PICTURE_HEIGHT;
constexpr float DEFAULT_FAR_PLANE = 250;

constexpr Mat4 g_matIdentity;
inline Mat4 g_matProjection;

constexpr Light g_FloorLight{.diffuse{0.5f, 0.5f, 0.5f, 1}, .ambient{0.2f, 0.2f, 0.2f, 1}, .direction{0, 0, -1}};
constexpr Light g_SceneLight{
    .diffuse = g_FloorLight.diffuse, .ambient = g_FloorLight.ambient, .direction = Vec3{-1, 1, -1} * 0.57735027f};

constexpr Material g_DefaultMaterial{.diffuse{0.6f, 0.6f, 0.6f, 1}, .ambient{0.5f, 0.5f, 0.5f, 1}};

// Leaves source-alpha blending, the depth test and lighting on, no culling, colour vertex off, and stage 0 modulating
// a clamped texture. A pass that changes one of these restores it, or the next pass sets what it needs.
void SetDefaultRenderStates();

// Rebuilds g_matProjection with that far plane and gives it to the device and, once it exists, to the camera.
void SetFarPlane(float distance);
