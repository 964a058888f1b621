// What is drawn over the world besides the panels. The caller has set the render states for 2D images.
#pragma once

// With the chat area.
void DrawMainBar();

void DrawMiniMap();
void DrawStatusEffectIcons();

// Sets its own render states; also used by the front end.
void DrawImeComposition();
