// The rule "every wait ends": each wait of the front end and of the world entry ends by itself within its time-out
// when the server says nothing more, and the own cast, which only the server ends, does not outlast its time when the
// server is silent.
#pragma once

#include "support/test_client.h"

// For a whole client with its connection: the wait that the input left it in and the waits that follow on from it,
// when their time-outs are waited out, and the own cast.
void CheckWaitsEnd(TestClient& client, bool waitOutTimeOuts);

// The own cast alone, also in a world with no connection.
void CheckOwnCastEnds(TestClient& client);
