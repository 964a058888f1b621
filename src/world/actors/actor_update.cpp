#include "world/actors/actor_update.h"

#include "common/angles.h"
#include "common/client_state.h"
#include "common/own_values.h"
#include "net/connection.h"
#include "platform/clock.h"
#include "render/camera.h"
#include "render/draw_lists.h"
#include "ui/panel_manager.h"
#include "ui/panels/player_info.h"
#include "world/actors/animation.h"
#include "world/actors/cast_markers.h"
#include "world/camera_modes.h"
#include "world/effects/hits.h"

namespace
{

// A hurt actor stands still up to this frame of the action.
constexpr int LAST_STAGGER_FRAME = 3;

constexpr float TARGET_RING_SIZE = 5;

// The eight sectors are centred on their directions; the four begin at theirs.
constexpr float HALF_EIGHTH_TURN = 0.392625f;
constexpr double EIGHTHS_PER_RADIAN = 1.2734798;
constexpr double QUARTERS_PER_RADIAN = 0.6366203100977531;

constexpr float GAUGE_TRAIL_STEP = 0.2f;
constexpr int WORLD_DATA_REQUEST_PERIOD = 15;

float TimeUnitsBetween(u32 earlierMs, u32 laterMs)
{
    return static_cast<float>(laterMs - earlierMs) * TIME_UNITS_PER_MS;
}

bool IsFreeToMove(const Actor& actor)
{
    const bool staggers = actor.m_iAction == ACTION_HURT && actor.m_afLayerFrame[0] <= LAST_STAGGER_FRAME;
    const bool posed = actor.m_iAction == ACTION_SHOP || actor.m_iAction == ACTION_DIE;
    return actor.m_fMoveTime > 0 && actor.m_fCastElapsed <= 0 && !posed && !staggers;
}

// True when one of them did damage.
bool LandDueHits(Actor& actor)
{
    bool damaged = false;
    for (ActorEvent& event : actor.m_aEvents)
    {
        if (event.m_iDelay <= 0)
            continue;
        event.m_iDelay = std::max(event.m_iDelay - g_iFrameTicks, 0);
        if (event.m_iDelay > 0)
            continue;
        RunHitReaction(actor, event);
        damaged |= event.m_wValue > 0 && event.m_wReaction >= REACTION_HIT && event.m_wReaction <= REACTION_HEAVY;
    }
    return damaged;
}

void StepActorMovement(Actor& actor, u32 now)
{
    if (GroundPos(actor) == actor.m_afMoveTarget)
        return StopMove(actor);

    Vec2 pos = actor.m_afMoveTarget;
    if (TimeUnitsBetween(actor.m_fMoveStartTime, now) < actor.m_fMoveTime)
        pos = GroundPos(actor) + actor.m_afMoveStep * TimeUnitsBetween(actor.m_fMoveLastTime, now);
    else
        actor.m_fMoveTime = 0;
    actor.m_fMoveLastTime = now;
    actor.m_fHeading = GetVectorAngle2D(actor.m_afMoveStep.x, actor.m_afMoveStep.y);
    actor.m_vPos = {pos.x, pos.y, actor.m_vPos.z};
}

void MarkCastTarget(const Actor& caster)
{
    if (caster.m_iCastKind == PICK_GROUND_CELL)
    {
        AddCastMarker({MARKER_GROUND, caster.m_iCastColour, caster.m_fCastRadius, caster.m_vCastPoint});
        return;
    }
    // A target that has left fades out as a bare figure, with no ring under it.
    Actor* target = ActorAt(caster.m_iCastTarget);
    if (target && !target->m_bLive)
        return;
    const bool marked =
        target && AddCastMarker({MARKER_ACTOR, caster.m_iCastColour, TARGET_RING_SIZE, target->m_vRenderPos});
    if (marked && IsOwnActor(caster) && !target->m_bDead)
        target->m_bMarkedByMe = true;
}

void AdvanceCast(Actor& actor, u32 now)
{
    actor.m_fCastElapsed += TimeUnitsBetween(actor.m_fCastLastTime, now);
    actor.m_fCastLastTime = now;
    if (actor.m_fCastElapsed < actor.m_fCastTotal)
        return MarkCastTarget(actor);
    EndCast(actor);
    actor.m_dwCastOverMs = std::max(now, 1u);
}

// The pose of a cast is the server's to end, with the result or a cancel. One that does not come in a while after the
// cast's time ends it here, or the own character could do nothing more in this zone.
void AwaitCastResult(Actor& actor, u32 now)
{
    constexpr u32 CAST_RESULT_WAIT_MS = 2000;

    if (actor.m_dwCastOverMs == 0 || now - actor.m_dwCastOverMs < CAST_RESULT_WAIT_MS)
        return;
    actor.m_dwCastOverMs = 0;
    if (actor.m_iAction == ACTION_CAST)
        SetActorAction(actor, ACTION_STAND);
}

// A heading from the server may lie many turns out; the count is a power of two.
int Sector(float angle, double sectorsPerRadian, int count)
{
    return Truncate(static_cast<float>(WrapAngle(angle) * sectorsPerRadian)) & (count - 1);
}

void UpdateFacing(Actor& actor, float viewYaw)
{
    const int eighth = Sector(actor.m_fHeading + HALF_EIGHTH_TURN - viewYaw, EIGHTHS_PER_RADIAN, 8);
    const int quarter = Sector(actor.m_fHeading - viewYaw, QUARTERS_PER_RADIAN, 4);
    if (eighth == actor.m_iDir8 && quarter == actor.m_iDir4)
        return;
    actor.m_iDir8 = eighth;
    actor.m_iDir4 = quarter;
    SeekMonsterAnimation(actor);
}

void UpdateLiveActor(Actor& actor, u32 now, float viewYaw)
{
    const bool free = IsFreeToMove(actor);
    const bool damaged = LandDueHits(actor);

    // A last hit that did no damage may have laid the actor down just now.
    if (free && !damaged && actor.m_iAction != ACTION_DIE)
    {
        StepActorMovement(actor, now);
        actor.m_bHeightDirty = true;
        if (actor.m_fMoveTime > 0)
            SetActorAction(actor, ACTION_WALK);
    }
    if (actor.m_fMoveTime == 0 && actor.m_iAction == ACTION_WALK)
        SetActorAction(actor, ACTION_STAND);
    if (actor.m_fCastElapsed > 0)
        AdvanceCast(actor, now);
    AwaitCastResult(actor, now);
    if (actor.m_bHeightDirty)
        PutOnGround(actor);
    if (actor.m_wStatus & ACTOR_STATUS_HURT_MASK)
        StartHurtAction(actor, true);
    UpdateFacing(actor, viewYaw);
}

void FollowOwnActor()
{
    if (const Actor* own = OwnActor())
    {
        g_fOwnHeading = own->m_fHeading;
        g_vCameraTarget = own->m_vRenderPos;
    }
}

void LowerGaugeTrail(float& trail, float percent)
{
    if (trail > percent)
        trail -= GAUGE_TRAIL_STEP;
}

// Without an own actor the server is asked for it instead of being pinged.
void KeepConnectionAlive()
{
    if (g_wOwnId != NO_ID)
        TickServerIdleWatchdog();
    else if (++g_iIdleFrames % WORLD_DATA_REQUEST_PERIOD == 0)
        QueueMessage(GC_WORLD_DATA_REQUEST, 0);
}

void CloseInfoOfAbsentActor()
{
    const Actor* actor = ActorAt(g_wInspectSlot);
    if (IsPanelOpen(CnltPlayerInfo) && (!actor || actor->m_bDead || actor->m_iKind == ACTOR_KIND_NPC))
        ClosePanel(CnltPlayerInfo);
}

} // namespace

void UpdateActors()
{
    const u32 now = NowMs();
    const float viewYaw = WrapAngle(g_fCameraYaw - PI);
    g_aActorDrawList.Clear();
    ClearCastMarkers();
    for (Actor& actor : ActorSlots())
    {
        if (actor.m_bLive)
            UpdateLiveActor(actor, now, viewYaw);
        if (actor.m_bInUse)
            g_aActorDrawList.Add(SlotOf(actor), Dot(g_vCameraDir, actor.m_vRenderPos));
    }

    FollowOwnActor();
    LowerGaugeTrail(g_fHpPercentTrail, g_fHpPercent);
    LowerGaugeTrail(g_fMpPercentTrail, g_fMpPercent);
    LowerGaugeTrail(g_fStPercentTrail, g_fStPercent);
    KeepConnectionAlive();
    CloseInfoOfAbsentActor();
}
