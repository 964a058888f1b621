// Creation of the program's one device.
#pragma once

#include "platform/device.h"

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

// Null before InitRenderDevice has succeeded and after ReleaseRenderDevice.
inline Device* g_pDevice = nullptr;

// Whether the device can light, and whether figures are drawn with the alpha test.
inline bool g_bDeviceLights = false;
inline bool g_bAlphaTestGreaterEqual = false;

// Creates the device on the main window, sets the globals above, writes the capability report and shows the window.
// On failure g_iRenderInitError holds the reason.
bool InitRenderDevice();

// Every texture and mesh must be gone by now. Does nothing without a device.
void ReleaseRenderDevice();
