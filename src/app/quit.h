// What every way out of the world and out of the program has in common.
#pragma once

// Cancels an open trade and refuses the open invitations.
void WithdrawFromDealings();

// Saves the character settings and the panel layout when the client is in the world or between two of its maps, so
// call it before changing the screen.
void SaveWorldSettings();

// Leaves the world in good order; the next frame carries out the exit. A second request changes nothing.
void RequestQuit();
