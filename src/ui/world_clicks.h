// What a click does while the player is in the world.
#pragma once

void DispatchWorldClick();

// Acts only on the panel that the press before it acted on, and on the world not at all.
void DispatchWorldDoubleClick();

// False while a dialogue waits for an answer or the own actor may not act: a press on the world then does nothing.
bool MayActOnWorld();

// Whether a press on the ground that picking found would walk there, rather than act otherwise or not at all.
bool WouldPressWalk();

// The right double click: looks at a player, a shop or a monster, and on anything else resets the camera.
void InspectUnderCursor();
