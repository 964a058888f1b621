// What a left button that stays down does again and again.
#include "app/front_end/buttons.h"
#include "common/client_state.h"
#include "net/requests.h"
#include "ui/mouse.h"
#include "ui/panels/shop_lists.h"
#include "ui/world_clicks.h"
#include "world/picking.h"

#include <algorithm>

namespace
{

// Waiting runs from the press to the first repeat, Repeating from then on. Only Repeating builds
// up acceleration.
enum class RepeatPhase
{
    Off,
    Waiting,
    Repeating,
};

constexpr int WALK_PERIOD = 32;
constexpr int FIRST_REPEAT_COUNT = 20;
constexpr int NEXT_REPEAT_COUNT = 8;
constexpr int MAX_ACCELERATION = 1000;
constexpr int ACCELERATION_PER_STEP = 50;

RepeatPhase g_iRepeatPhase = RepeatPhase::Off;
int g_iRepeatTick = 0;
// Counts the frames spent in Repeating. RepeatShopSpinner gets 49 / 50 + 1 = 1 at 49 frames, 2 at
// 50, and 21 at the cap of 1000.
int g_nRepeatAccel = 0;

// True in the frames in which the walk is sent again.
bool CountHeldFrame()
{
    if (!IsLeftHeld())
        return false;
    ++g_nLeftHeldFrames;
    g_iRepeatTick = (g_iRepeatTick + 1) % WALK_PERIOD;
    return g_iRepeatTick == 0;
}

bool IsRepeatDue()
{
    if (g_iRepeatPhase == RepeatPhase::Off)
        return false;

    const bool repeating = g_iRepeatPhase == RepeatPhase::Repeating;
    if (repeating)
        g_nRepeatAccel = std::min(g_nRepeatAccel + 1, MAX_ACCELERATION);
    if (g_nLeftHeldFrames < (repeating ? NEXT_REPEAT_COUNT : FIRST_REPEAT_COUNT))
        return false;

    // The count restarts at 1, so the next repeat falls due 7 held frames later, when it reaches
    // 8. The first one takes 19 frames after the press.
    g_nLeftHeldFrames = 1;
    g_iRepeatPhase = RepeatPhase::Repeating;
    return true;
}

// The walk is sent again only where a press would send it.
bool IsOverOpenGround()
{
    return g_iGrabbedPanel == CnltNone && g_iHoverPanel == CnltNone && g_bGroundPicked && WouldPressWalk();
}

} // namespace

void BeginHeldButton()
{
    g_nLeftHeldFrames = 1;
    // Starting at 1 puts the first resent walk 31 held frames after the press, when the tick wraps
    // to 0.
    g_iRepeatTick = 1;
    g_iRepeatPhase = RepeatPhase::Waiting;
}

void ResetHeldButton()
{
    g_nLeftHeldFrames = 0;
    g_iRepeatTick = 0;
    g_iRepeatPhase = RepeatPhase::Off;
    g_nRepeatAccel = 0;
}

void RepeatHeldButton()
{
    const bool inWorld = g_iClientScreen == SCREEN_IN_WORLD;
    // This must run before IsRepeatDue, which compares the frame count raised here.
    const bool walkAgain = CountHeldFrame();
    if (IsRepeatDue())
    {
        if (inWorld)
            RepeatShopSpinner(g_iGrabbedPanel, g_nRepeatAccel / ACCELERATION_PER_STEP + 1);
        else
            OnFrontEndHeldRepeat();
    }
    if (walkAgain && inWorld && IsOverOpenGround())
        SendMoveTo();
}
