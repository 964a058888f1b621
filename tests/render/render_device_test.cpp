/*
 * Creates the render device under Mesa settings chosen through environment variables, then checks
 * the global device, the init error and the log. Each test sets its variables before Init, because
 * the driver reads them while the context is being made. The folder member is built first, so Init
 * finds its relative paths in a temporary game folder.
 */
#include "common/error_log.h"
#include "common/message_text.h"
#include "platform/window.h"
#include "render/render_device.h"
#include "support/game_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using Lines = std::vector<std::string>;

class DeviceTries : public testing::Test
{
protected:
    // This body runs before the folder member is destroyed, so the device and window go while
    // their files still exist.
    ~DeviceTries() override
    {
        ReleaseRenderDevice();
        CloseMainWindow();
    }

    static bool Init()
    {
        LoadMessageTexts("Data\\Message.txt");
        ResetErrorLog("Error.Log");
        EXPECT_TRUE(StartWindowSystem(false) && OpenMainWindow("Device tries"));
        return InitDirect3D();
    }

    GameFolder folder;
};

TEST_F(DeviceTries, ADriverWithoutHardwarePassesALaterTryAndNothingIsLogged)
{
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    ASSERT_TRUE(Init());
    EXPECT_EQ(g_pDevice->Caps().type, DeviceType::Hardware);
    EXPECT_EQ(g_iRenderInitError, RENDER_ERROR_NONE);
    EXPECT_EQ(folder.LoggedLines(), Lines{});
    // Mixed vertex processing is still refused, so the device came from another combination.
    EXPECT_FALSE(g_pRenderDevice->CreateDevice(DeviceType::Hardware, VertexProcessing::Mixed));
}

TEST_F(DeviceTries, ADriverThatIsTooOldFailsThemAll)
{
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("MESA_GL_VERSION_OVERRIDE", "2.1", 1);
    EXPECT_FALSE(Init());
    EXPECT_EQ(g_pDevice, nullptr);
    EXPECT_EQ(g_iRenderInitError, RENDER_ERROR_CREATE_DEVICE);
    EXPECT_EQ(folder.LoggedLines(), (Lines{"D3D Hal Failed, Try Software ...", "D3DInit Failed"}));
}

} // namespace
