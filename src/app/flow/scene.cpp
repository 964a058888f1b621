/*
 * Puts the device, the camera and the screen textures into the state that the logo, the front end
 * and the loading screens are drawn with. Both menu set-ups first clear the previous scene through
 * BeginMenuScene, then load their pictures and apply the shared blend states. Screen textures are
 * loaded under one tag, so they are freed together. The phases before the world also call the two
 * small steps at the end once a frame.
 */
#include "app/flow/scene.h"

#include "app/audio/music.h"
#include "app/flow/flow.h"
#include "app/input/keyboard.h"
#include "render/camera.h"
#include "render/images.h"
#include "render/particle_system.h"
#include "render/render_device.h"
#include "render/render_states.h"
#include "render/screen_fade.h"
#include "ui/chat.h"
#include "ui/ui_sprites.h"
#include "world/actors/sprite_sets.h"
#include "world/camera_modes.h"
#include "world/effects/particle_presets.h"
#include "world/picking.h"
#include "world/zone/zone.h"

namespace
{
constexpr int LAST_MENU_CYCLE = 120;
constexpr u8 LEAST_VISIBLE_ALPHA = 8;

// Leaves lighting, fog and depth writing as they were, so a caller that may follow the world has
// to set those it depends on.
void SetUpBlendedImages(Cull cull, u32 ambient)
{
    RenderState& state = g_pDevice->state;
    state.alphaBlend = true;
    state.SetBlend(Blend::SrcAlpha, Blend::InvSrcAlpha);
    state.cull = cull;
    state.depthTest = true;
    state.ambient = ambient;
    state.stage[0].Combine(StageOp::Modulate, StageOp::Modulate);
    state.stage[0].UseSmoothFilter();
    g_pDevice->SetMaterial(g_DefaultMaterial);
}

void BeginMenuScene()
{
    // Has to come before any picture is loaded: it frees by tag, and would take the new screen
    // textures along.
    ClearScene();
    g_pDevice->Clear(0);
    SetFarPlane(DEFAULT_FAR_PLANE);
    ResetCamera();
    if (g_bAlphaTestGreaterEqual)
    {
        g_pDevice->state.alphaTest = true;
        g_pDevice->state.alphaReference = LEAST_VISIBLE_ALPHA;
    }
    g_bShowCursor = true;
    g_iPickKind = PICK_NONE;
    ResetKeyStates();
}
} // namespace

void SetUpLogoScene()
{
    BeginMenuScene();
    g_pScreenFade->Reset();
    g_iBackgroundTexture = LoadScreenTexture("vorn", PixelFormat::A1R5G5B5);
    g_pFullScreenBackSprite->SetSource(512, 512, 512, 512, 0, 0);
    SetUpBlendedImages(Cull::Clockwise, 0xC0C0C0);
}

void SetUpFrontEndScene()
{
    BeginMenuScene();
    ResetChatLog();
    g_iBackgroundTexture = LoadScreenTexture("LoginBG");
    g_pFullScreenBackSprite->SetSource(1024, 1024, PICTURE_WIDTH, PICTURE_HEIGHT, 4, 4);
    g_iLoginDialogTexture = LoadScreenTexture("LoginDialog");
    g_iAllClassTexture = LoadScreenTexture("AllClass");

    SetUpBlendedImages(Cull::None, OPAQUE_WHITE);
    RenderState& state = g_pDevice->state;
    // Replaces the smooth filter that SetUpBlendedImages has just chosen, so it must stay after
    // that call.
    state.stage[0].UsePointFilter();
    state.depthWrite = true;
    state.fog = false;
    state.colourVertex = false;
    state.lighting = g_bDeviceLights;
    PlayFrontEndMusic();
}

void SetUpLoadingStates()
{
    SetUpBlendedImages(Cull::None, 0x606060);
    g_pDevice->state.lighting = false;
    g_pDevice->SetWorld(g_matIdentity);
}

int LoadScreenTexture(std::string_view name, PixelFormat format)
{
    return g_pTextureManager->Load(TexturePath(name), format, TEXTURE_TAG_SCREEN);
}

void FreeScreenTextures()
{
    g_pTextureManager->FreeTag(TEXTURE_TAG_SCREEN);
    // The globals are plain slot numbers and would otherwise go on naming freed textures.
    g_iBackgroundTexture = g_iLoginDialogTexture = g_iAllClassTexture = g_iLoadingWallpaperTexture = NO_TEXTURE;
}

void ClearScene()
{
    FreeScreenTextures();
    g_pTextureManager->FreeTag(TEXTURE_TAG_ZONE);
    g_iMiniMapTexture = NO_TEXTURE;
    FreeMonsterSprites();
    g_pParticleSystem->Clear();
}

void ResetCamera()
{
    g_vCameraEye = {};
    g_vCameraDir = {0, 1, 0};
    g_fCameraYaw = CAMERA_START_YAW;
    g_pCamera->SetWorld(g_matIdentity);
    g_pCamera->Place(g_vCameraEye, g_vCameraDir, {1, 0, 0});
    g_bCameraAimed = false;
    // Must follow Place, or the particles would get the frustum of the previous view.
    g_pParticleSystem->SetFrustum(g_pCamera->Frustum());
}

void AdvanceMenuCycle()
{
    // Runs through 121 values, 0 to 120, and then starts again at 0.
    g_iFrameCycle = g_iFrameCycle < LAST_MENU_CYCLE ? g_iFrameCycle + 1 : 0;
}

void UpdateMenuParticles()
{
    // Spawned first, so that a new particle is part of this frame's update.
    SpawnMenuAmbientParticle();
    g_pParticleSystem->Update(g_fCameraYaw, 0, g_vCameraDir);
}
