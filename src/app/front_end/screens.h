// Drawing of the screens outside the world. It only reads state.
#pragma once

// Slots of the texture manager, -1 when not loaded. The background is the logo at first and the landscape afterwards.
inline int g_iBackgroundTexture = -1;
inline int g_iLoginDialogTexture = -1;
inline int g_iAllClassTexture = -1;

// Draws and presents one frame of the current screen.
void RenderFrontEndScreen();
