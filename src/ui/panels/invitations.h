// The invitations that another player sends.
#pragma once

// Declines and closes every invitation that is open, so that a way out of the world or of its panels answers them.
void DeclineOpenInvitations();
