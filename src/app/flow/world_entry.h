// The steps before and after the wait for the world's data.
#pragma once

// Both load the zone and go on to their wait; when the zone cannot be loaded the program ends. A map change keeps
// the player's own values, items and party.
void LoadWorld();
void ReloadWorld();

// Tells the server, resets the interface and shows the world from the next frame on.
void EnterWorld();
