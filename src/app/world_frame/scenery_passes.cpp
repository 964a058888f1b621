/*
 * Draws the zone itself in three passes through the device's one shared render state. BeginScenery
 * clears the frame and sets the opaque terrain states, then the floor, objects and water follow,
 * each changing only what it needs. What a pass leaves alone carries over, so the order of calls
 * matters: the fog chosen for the floor still holds for objects and water.
 */
#include "app/world_frame/passes.h"
#include "common/options.h"
#include "render/render_device.h"
#include "render/render_states.h"
#include "world/effects/skill_effects.h"
#include "world/zone/atmosphere.h"
#include "world/zone/terrain.h"

namespace
{

void UseSmoothFilters()
{
    for (TextureStage& stage : g_pDevice->state.stage)
        stage.UseSmoothFilter();
}

// Opaque, lit by the material alone, and depth-tested.
void UseTerrainStates(u32 ambient)
{
    RenderState& state = g_pDevice->state;
    state.alphaBlend = false;
    state.SetBlend(Blend::SrcAlpha, Blend::InvSrcAlpha);
    state.alphaTest = false;
    state.cull = Cull::None;
    state.depthTest = true;
    state.depthWrite = true;
    state.colourVertex = false;
    state.ambient = ambient;
    state.lighting = g_bDeviceLights;
    UseSmoothFilters();
}

} // namespace

bool IsFogAllowed()
{
    return g_bZoneFog && g_bEnableFog;
}

void BeginScenery()
{
    g_pDevice->Clear(g_dwFogColour);
    UseTerrainStates(g_dwTerrainAmbient);
    g_pDevice->state.stage[0].Combine(StageOp::Modulate, StageOp::Texture);
    g_pDevice->state.stage[1].Combine(StageOp::Disable, StageOp::Disable);
}

void DrawFloorPass()
{
    g_pDevice->SetLight(g_FloorLight);
    g_pDevice->SetMaterial(g_SceneMaterial);
    g_pDevice->state.fog = IsFogAllowed();
    g_pTerrain->DrawFloor();
}

void DrawObjectPass()
{
    UseTerrainStates(OPAQUE_WHITE);
    // Must follow UseTerrainStates, which has just switched blending off.
    g_pDevice->state.alphaBlend = true;
    g_pDevice->SetLight(g_SceneLight);
    g_pDevice->SetMaterial(g_SceneMaterial);
    g_pTerrain->DrawObjects();
    // Set again so that the transparent parts start from the scene material, whatever DrawObjects
    // left set.
    g_pDevice->SetMaterial(g_SceneMaterial);
    g_pTerrain->DrawTransparent();
}

void DrawWaterPass()
{
    RenderState& state = g_pDevice->state;
    state.depthTest = true;
    state.depthWrite = true;
    state.cull = Cull::Clockwise;
    state.alphaTest = false;
    state.alphaBlend = true;
    // Water takes its colour from its vertices, so the lights and materials of the earlier passes
    // no longer count.
    state.lighting = false;
    state.colourVertex = true;
    state.stage[0].mipmaps = false;
    UseSmoothFilters();
    DrawZoneWater();
}
