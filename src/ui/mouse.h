// The cursor, the buttons, and what their messages do on every screen.
#pragma once

#include "platform/types.h"
#include "ui/panel_manager.h"

inline int g_iCursorX = 0;
inline int g_iCursorY = 0;
inline int g_iPrevCursorX = 0;
inline int g_iPrevCursorY = 0;

// The program moved the cursor itself: the next move message is ignored.
inline bool g_bCursorWarped = false;

inline bool g_bRightHeld = false;

// Above 0 while the left button is held.
inline int g_nLeftHeldFrames = 0;

inline Point CursorPos()
{
    return {g_iCursorX, g_iCursorY};
}

inline bool IsLeftHeld()
{
    return g_nLeftHeldFrames > 0;
}

// The one place that decides what the cursor is over, and so what a press there reaches, in the order in which the
// world frame draws them from the top down: the HUD over the panels, the open panels from the top down, the chat area
// and the minimap, then the world.
PanelId HoverPanelAt(Point pos);

void OnMouseMove(Point pos);
void OnMouseWheel(int delta);
void OnLButtonDown(Point pos);
void OnLButtonUp(Point pos);
void OnLButtonDblClk(Point pos);
void OnRButtonDown(Point pos);
void OnRButtonUp();
void OnRButtonDblClk(Point pos);

// Once a frame: a held left button repeats its walk, spinner or stat arrow.
void RepeatHeldButton();

// Starts that repeat afresh.
void BeginHeldButton();

// Posts a move to where the cursor is, so that hover and highlights are worked out again.
void RefreshHover();

// For a panel that opened, moved or rose under a cursor that may stay where it is: the panel under the cursor is found
// at once, so that the next click reaches what is drawn there, and the cells follow with the posted move.
void LookUpHover();

// Once a frame: what the HUD shows comes and goes by itself (a notice box ends, a status icon appears), and the hover
// follows it under a cursor that stays where it is. Nothing changes while the left button is held.
void KeepHoverOnWhatIsDrawn();

// Remembers where the cursor took hold of a scroll thumb, and puts it back there once the thumb has moved. The offsets
// count down the screen.
void GrabThumb(int thumbOffset);
void HoldCursorOnThumb(int thumbOffset);

// The left button counts as released and its repeat ends.
void ResetHeldButton();

// No button is held, no thumb is dragged, and no panel is hovered or grabbed.
void ResetMouseState();
