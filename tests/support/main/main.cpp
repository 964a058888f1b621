#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Real OpenGL and a real mixer, but neither a display nor a sound card.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
