#include "fuzz/waits_end.h"

#include "common/client_state.h"
#include "fuzz/rules.h"
#include "net/connection.h"
#include "world/actors/actor.h"

#include <algorithm>
#include <string>

namespace
{

constexpr std::string_view RULE = "every wait ends";

struct Wait
{
    ClientScreen screen;
    int timeOutFrames;
};

// The game-server connect has no time-out, only its cancel, which the rule "a way out" tries. The deletion wait is
// given up by the idle watchdog at the latest.
constexpr Wait WAITS[] = {
    {SCREEN_LOGIN_WAIT, 600},        {SCREEN_CHAR_LIST_WAIT, 1800},  {SCREEN_CHAR_DELETE_WAIT, 3601},
    {SCREEN_CHAR_CREATE_WAIT, 1800}, {SCREEN_WORLD_LOAD_WAIT, 3601}, {SCREEN_WORLD_RELOAD_WAIT, 3601},
};

// Frames for a wait's last step, counted from wherever the input left its count.
constexpr int MARGIN_FRAMES = 10;

// A wait may lead to the next one, as a deletion to the character list: so many are followed.
constexpr int FOLLOWED_WAITS = 3;

// The server has as long as the keep-alive gives it before its first ping to send a cast's result.
constexpr u32 CAST_GRACE_MS = 5000;
// Time runs on in so many frames at most, none shorter than a quarter of a second.
constexpr u32 CAST_STEPS = 40;
constexpr u32 SHORTEST_CAST_STEP_MS = 250;

const Wait* WaitOf(int screen)
{
    const auto* wait = std::ranges::find(WAITS, screen, &Wait::screen);
    return wait == std::end(WAITS) ? nullptr : wait;
}

// A screen that only passes on to the next in its first frame, such as the world load, counts as its wait.
void LetTransitionPass(TestClient& client)
{
    if (g_iClientScreen == SCREEN_WORLD_LOAD || g_iClientScreen == SCREEN_WORLD_RELOAD)
        client.RunFrames();
}

// Once the link is lost no result can come, and the error box that says so is the way on.
bool IsOwnActorCasting()
{
    const Actor* own = OwnActor();
    return g_iClientScreen == SCREEN_IN_WORLD && g_iConnectionState != CONN_CLOSED && own &&
           own->m_iAction == ACTION_CAST;
}

} // namespace

void CheckWaitsEnd(TestClient& client, bool waitOutTimeOuts)
{
    for (int followed = 0; waitOutTimeOuts && followed < FOLLOWED_WAITS && client.IsRunning(); ++followed)
    {
        LetTransitionPass(client);
        const Wait* wait = WaitOf(g_iClientScreen);
        if (!wait)
            break;
        const int ended =
            client.RunUntil([&] { return g_iClientScreen != wait->screen; }, wait->timeOutFrames + MARGIN_FRAMES);
        if (ended < 0)
            BreakRule(RULE, "screen " + std::to_string(wait->screen) + " waits on after " +
                                std::to_string(wait->timeOutFrames) + " frames of a silent server");
    }
    CheckOwnCastEnds(client);
}

void CheckOwnCastEnds(TestClient& client)
{
    if (!IsOwnActorCasting())
        return;
    const Actor& own = *OwnActor();
    const float unitsLeft = std::max(0.0f, own.m_fCastTotal - own.m_fCastElapsed);
    const u32 boundMs = static_cast<u32>(unitsLeft / TIME_UNITS_PER_MS) + CAST_GRACE_MS;
    const u32 stepMs = std::max(SHORTEST_CAST_STEP_MS, boundMs / CAST_STEPS);
    for (u32 ms = 0; ms <= boundMs && client.IsRunning(); ms += stepMs)
    {
        client.RunFrames(1, stepMs);
        if (!IsOwnActorCasting())
            return;
    }
    BreakRule(RULE,
              "the own cast goes on " + std::to_string(CAST_GRACE_MS) + " ms past its time with the server silent");
}
