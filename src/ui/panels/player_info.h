// The player or monster that CnltPlayerInfo shows.
#pragma once

#include "platform/types.h"

inline u16 g_wInspectSlot = 0;

// Each is true when the request went out, and false when the chat log tells why not.
bool InviteSelectedToParty();
bool InviteSelectedToGuild();
bool InviteSelectedToTrade();
