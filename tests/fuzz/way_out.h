// The rule "a way out": from whatever state an input leaves, what a player has (Esc, letting go of keys and buttons,
// a right click that drops an aim, the close, cancel and OK buttons of each open panel, and the buttons of the front
// end), together with at most the longest time-out of a silent server, brings the client within a bounded number of
// frames to where a press on open ground sends a walk, or on the front end to where a button leads on or back.
#pragma once

#include "support/test_client.h"

// In a whole client with its connection, where the server may stay silent until the client gives it up. Without
// waiting out that silence, only the player's own means are tried, and a state that needs more is let be.
void CheckWayOut(TestClient& client, bool waitOutSilence);

// In a world with no connection, where the player's own means must do. The own actor's pose, which only the server
// ends (a death, a cast, a skill), is set aside for the probe: the rule "every wait ends" bounds the cast, and the
// whole-client targets see what silence does to the rest.
void CheckWayOutOfWorld(TestClient& client);

// One round of the player's own means, as CheckWayOut takes them.
void TakeWaysOut(TestClient& client);

// Whether a press on open ground sends a walk now, or a press on what stands there acts on it. The press is made, and
// its request stays queued. Where no walkable ground shows, the client's own test of whether a press would walk
// stands in.
bool PressOnGroundWalks(TestClient& client);
