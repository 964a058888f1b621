#pragma once

#include "platform/device.h"

// An overlay over the whole picture: black for a fade, or a captured frame for a cross-fade.
class ScreenFade
{
public:
    ScreenFade();

    void Capture();

    // Back to black.
    void Reset();

    // Values above 255 count as 255. Leaves the overlay on stage 0, that stage's alpha taken from the vertices alone,
    // and the depth test off.
    void Draw(u32 alpha) const;

private:
    std::unique_ptr<Texture> m_pOverlay; // a single texel while black; null when the device refused it
};

inline std::unique_ptr<ScreenFade> g_pScreenFade;
