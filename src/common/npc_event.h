// The conversation with an NPC. Texts and choices are numbers of NPC texts.
#pragma once

#include "common/fixed_text.h"
#include "common/lookup.h"

inline int g_iTalkNpcId = NO_ID;

// Each dialog keeps its own, since the server may open one while another waits for its answer.
inline u16 g_wEventTextId = NO_ID;               // CnltEventMessage
inline u16 g_wEventSelectTextId = NO_ID;         // CnltEventSelect
extern std::array<u16, 5> g_awEventChoice;       // CnltEventSelect; 0: no choice
inline std::array<u16, 2> g_awGuildNameChoice{}; // CnltAskGuildName
inline FixedText<512> g_szAskGuildNameText;
