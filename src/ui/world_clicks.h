// What a click does while the player is in the world.
#pragma once

void DispatchWorldClick();
void DispatchWorldDoubleClick();

// The right double click: looks at a player, a shop or a monster, and on anything else resets the camera.
void InspectUnderCursor();
