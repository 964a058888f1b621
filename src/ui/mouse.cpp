#include "ui/mouse.h"

#include "app/front_end/buttons.h"
#include "app/input/keyboard.h"
#include "common/angles.h"
#include "common/client_state.h"
#include "platform/window.h"
#include "ui/chat.h"
#include "ui/drag_drop.h"
#include "ui/hud.h"
#include "ui/item_description.h"
#include "ui/panels/panels.h"
#include "ui/targeting.h"
#include "ui/world_clicks.h"
#include "world/camera_modes.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr Point MAIN_BAR_CORNER{482, 490};
constexpr float CAMERA_RADIANS_PER_PIXEL = 0.1f * RADIANS_PER_DEGREE;

// Where the cursor would be with the grabbed thumb at offset 0.
int g_iGrabX = 0;
int g_iGrabY = 0;

bool InWorld()
{
    return g_iClientScreen == SCREEN_IN_WORLD;
}

// Returns how far the cursor moved.
Point StoreCursor(Point pos)
{
    g_iPrevCursorX = std::exchange(g_iCursorX, pos.x);
    g_iPrevCursorY = std::exchange(g_iCursorY, pos.y);
    return pos - Point{g_iPrevCursorX, g_iPrevCursorY};
}

bool IsMainBarAt(Point pos)
{
    return pos.x >= MAIN_BAR_CORNER.x && pos.y >= MAIN_BAR_CORNER.y;
}

// CnltMain where the main bar, a status icon, the notice box or a composition box is drawn: these lie over every panel.
PanelId HudAt(Point pos)
{
    return IsMainBarAt(pos) || IsHudOverPanelsAt(pos) ? CnltMain : CnltNone;
}

// The chat area, or else CnltMain on the minimap: both lie under every panel and over the world.
PanelId HudUnderPanelsAt(Point pos)
{
    if (IsChatAreaAt(pos))
        return CnltChatLog;
    return IsMiniMapAt(pos) ? CnltMain : CnltNone;
}

bool IsDraggingChatThumb()
{
    return IsLeftHeld() && g_bChatThumbDrag;
}

// A panel held by the left button moves, or its thumb does, wherever the cursor goes, and it is what lies under the
// cursor until the release: the world beneath is not picked. The main bar and the chat area stay where they are.
bool IsMovingGrabbedPanel()
{
    return IsLeftHeld() && !g_bDragging && g_iGrabbedPanel > CnltChatLog;
}

void DragGrabbedPanel(Point moved)
{
    PanelState& panel = g_aPanelState[g_iGrabbedPanel];
    if (panel.m_bThumbDrag)
    {
        panel.MoveThumb(moved.y);
        return;
    }
    panel.m_iX += moved.x;
    panel.m_iY += moved.y;
}

void MoveOverInterface(Point moved)
{
    if (IsMovingGrabbedPanel())
    {
        g_iHoverPanel = g_iGrabbedPanel;
        DragGrabbedPanel(moved);
        return;
    }
    // The chat thumb stays held while a panel reaches over its track.
    const Point cursor = CursorPos();
    g_iHoverPanel = IsDraggingChatThumb() && IsChatAreaAt(cursor) ? CnltChatLog : HoverPanelAt(cursor);
    if (g_iHoverPanel == CnltChatLog && IsDraggingChatThumb())
    {
        g_iChatThumb -= moved.y;
        SetChatViewFromThumb();
        HoldCursorOnThumb(-g_iChatThumb);
    }
    UpdatePanelHover(g_iHoverPanel);
}

void TurnCamera(Point moved)
{
    if (g_bCtrlDown)
    {
        const float pitch = g_fCameraPitch + static_cast<float>(moved.y) * CAMERA_RADIANS_PER_PIXEL;
        g_fCameraPitch = std::clamp(pitch, g_fCameraPitchMin, g_fCameraPitchMax);
    }
    g_fCameraYawSpeed -= static_cast<float>(moved.x) * CAMERA_RADIANS_PER_PIXEL;
}

void WheelOverWorld(bool backward)
{
    if (g_bTargeting && g_byChosenLevel > 0)
        StepChosenLevel(backward);
    else if (backward)
        ZoomCameraOut();
    else
        ZoomCameraIn();
}

void WheelOverChat(int steps)
{
    for (; steps < 0; ++steps)
        ScrollChatUp();
    for (; steps > 0; --steps)
        ScrollChatDown();
}

void WheelOverPanel(PanelId id, int steps)
{
    if (id == CnltChatLog)
        WheelOverChat(steps);
    else if (PanelState& panel = g_aPanelState[id]; panel.m_fRatio > 0)
        panel.ScrollToRow(panel.m_iFirstRow + steps);
}

// A press or a release may come at a place to which no move led, as from a touch screen, or after a panel opened under
// the cursor: it acts on what lies there. The cells under the cursor wait for the next move.
void LookUpPressedPanel(Point pos)
{
    g_iHoverPanel = HoverPanelAt(pos);
}

} // namespace

PanelId HoverPanelAt(Point pos)
{
    if (const PanelId hud = HudAt(pos); hud != CnltNone)
        return hud;
    if (const PanelId panel = PanelAt(pos); panel != CnltNone)
        return panel;
    return HudUnderPanelsAt(pos);
}

void OnMouseMove(Point pos)
{
    const Point moved = StoreCursor(pos);
    if (!InWorld())
    {
        OnFrontEndMouseMove(moved.y);
        return;
    }
    if (std::exchange(g_bCursorWarped, false))
        return;

    MoveOverInterface(moved);
    if (g_bRightHeld)
        TurnCamera(moved);
}

void OnMouseWheel(int delta)
{
    const int steps = -(delta / WHEEL_NOTCH);
    if (!InWorld())
        OnFrontEndMouseWheel(steps);
    else if (g_iHoverPanel != CnltNone)
        WheelOverPanel(g_iHoverPanel, steps);
    else if (delta != 0)
        WheelOverWorld(delta < 0);
    RefreshHover();
}

void OnLButtonDown(Point pos)
{
    StoreCursor(pos);
    BeginHeldButton();
    if (InWorld())
    {
        LookUpPressedPanel(pos);
        DispatchWorldClick();
    }
    else
        OnFrontEndMouseDown();
}

void OnLButtonUp(Point pos)
{
    StoreCursor(pos);
    if (InWorld())
    {
        // What is carried comes down where the button is released, which no move may have led to.
        LookUpPressedPanel(pos);
        EndDragDrop();
        // A panel may have moved or closed under a cursor that stayed where it was; the next click must find what is
        // there now. The cells under the cursor wait for the next move.
        g_iHoverPanel = HoverPanelAt(pos);
    }
    OnFrontEndMouseUp();
}

void OnLButtonDblClk(Point pos)
{
    StoreCursor(pos);
    BeginHeldButton();
    if (InWorld())
    {
        LookUpPressedPanel(pos);
        DispatchWorldDoubleClick();
    }
    else
        OnFrontEndDoubleClick();
}

void OnRButtonDown(Point pos)
{
    StoreCursor(pos);
    g_bRightHeld = true;
    if (!InWorld())
        return;

    LookUpPressedPanel(pos);
    g_iItemDescPanel = CnltNone;
    if (g_bTargeting)
        EndTargeting();
    else
        DescribeEntryUnderCursor();
}

void OnRButtonUp()
{
    g_bRightHeld = false;
}

void OnRButtonDblClk(Point pos)
{
    StoreCursor(pos);
    if (!InWorld())
        return;

    LookUpPressedPanel(pos);
    if (g_bTargeting)
        EndTargeting();
    else if (g_iHoverPanel == CnltNone)
        InspectUnderCursor();
}

void LookUpHover()
{
    // While the button holds a panel that panel stays hovered, and the release looks again.
    if (!InWorld() || IsMovingGrabbedPanel())
        return;
    g_iHoverPanel = HoverPanelAt(CursorPos());
    RefreshHover();
}

void KeepHoverOnWhatIsDrawn()
{
    if (InWorld() && !IsLeftHeld() && !g_bCursorWarped && HoverPanelAt(CursorPos()) != g_iHoverPanel)
        LookUpHover();
}

void RefreshHover()
{
    PostWindowMessage({.type = MessageType::MouseMove, .pos = CursorPos()});
}

void GrabThumb(int thumbOffset)
{
    g_iGrabX = g_iCursorX;
    g_iGrabY = g_iCursorY - thumbOffset;
    g_bCursorWarped = false;
}

void HoldCursorOnThumb(int thumbOffset)
{
    // A warp to where the cursor already is may bring no message, and a real move would be ignored in its place.
    if (const Point place{g_iGrabX, g_iGrabY + thumbOffset}; place != CursorPos())
    {
        WarpCursor(place);
        g_bCursorWarped = true;
    }
}

void ResetMouseState()
{
    ResetHeldButton();
    g_bRightHeld = false;
    // A release that came while no world was shown reached none of these.
    g_bChatThumbDrag = false;
    for (PanelState& panel : g_aPanelState)
        panel.m_bThumbDrag = false;
    g_iHoverPanel = g_iGrabbedPanel = CnltNone;
}
