// The conversation with an NPC. Texts and choices are numbers of NPC texts.
#pragma once

#include "common/fixed_text.h"
#include "common/lookup.h"

inline int g_iTalkNpcId = NO_ID;

inline u16 g_wEventTextId = NO_ID;
extern std::array<u16, 5> g_awEventChoice; // 0: no choice
inline FixedText<512> g_szAskGuildNameText;
