// In full screen the client draws the input method's composition and candidates itself.
#pragma once

#include "common/fixed_text.h"
#include "platform/messages.h"

inline bool g_bImeComposing = false;
inline bool g_bImeCandidatesOpen = false;

inline FixedText<64> g_szImeComposition;

// One for each byte of the composition; all 0 when the input method gives none.
inline std::array<u8, 64> g_abyImeCompositionAttr{};

// The visible candidates, numbered and joined for drawing.
inline FixedText<256> g_szImeCandidatePage;

void InitImeState();

// Takes the Ime messages and InputLanguageChange.
void OnImeMessage(const WindowMessage& message);

// While it is true, keys belong to the input method and not to the key bindings.
bool IsImeCapturingKeys();
