/*
 * Brings up the program's one device and publishes it through globals. InitDirect3D checks the
 * desktop, tries kinds of device until one suits, and only then sets g_pDevice and the feature
 * flags, which the later steps rely on. RenderDevice owns the device and g_pDevice merely borrows
 * it, so ReleaseRenderDevice clears both together.
 */
#include "render/render_device.h"

#include "common/error_log.h"
#include "common/format.h"
#include "common/options.h"
#include "common/paths.h"
#include "platform/files.h"
#include "platform/window.h"
#include "render/caps_report.h"

#include <algorithm>

namespace
{

constexpr int FEWEST_COLOUR_BITS = 15;
constexpr int MOST_COLOUR_BITS = 24;
constexpr u32 OPAQUE_BLACK = 0xFF000000;

constexpr VertexProcessing HARDWARE_TRIES[] = {VertexProcessing::PureHardware, VertexProcessing::Mixed,
                                               VertexProcessing::Hardware, VertexProcessing::Software};
constexpr VertexProcessing SOFTWARE_TRIES[] = {VertexProcessing::Software, VertexProcessing::Hardware,
                                               VertexProcessing::Mixed};

bool Fail(std::string_view logLine)
{
    WriteErrorLog(logLine);
    return false;
}

RenderInitError CheckDesktop()
{
    const std::optional<DesktopMode> mode = GetDesktopMode();
    if (!mode)
        return RENDER_ERROR_DISPLAY_MODE;
    const bool holdsWindow = mode->width >= g_iClientWidth && mode->height >= g_iClientHeight &&
                             mode->colourBits >= FEWEST_COLOUR_BITS && mode->colourBits <= MOST_COLOUR_BITS;
    // Full screen skips the size and colour tests, but a desktop whose mode cannot be read has
    // already failed above.
    return g_bFullScreen || holdsWindow ? RENDER_ERROR_NONE : RENDER_ERROR_MODE_UNSUITABLE;
}

bool TryDevices(DeviceType type, std::span<const VertexProcessing> tries)
{
    // Stops at the first try that suits, which leaves that device in g_pRenderDevice.
    return std::ranges::any_of(tries, [type](VertexProcessing processing)
                               { return g_pRenderDevice->CreateDevice(type, processing); });
}

bool CreateBestDevice()
{
    if (TryDevices(DeviceType::Hardware, HARDWARE_TRIES))
        return true;
    WriteErrorLog("D3D Hal Failed, Try Software ...");
    return TryDevices(DeviceType::Software, SOFTWARE_TRIES);
}

void SetFeatureFlags(const DeviceCaps& caps)
{
    g_bDeviceLights = caps.maxActiveLights > 0;
    // The low performance option turns the alpha test off whatever the device can do.
    g_bAlphaTestGreaterEqual = !g_bEnableLowPerformance && caps.type == DeviceType::Hardware &&
                               caps.Has(Capability::HardwareRasterisation) && caps.Has(Capability::AlphaGreaterEqual);
}

} // namespace

bool RenderDevice::Create()
{
    g_iRenderInitError = CheckDesktop();
    return g_iRenderInitError == RENDER_ERROR_NONE;
}

bool RenderDevice::CreateDevice(DeviceType type, VertexProcessing processing)
{
    // Starting a driver is slow, so one that fell short of a try is kept for the next.
    if (!m_pDevice || m_pDevice->Caps().type != type)
    {
        Release();
        m_pDevice = Device::Create(type);
    }
    // Every kind but Software needs hardware transform. A hardware device without it fails the
    // first three of HARDWARE_TRIES and passes the fourth, without being started again.
    const bool suits =
        m_pDevice && (processing == VertexProcessing::Software || m_pDevice->Caps().Has(Capability::HardwareTransform));
    // Each try overwrites the error, so a success clears what the failed tries before it left.
    g_iRenderInitError = suits ? RENDER_ERROR_NONE : RENDER_ERROR_CREATE_DEVICE;
    return suits;
}

void RenderDevice::WriteCapsReport(std::string_view path) const
{
    if (m_pDevice)
        SaveFile(path, CapsReportFile(m_pDevice->Caps()));
}

bool InitDirect3D()
{
    g_pRenderDevice = std::make_unique<RenderDevice>();
    if (!g_pRenderDevice->Create())
        return Fail("D3D Init Failed !");
    if (!CreateBestDevice())
        return Fail("D3DInit Failed");

    g_pDevice = g_pRenderDevice->GetDevice();
    SetFeatureFlags(g_pDevice->Caps());
    g_pRenderDevice->WriteCapsReport(Format("%s\\D3DReport.txt", g_szBaseDir));
    ShowMainWindow();
    // Fail runs only when the first call returns false, and its own false then becomes the result.
    return Init2DGraphics() || Fail("RenderInit Failed");
}

bool Init2DGraphics()
{
    if (!g_pDevice)
        return Fail("lpDev Failed");
    g_pDevice->Clear(OPAQUE_BLACK);
    return true;
}

void ReleaseRenderDevice()
{
    // The borrowed pointer goes first, so that it never points at a destroyed device.
    g_pDevice = nullptr;
    g_pRenderDevice.reset();
}
