// What every way out of the world and out of the program has in common.
#pragma once

// Cancels an open trade and refuses the open invitations.
void WithdrawFromDealings();

// Saves the character settings and the panel layout if a world was entered and the front end is not back yet.
void SaveWorldSettings();

// Leaves the world in good order; the next frame carries out the exit. A second request changes nothing.
void RequestQuit();
