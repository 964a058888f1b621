// The steps that the front end's scenes share, and the two scenes that have a file of their own.
#pragma once

#include "platform/types.h"
#include "render/text_colours.h"

#include <string_view>

void DrawFrontText(Point pos, std::string_view text, u32 colour = g_dwTextColour, int alpha = 255);

// Binds the texture for sprites that hide the particles behind them.
void BeginSolidSprites(int texture);

// The same for the dialogs' texture, which is drawn pixel for pixel.
void BeginDialogSprites();

void DrawCharacterSelect();
void DrawCharacterCreate();
