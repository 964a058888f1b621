#include "render/render_device.h"

#include "common/error_log.h"
#include "common/format.h"
#include "common/options.h"
#include "common/paths.h"
#include "platform/files.h"
#include "platform/window.h"
#include "render/caps_report.h"

namespace
{

constexpr int FEWEST_COLOUR_BITS = 15;
constexpr int MOST_COLOUR_BITS = 24;
constexpr u32 OPAQUE_BLACK = 0xFF000000;

std::unique_ptr<Device> g_pRenderDevice;

RenderInitError CheckDesktop()
{
    const std::optional<DesktopMode> mode = GetDesktopMode();
    if (!mode)
        return RENDER_ERROR_DISPLAY_MODE;
    const bool holdsWindow = mode->width >= PICTURE_WIDTH && mode->height >= PICTURE_HEIGHT &&
                             mode->colourBits >= FEWEST_COLOUR_BITS && mode->colourBits <= MOST_COLOUR_BITS;
    return g_bFullScreen || holdsWindow ? RENDER_ERROR_NONE : RENDER_ERROR_MODE_UNSUITABLE;
}

std::unique_ptr<Device> CreateDevice()
{
    if (std::unique_ptr<Device> device = Device::Create(DeviceType::Hardware))
        return device;
    WriteErrorLog("D3D Hal Failed, Try Software ...");
    return Device::Create(DeviceType::Software);
}

void SetFeatureFlags(const DeviceCaps& caps)
{
    g_bDeviceLights = caps.maxActiveLights > 0;
    g_bAlphaTestGreaterEqual = !g_bEnableLowPerformance && caps.type == DeviceType::Hardware &&
                               caps.Has(Capability::HardwareRasterisation) && caps.Has(Capability::AlphaGreaterEqual);
}

} // namespace

bool InitRenderDevice()
{
    g_iRenderInitError = CheckDesktop();
    if (g_iRenderInitError != RENDER_ERROR_NONE)
    {
        WriteErrorLog("D3D Init Failed !");
        return false;
    }

    g_pRenderDevice = CreateDevice();
    g_pDevice = g_pRenderDevice.get();
    if (!g_pDevice)
    {
        g_iRenderInitError = RENDER_ERROR_CREATE_DEVICE;
        WriteErrorLog("D3DInit Failed");
        return false;
    }

    SetFeatureFlags(g_pDevice->Caps());
    SaveFile(Format("%s\\D3DReport.txt", g_szBaseDir), CapsReport(g_pDevice->Caps()));
    ShowMainWindow();
    g_pDevice->Clear(OPAQUE_BLACK);
    return true;
}

void ReleaseRenderDevice()
{
    g_pDevice = nullptr;
    g_pRenderDevice.reset();
}
