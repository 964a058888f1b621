// Loading the world: the progress bar and the four parts of world data that the server is asked for in turn.
#pragma once

#include "common/fixed_text.h"

#include <array>

// Percent shown, and the value that it creeps toward.
inline float g_fLoadProgress = 0;
inline float g_fLoadProgressTarget = 0;

inline FixedText<256> g_szLoadingText;

// Whether the load is that of a map change, whose bar stands over the last frame instead of a wallpaper.
bool IsChangingMap();

// Draws and presents one frame of the load.
void DrawLoadProgress();

// Moves the bar there and shows it at once; with that message text, unless a map change is loading.
void ShowLoadStep(float percent, int messageText);

enum WorldPart
{
    WORLD_PART_OWN_ACTOR,
    WORLD_PART_SKILLS,
    WORLD_PART_EQUIPMENT,
    WORLD_PART_INVENTORY,
    WORLD_PART_COUNT,
};

enum WorldPartState
{
    PART_IDLE,
    PART_TO_REQUEST,
    PART_REQUESTED,
    PART_RECEIVED,
};

inline std::array<WorldPartState, WORLD_PART_COUNT> g_aiWorldPartState{};
inline int g_iWorldWaitFrames = 0;

// In a first load: marks the part, moves the bar on and lets the next part be asked for shortly.
void OnWorldPartReceived(WorldPart part);

// After a map change: the own actor is back.
void OnWorldReentered();

// Forgets the own id and every part received, so that the waiting screen asks anew.
void RestartWorldData();
