#include "app/world_frame/world_frame.h"

#include "app/flow/flow.h"
#include "app/frame_timer.h"
#include "app/world_frame/world_draw.h"
#include "common/items.h"
#include "common/options.h"
#include "net/requests.h"
#include "platform/clock.h"
#include "render/damage_numbers.h"
#include "render/draw_lists.h"
#include "render/particle_system.h"
#include "world/actors/actor_sprites.h"
#include "world/actors/actor_update.h"
#include "world/actors/animation.h"
#include "world/camera_modes.h"
#include "world/effects/projectiles.h"
#include "world/effects/skill_effects.h"
#include "world/ground_items.h"
#include "world/picking.h"
#include "world/zone/atmosphere.h"
#include "world/zone/terrain.h"
#include "world/zone/water.h"

namespace
{

constexpr float g_fTickMs = 16.666666f;
constexpr float SECONDS_PER_TICK = 0.016666668f;
constexpr int FADE_IN_STEP = 5;
constexpr int LAST_CYCLE_FRAME = 180;
constexpr int LAST_LONG_CYCLE_FRAME = 721;

// Frames are skipped once the frame rate has fallen to this share of the full one.
constexpr float SKIP_BELOW_SPEED = 0.9f;

u32 g_dwLastWorldFrameTime = 0;
float g_fTickCarry = 0;
u32 g_iFrameSkipCounter = 0;

void SetFrameTicks(int ticks)
{
    g_iFrameTicks = ticks;
    g_fFrameTicks = static_cast<float>(ticks);
}

// A fast frame is one tick; a slow one is as many as it took, and carries the fraction over.
void MeasureFrameTicks()
{
    const u32 now = NowMs();
    const auto elapsedMs = static_cast<float>(now - g_dwLastWorldFrameTime);
    g_dwLastWorldFrameTime = now;
    if (elapsedMs <= g_fTickMs)
        return SetFrameTicks(1);

    const float ticks = elapsedMs / g_fTickMs + g_fTickCarry;
    SetFrameTicks(Truncate(ticks));
    g_fTickCarry = ticks - g_fFrameTicks;
}

// On a slow machine, and only at the player's wish, particles and periodic effects run on every n-th frame. Fast
// frames owe nothing, so that skipping starts with the first slow frame however long the fast ones went on.
bool SkipsThisFrame()
{
    if (!g_bFrameSkip)
        return false;
    const float speed = g_fFramesPerSecond * SECONDS_PER_TICK;
    if (speed > SKIP_BELOW_SPEED)
    {
        g_iFrameSkipCounter = 0;
        return false;
    }
    ++g_iFrameSkipCounter;

    const u32 period = Truncate(10 - 10 * speed);
    if (g_iFrameSkipCounter < period)
        return true;
    g_iFrameSkipCounter -= period;
    return false;
}

void AdvanceCycle(int& cycle, int lastFrame)
{
    cycle = cycle >= lastFrame ? 0 : cycle + 1;
}

void UpdateScene()
{
    g_pWater->SetFrustum(g_pCamera->Frustum());
    g_pSwamp->SetFrustum(g_pCamera->Frustum());
    g_pTerrain->SetFrustum(g_pCamera->Frustum());
    UpdateZoneAmbience();
    BuildActorSprites();
    UpdateGroundItems();
    UpdateProjectiles();
    UpdateSkillEffects();
}

// Both cull with the planes of the frame before.
void UpdateParticlesAndNumbers(bool skipParticles)
{
    if (!skipParticles)
        g_pParticleSystem->Update(g_fCameraYaw, -g_fCameraPitch, g_vCameraDir);
    g_pParticleSystem->SetFrustum(g_pCamera->Frustum());
    g_pDamageNumbers->Update(g_fCameraYaw, -g_fCameraPitch, g_vCameraDir);
    g_pDamageNumbers->SetFrustum(g_pCamera->Frustum());
}

void UpdateWorld(void (*updateCamera)())
{
    const bool skipped = SkipsThisFrame();
    if (!skipped)
        AdvanceCycle(g_iFrameCycle, LAST_CYCLE_FRAME);
    UpdateActors();
    updateCamera();
    UpdateScene();
    UpdateParticlesAndNumbers(skipped);
    SortDrawLists();
}

void LowerFade()
{
    g_iFadeLevel -= FADE_IN_STEP;
    if (g_iFadeLevel <= FADE_IN_STEP)
        g_iFadeLevel = 0;
}

} // namespace

void ResetWorldClock()
{
    g_dwLastWorldFrameTime = NowMs();
    g_fTickCarry = 0;
    SetFrameTicks(1);
}

void RunWorldFrame()
{
    LowerFade();
    MeasureFrameTicks();
    AdvanceCycle(g_iLongFrameCycle, LAST_LONG_CYCLE_FRAME);
    ApplyCameraYawInertia();
    g_bSceneDimRequest = false;
    UpdateWorld(g_bCameraSmoothFollow ? UpdateSmoothFollowCamera : UpdateFollowCamera);
    PickUnderCursor();
    RenderWorldFrame();
    AdvanceActorAnimations();

    if (g_bBankListPending)
        SendBankListRequest();
    g_bBankListPending = false;
}

void RunLogoutFrame()
{
    UpdateWorld(UpdateRisingCamera);
    RenderWorldFrame();
    AdvanceActorAnimations();
}
