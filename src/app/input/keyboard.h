// Every key that does something other than type a character.
#pragma once

#include "platform/messages.h"

inline bool g_bShiftDown = false;
inline bool g_bCtrlDown = false;

void OnKeyDown(Key key);
void OnKeyUp(Key key);

// Lets every once-per-press key act again; called whenever a screen is set up.
void ResetKeyStates();

// Forgets that Shift and Ctrl are held.
void ResetModifierKeys();

// Forgets which earlier chat line or whisper name was recalled.
void ResetChatRecall();
