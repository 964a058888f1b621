// The run of messages in which the game server sends everything about the world.
#pragma once

#include "platform/types.h"

#include <span>

// Each message is a u32 type and a body whose size the type fixes.
using GameBatch = std::span<const u8>;

// Applies the messages in order. True when the batch was used up or ended at a type without a handler; false when a
// message was refused, which drops the rest and undoes nothing.
bool DispatchGameServerMessages(GameBatch batch);

// A map change keeps the own actor aside for as many re-entries as the server sends. Call this once the world is
// entered, and when a first load begins.
void ForgetParkedActor();

// Puts the party members who are in the current zone on its minimap. Each party message does, and so must the entry
// into a zone, whose minimap is another.
void LocatePartyMembers();
