// The window as the rest of this layer sees it. Private to src/platform.
#pragma once

#include "platform/picture_area.h"

struct SDL_Window;

// Ready for OpenGL where the system has it. Null while there is no window.
SDL_Window* MainSdlWindow();

// Replaces the window by a like one, so that the OpenGL driver is chosen anew. No context may exist.
bool RecreateSdlWindow();

// Whether anyone can see what the program shows.
bool HasDisplay();

bool IsFullScreen();

// Where the picture lies in the window, in the pixels that OpenGL draws.
PictureArea PictureInDrawable();

// The same in the units of mouse positions.
PictureArea PictureInWindow();
