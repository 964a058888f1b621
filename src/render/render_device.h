// Creation of the program's one device.
#pragma once

#include "platform/device.h"

#include <string_view>

// The inside of the window, which the picture fills.
constexpr int g_iClientWidth = PICTURE_WIDTH;
constexpr int g_iClientHeight = PICTURE_HEIGHT;

enum RenderInitError
{
    RENDER_ERROR_NONE = 0,
    RENDER_ERROR_NO_D3D = 1,
    RENDER_ERROR_NO_MEMORY = 2,
    RENDER_ERROR_DISPLAY_MODE = 3,
    RENDER_ERROR_CREATE_DEVICE = 4,
    RENDER_ERROR_BACK_BUFFER = 7,
    RENDER_ERROR_MODE_UNSUITABLE = 8,
};

inline RenderInitError g_iRenderInitError = RENDER_ERROR_NONE;

// Whether a device must transform and light in hardware: for all vertices, for some, or for none.
enum class VertexProcessing
{
    PureHardware,
    Hardware,
    Mixed,
    Software,
};

// Owns the device. Every texture and mesh must be gone before it is released.
class RenderDevice
{
public:
    // Whether the desktop can show the picture. On failure g_iRenderInitError holds the reason, as after CreateDevice.
    bool Create();
    bool CreateDevice(DeviceType type, VertexProcessing processing);
    void Release() { m_pDevice.reset(); }

    Device* GetDevice() const { return m_pDevice.get(); }

    // A file that cannot be written is skipped.
    void WriteCapsReport(std::string_view path) const;

private:
    std::unique_ptr<Device> m_pDevice;
};

inline std::unique_ptr<RenderDevice> g_pRenderDevice;

// Null before InitDirect3D has created it and after ReleaseRenderDevice.
inline Device* g_pDevice = nullptr;

// Whether the device can light, and whether figures are drawn with the alpha test.
inline bool g_bDeviceLights = false;
inline bool g_bAlphaTestGreaterEqual = false;

// Creates the device on the main window, sets the globals above, writes the capability report and shows the window.
// On failure g_iRenderInitError holds the reason.
bool InitDirect3D();

// Clears the picture to black; false without a device.
bool Init2DGraphics();

// Does nothing without a device.
void ReleaseRenderDevice();
