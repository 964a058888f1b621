// What a click does while the player is in the world.
#pragma once

void DispatchWorldClick();

// Acts only on the panel that the press before it acted on, and on the world not at all.
void DispatchWorldDoubleClick();

// The right double click: looks at a player, a shop or a monster, and on anything else resets the camera.
void InspectUnderCursor();
