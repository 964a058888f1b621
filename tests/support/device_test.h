/*
 * Opens a window and device for each test and reads the target back, so that tests can compare
 * pixels exactly or within a tolerance. A fixture that overrides SetUp must call this one before
 * it uses the device.
 */
#pragma once

#include "platform/window.h"
#include "render/render_device.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <vector>

// A new device on a real OpenGL context, in an empty folder, with nothing else of the client.
class DeviceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartWindowSystem(false));
        ASSERT_TRUE(OpenMainWindow("Device test"));
        ASSERT_TRUE(InitDirect3D());
    }

    // Done here and not in TearDown, so members of derived fixtures, such as a renderer, are
    // destroyed while the device still exists.
    ~DeviceTest() override
    {
        ReleaseRenderDevice();
        CloseMainWindow();
    }

    // 0xRRGGBB, top row first.
    static std::vector<u32> Picture()
    {
        std::vector<u32> pixels(size_t{PICTURE_WIDTH} * PICTURE_HEIGHT);
        g_pDevice->ReadTarget(pixels);
        for (u32& pixel : pixels)
            pixel &= 0xFFFFFF;
        return pixels;
    }

    // Reads the whole target on every call, so take Picture once when checking many pixels.
    static u32 PixelAt(int x, int y) { return Picture()[y * PICTURE_WIDTH + x]; }

    TempFolder folder;
};

// Compares each colour byte on its own and ignores the top byte. With a tolerance of 2, 0x426080
// is near 0x406080 but 0x436080 is not.
inline testing::AssertionResult ColourNear(u32 actual, u32 expected, int tolerance = 2)
{
    for (const int shift : {0, 8, 16})
    {
        if (std::abs(static_cast<int>(actual >> shift & 255) - static_cast<int>(expected >> shift & 255)) > tolerance)
            return testing::AssertionFailure(testing::Message() << std::hex << actual << " is not " << expected);
    }
    return testing::AssertionSuccess();
}
