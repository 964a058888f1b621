// The player or monster that CnltPlayerInfo shows.
#pragma once

#include "platform/types.h"

inline u16 g_wInspectSlot = 0;
