// The state machine that runs once a frame, and what input handlers and the network leave for it.
#pragma once

#include "common/client_state.h"
#include "common/fixed_text.h"

void RunFrame();

inline void GoToScreen(ClientPhase phase, ClientScreen screen)
{
    g_iClientPhase = phase;
    g_iClientScreen = screen;
}

// Frames spent in the current wait.
inline int g_iStateFrames = 0;

// A login may be submitted once this has counted up to LOGIN_RETRY_FRAMES.
inline int g_iLoginRetryFrames = 0;
constexpr int LOGIN_RETRY_FRAMES = 300;

// Alpha of the screen fade; it is drawn held to 255.
inline int g_iFadeLevel = 0;

inline bool g_bShowCursor = false;

// The text of the front end's message and wait boxes.
inline FixedText<512> g_szMessageBoxText;

// Why the game connection ended. While the flag is set, no other reason replaces it.
inline FixedText<512> g_szErrorPanelText;
inline bool g_bDisconnectNoticeShown = false;

// From world entry until a disconnect, a logout or a time-out; a map change leaves it set.
inline bool g_bWorldLoaded = false;

// From world entry until the front end is back, whatever becomes of the connection: there are settings to save.
inline bool g_bWorldEntered = false;

// When the last event happened that forbids logging out and quitting for a while.
inline u32 g_dwLogoutLockMs = 0;
