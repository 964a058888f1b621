// Loading a zone, and asking the server for the player's place in it until it has answered.
#include "app/audio/music.h"
#include "app/flow/flow.h"
#include "app/flow/loading.h"
#include "app/flow/phases.h"
#include "app/flow/scene.h"
#include "app/flow/world_entry.h"
#include "app/input/text_input.h"
#include "app/quit.h"
#include "common/own_limits.h"
#include "common/own_values.h"
#include "common/skills.h"
#include "net/connection.h"
#include "world/actors/actor.h"

namespace
{
constexpr int TIME_OUT_FRAMES = 3600;
constexpr int RETRY_FRAMES = 60;

void OnConnectionLost()
{
    g_bWorldLoaded = false;
    StopMusic();
    ClearTextInput(TEXT_INPUT_PASSWORD);
    g_szMessageBoxText = DisconnectReason();
    LeaveWorld();
    GoToScreen(PHASE_CHARACTER, SCREEN_CHAR_MESSAGE);
    SetUpFrontEndScene();
}

void CreepAndDrawBar()
{
    if (g_fLoadProgress <= g_fLoadProgressTarget - 1)
        g_fLoadProgress += 1;
    DrawLoadProgress();
}

bool HasAllParts()
{
    return std::ranges::count(g_aiWorldPartState, PART_RECEIVED) == WORLD_PART_COUNT;
}

void GiveUp()
{
    g_bWorldLoaded = false;
    CloseGameConnection();
    g_wOwnId = NO_ID;
    g_wOwnSlot = NO_SLOT;
    LeaveWorld();
    GoToScreen(PHASE_LOGIN, SCREEN_LOGIN_INIT);
}

void Request(int part)
{
    if (IsChangingMap())
        QueueMessage(GC_REENTER_WORLD_REQUEST);
    else
        QueueMessage(GC_WORLD_DATA_REQUEST, part + 1);
    FlushSendQueue();
}

// Counts a frame of waiting for the first so many parts: asks for one that is due, or now and then again.
void KeepAsking(int partCount)
{
    if (++g_iWorldWaitFrames > TIME_OUT_FRAMES)
        return GiveUp();

    const auto parts = std::span(g_aiWorldPartState).first(partCount);
    if (const auto due = std::ranges::find(parts, PART_TO_REQUEST); due != parts.end())
    {
        Request(static_cast<int>(due - parts.begin()));
        ResetKeepAlive();
        *due = PART_REQUESTED;
    }
    else if (const auto late = std::ranges::find(parts, PART_REQUESTED);
             late != parts.end() && g_iWorldWaitFrames % RETRY_FRAMES == 0)
    {
        Request(static_cast<int>(late - parts.begin()));
    }
}

// A re-entry brings back the values that the entry and their messages took in, under the same limits. Beyond them the
// answer is taken for a garbled one, and the own actor is asked for again.
bool AreOwnValuesPlausible(const Actor& own)
{
    const StateValues stateValues{g_iStateValue1, g_iStateValue2, g_iStateValue3, g_iStateValue4,
                                  g_iStateValue5, g_iStateValue6, g_iStateValue7};
    return own.m_iZone <= MAX_OWN_ZONE && IsOnOwnMap(own.m_vPos.x, own.m_vPos.y) &&
           AllWithin(MAX_OWN_ATTACK_SPEED, {own.m_iAttackSpeed}) && AllWithin(MAX_MONEY, {g_iMoney}) &&
           AreStateValuesWithin(stateValues) &&
           AllWithin(MAX_OWN_STAT, {g_iStat1Base, g_iStat2Base, g_iStat3Base, g_iStat4Base, g_iStat1Total,
                                    g_iStat2Total, g_iStat3Total, g_iStat4Total}) &&
           AllWithin(MAX_OWN_GAUGE, {own.m_iHp, own.m_iHpMax, own.m_iMp, own.m_iMpMax, own.m_iSt, own.m_iStMax}) &&
           AllWithin(MAX_OWN_SERVER_VALUE, {g_iOwnServerValue}) && AllWithin(MAX_SKILL_CAPACITY, {g_nSkillCapacity}) &&
           AllWithin(MAX_EXPERIENCE, {own.m_iExp, own.m_iExpNext});
}

void WaitForWorldData()
{
    CreepAndDrawBar();
    if (HasAllParts() && g_wOwnId != NO_ID)
        EnterWorld();
    else
        KeepAsking(WORLD_PART_COUNT);
}

// A re-entry answers for the own actor alone: the other parts are still those of the first load, also when a retry
// has asked for the own actor again.
bool IsOwnActorBack()
{
    return g_wOwnId != NO_ID && (g_bWorldLoaded || g_aiWorldPartState[WORLD_PART_OWN_ACTOR] == PART_RECEIVED);
}

void WaitForOwnActor()
{
    CreepAndDrawBar();
    if (!IsOwnActorBack())
        return KeepAsking(1);
    if (const Actor* own = OwnActor(); own && AreOwnValuesPlausible(*own))
        return EnterWorld();

    g_wOwnSlot = NO_SLOT;
    RestartWorldData();
}
} // namespace

void RunEnterWorldPhase()
{
    if (g_iConnectionState == CONN_CLOSED || g_hSocket == NO_SOCKET)
        return OnConnectionLost();

    switch (g_iClientScreen)
    {
    case SCREEN_WORLD_LOAD: LoadWorld(); break;
    case SCREEN_WORLD_LOAD_WAIT: WaitForWorldData(); break;
    case SCREEN_WORLD_RELOAD: ReloadWorld(); break;
    case SCREEN_WORLD_RELOAD_WAIT: WaitForOwnActor(); break;
    default: break;
    }
}
