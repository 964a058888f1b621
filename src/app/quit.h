// What every way out of the world and out of the program has in common.
#pragma once

// Cancels an open trade and refuses the open invitations.
void WithdrawFromDealings();

// Saves the character settings and the panel layout if a world was entered and has not been left since.
void SaveWorldSettings();

// The last step of every way out of the world to the front end or to the end of the program: the world's settings
// are saved, for the last time.
void LeaveWorld();

// Leaves the world in good order; the next frame carries out the exit. A second request changes nothing.
void RequestQuit();
