// What the mouse and the keys that stand in for it do on the screens outside the world. A press records the button
// under the cursor; the release carries out that button's action, wherever the cursor is by then.
#pragma once

#include "platform/types.h"

enum FrontButton
{
    FRONT_BUTTON_NONE,
    FRONT_BUTTON_OK,
    FRONT_BUTTON_CANCEL,
    FRONT_BUTTON_DELETE,
    FRONT_BUTTON_WEB,
};

inline FrontButton g_iPressedButton = FRONT_BUTTON_NONE;

// The mouse handlers call these with the cursor already stored. Each acts by the current screen and does nothing on
// one that has no use for it, the world's included.

// Also ends the logo, and spawns the click sparkle.
void OnFrontEndMouseDown();

// Leaves no button pressed.
void OnFrontEndMouseUp();

void OnFrontEndDoubleClick();

// The cursor moved that far down.
void OnFrontEndMouseMove(int deltaY);

// Notches toward the user.
void OnFrontEndMouseWheel(int steps);

// One repeat of the held left button.
void OnFrontEndHeldRepeat();

// Enter: ends the logo, or stands for OK on the screens where it may.
void OnFrontEndEnterKey();
