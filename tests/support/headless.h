#pragma once

#include <cstdlib>

// Real OpenGL and a real mixer, but neither a display nor a sound card.
inline void GoHeadless()
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
