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

// 0 hides the minimap; 1 to 3 show it ever more opaque.
constexpr int MINI_MAP_MODE_COUNT = 4;
constexpr int DEFAULT_MINI_MAP_MODE = 2;
inline int g_iRaidaMapMode = DEFAULT_MINI_MAP_MODE;

inline int MiniMapAlpha()
{
    return g_iRaidaMapMode == 1 ? 127 : g_iRaidaMapMode == 2 ? 191 : 255;
}
