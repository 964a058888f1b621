// Drawing of the screens outside the world. It only reads state.
#pragma once

// Draws and presents one frame of the current screen.
void RenderFrontEndScreen();
