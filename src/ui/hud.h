// What is drawn over the world besides the panels. The caller has set the render states for 2D images.
#pragma once

#include "platform/types.h"

void DrawMainBar();

void DrawMiniMap();
void DrawStatusEffectIcons();

// Sets its own render states; also used by the front end.
void DrawImeComposition();

// What the world frame draws of the HUD after the panels and the main bar: the status icons, the notice box and the
// composition boxes, each where and while it is drawn.
bool IsHudOverPanelsAt(Point point);

// Where the minimap is drawn, over the world and under everything else of the interface.
bool IsMiniMapAt(Point point);
