/*
 * Puts the passes together into a whole frame: scene first, then labels, the interface, and last
 * the cursor and the fade. RenderWorldFrame does this for the screen, while PrerenderWorldFrame
 * runs a shortened form under a fixed camera. Both open with BeginDrawnFrame, and
 * BeginScreenDrawing has to stand between the world and all that is drawn flat on the screen.
 */
#include "app/world_frame/world_draw.h"

#include "app/flow/flow.h"
#include "app/world_frame/passes.h"
#include "render/render_device.h"
#include "render/render_states.h"
#include "render/screen_fade.h"
#include "ui/drawn_part.h"
#include "ui/hud.h"
#include "world/camera_modes.h"
#include "world/zone/atmosphere.h"
#include "world/zone/terrain.h"

namespace
{

// The survey camera hangs at height 200 over the point 250, 250 and looks straight down.
constexpr Vec3 SURVEY_EYE{250, 250, 200};
constexpr Vec3 SURVEY_DIRECTION{0, 0, -1};
constexpr Vec3 SURVEY_RIGHT{1, 0, 0};
constexpr float SURVEY_FAR_PLANE = 2500;
constexpr float SURVEY_CULL_DISTANCE = 1000;

void DrawScene()
{
    BeginScenery();
    DrawFloorPass();
    DrawObjectPass();
    DrawWaterPass();

    DrawGroundMarks();
    DrawShadows();
    DrawFigures();
    DrawGroundItems();
    DrawProjectiles();
    DrawSkillEffects();
    DrawParticlesAndNumbers();
}

void DrawLabels()
{
    DrawItemLabels();
    DrawActorTexts();
    DrawEmotions();
    DrawHoverName();
    DrawActorBars();
    DrawActionTarget();
}

void DrawCursorAndFade()
{
    DrawWorldCursor();
    // Drawn last so that it darkens the cursor too; at level 0 there is nothing to cover.
    if (g_iFadeLevel > 0)
        g_pScreenFade->Draw(g_iFadeLevel);
}

void PlaceSurveyCamera()
{
    g_vCameraEye = SURVEY_EYE;
    g_vCameraDir = SURVEY_DIRECTION;
    g_fCameraYaw = CAMERA_START_YAW;
    g_pCamera->Place(SURVEY_EYE, SURVEY_DIRECTION, SURVEY_RIGHT);
    g_bCameraAimed = false;
    g_mBillboard = RotationY(-g_fCameraPitch) * RotationZ(g_fBillboardYaw);
    // The frustum comes from the camera placed above, so it is handed over after Place and before
    // Cull.
    g_pTerrain->SetFrustum(g_pCamera->Frustum());
    g_pTerrain->Cull(SURVEY_DIRECTION, SURVEY_EYE, SURVEY_CULL_DISTANCE);
}

} // namespace

void RenderWorldFrame()
{
    if (g_iClientScreen == SCREEN_IN_WORLD || g_iClientScreen == SCREEN_LOGOUT_FADE)
    {
        BeginDrawnFrame();
        DrawScene();
        BeginScreenDrawing();
        DrawLabels();
        DrawMiniMapPass();
        DrawPanelPass();
        BeginDrawnPart(DrawnLayer::Overlay);
        DrawNotice();
        DrawImeComposition();
        DrawCursorAndFade();
    }
    g_pDevice->Present();
}

void PrerenderWorldFrame()
{
    SetFarPlane(SURVEY_FAR_PLANE);
    PlaceSurveyCamera();

    BeginDrawnFrame();
    BeginScenery();
    // Calls the terrain directly, without the lights, materials and fog of the passes, as this
    // frame is not presented.
    g_pTerrain->DrawFloor();
    g_pTerrain->DrawObjects();
    g_pTerrain->DrawTransparent();
    DrawZoneWater();

    BeginScreenDrawing();
    DrawMiniMapPass();
    DrawPanelPass();
    BeginDrawnPart(DrawnLayer::Overlay);
    DrawCursorAndFade();
    // The camera stays where it was put, but the far plane must not stay at the survey's 2500.
    SetFarPlane(DEFAULT_FAR_PLANE);
}
