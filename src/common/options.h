// The switches that the command line, the settings and the chat commands set.
#pragma once

inline bool g_bDebugMode = false;
inline bool g_bFullScreen = false;
inline bool g_bEnableLowPerformance = true;
inline bool g_bEnableWave = true;
inline bool g_bEnableFog = true;
inline bool g_bEnableParticle = true;
inline bool g_bEnableSound = true;
inline bool g_bEnableMusic = true;
inline bool g_bFrameSkip = false;

// Whether sound effects and the music player are set up at all.
inline bool g_bSoundDevice = true;
inline bool g_bMusicDevice = true;
