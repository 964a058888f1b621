/*
 * Gives the device a known pipeline state, light, material and projection. The projection is kept
 * in step in three places: g_matProjection, the device and the camera.
 */
#include "render/render_states.h"

#include "render/camera.h"
#include "render/render_device.h"

namespace
{

constexpr float FIELD_OF_VIEW = 0.5f;
constexpr float NEAR_PLANE = 0.1f;

// What the device lights with until the world sets its own lights.
constexpr Light START_LIGHT{
    .diffuse{0.7f, 0.7f, 0.7f, 0.7f}, .ambient{0.1f, 0.1f, 0.1f, 0.1f}, .direction = g_SceneLight.direction};

constexpr RenderState DEFAULT_STATE{
    .alphaBlend = true,
    .srcBlend = Blend::SrcAlpha,
    .destBlend = Blend::InvSrcAlpha,
    .depthTest = true,
    .cull = Cull::None,
    .lighting = true,
    .colourVertex = false,
    .ambient = 0x00C0C0C0,
    .stage{{{.colourOp = StageOp::Modulate,
             .alphaOp = StageOp::Modulate,
             .minFilter = Filter::Anisotropic,
             .magFilter = Filter::Linear,
             .address = Address::Clamp},
            {}}},
};

} // namespace

void SetDefaultRenderStates()
{
    SetFarPlane(DEFAULT_FAR_PLANE);
    // Replaces the whole state at once, so nothing that an earlier pass changed is left over.
    g_pDevice->state = DEFAULT_STATE;
    g_pDevice->SetLight(START_LIGHT);
    g_pDevice->SetMaterial(g_DefaultMaterial);
}

void SetFarPlane(float distance)
{
    g_matProjection = PerspectiveFovRH(FIELD_OF_VIEW, g_fAspectRatio, NEAR_PLANE, distance);
    g_pDevice->SetProjection(g_matProjection);
    // CreateRenderObjects makes the camera, so a call before that reaches only the global and the
    // device.
    if (g_pCamera)
        g_pCamera->SetProjection(g_matProjection);
}
