#include "app/flow/loading.h"

#include "app/flow/flow.h"
#include "common/message_text.h"
#include "ui/loading_screens.h"
#include "world/actors/actor.h"

namespace
{
// The part after one that arrived is asked for when the wait frames next reach a multiple of 60.
constexpr int WAIT_FRAMES_AFTER_PART = 38;

struct BarStep
{
    float shown;
    float target;
};

constexpr std::array<BarStep, WORLD_PART_COUNT> BAR_AFTER_PART{{{60, 70}, {70, 80}, {80, 95}, {99, 100}}};

void MoveBar(const BarStep& step)
{
    g_fLoadProgress = step.shown;
    g_fLoadProgressTarget = step.target;
}
} // namespace

bool IsChangingMap()
{
    return g_iClientScreen == SCREEN_WORLD_RELOAD || g_iClientScreen == SCREEN_WORLD_RELOAD_WAIT;
}

void DrawLoadProgress()
{
    if (IsChangingMap())
        DrawLoadingProgress(g_fLoadProgress);
    else
        DrawLoadingScreen(g_fLoadProgress);
}

void ShowLoadStep(float percent, int messageText)
{
    MoveBar({percent, percent});
    g_szLoadingText = MessageText(messageText);
    DrawLoadProgress();
}

void OnWorldPartReceived(WorldPart part)
{
    if (g_iClientScreen != SCREEN_WORLD_LOAD_WAIT)
        return;

    const bool last = part + 1 == WORLD_PART_COUNT;
    g_aiWorldPartState[part] = PART_RECEIVED;
    if (!last)
        g_aiWorldPartState[part + 1] = PART_REQUESTED;
    g_iWorldWaitFrames = last ? 0 : WAIT_FRAMES_AFTER_PART;
    MoveBar(BAR_AFTER_PART[part]);
}

// The wait frames count on from the map change, so that a server whose every answer is refused is given up in time.
void OnWorldReentered()
{
    g_aiWorldPartState[WORLD_PART_OWN_ACTOR] = PART_RECEIVED;
    MoveBar(BAR_AFTER_PART.back());
}

void RestartWorldData()
{
    g_wOwnId = NO_ID;
    g_bWorldLoaded = false;
    g_aiWorldPartState = {PART_TO_REQUEST};
}
