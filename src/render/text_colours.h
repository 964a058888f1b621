// Text colours are 0x00BBGGRR.
#pragma once

#include "platform/types.h"

constexpr u32 g_dwTextColour = 0xFAFAFA;
constexpr u32 g_dwPanelTextColour = 0xFAFAFA;
constexpr u32 g_dwTextOutlineColour = 0x143228;
// Blue is 0x50, red and green are 0xFA: a light yellow.
constexpr u32 g_dwSelectedTextColour = 0x50FAFA;
