// Still pictures of figures for the character screens and the information panel: standing, facing the viewer.
// They bind textures of their own. What is not loaded, or lies outside its table, is left out.
#pragma once

#include "platform/vertices.h"

struct PlayerLook
{
    int body = 0;
    int head = 0;
    int headVariant = 0;
    int helmet = 0;
};

// The origin is the point between the figure's feet.
void DrawPlayerPortrait(const PlayerLook& look, Point origin, u32 colour = OPAQUE_WHITE);
void DrawMonsterPortrait(int row, Point origin, u32 colour = OPAQUE_WHITE);
