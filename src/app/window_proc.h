// After start-up all work begins here.
#pragma once

#include "platform/messages.h"

void MainWndProc(const WindowMessage& message);

// Draws the current screen again without advancing it.
void RepaintCurrentScreen();
