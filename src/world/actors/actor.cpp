/*
 * Keeps the actor table and the map from server ids to its slots, and starts or stops what an
 * actor does. TakeActorSlot makes a record live, RetireActor and CloneActor leave one that only
 * fades, and FreeActor empties the slot. Lookups by id go through the map and then check the
 * record itself. Moves, casts, emotions and hits are only written into the record here, as start
 * values and clocks that other code advances. PutOnGround needs g_pTerrain to exist.
 */
#include "world/actors/actor.h"

#include "platform/clock.h"
#include "render/camera.h"
#include "render/damage_numbers.h"
#include "render/draw_lists.h"
#include "render/particle_system.h"
#include "world/actors/cast_markers.h"
#include "world/effects/hits.h"
#include "world/zone/terrain.h"

std::array<Actor, ACTOR_SLOT_COUNT> g_pActorTable;
// An entry of 0 means that the id has no slot, which works because slot 0 holds no actor.
std::array<u16, ACTOR_ID_COUNT> g_pActorIdMap;

namespace
{

constexpr UvRect SHADOW_UV{2 / 255.0f, 67 / 255.0f, 31 / 255.0f, 96 / 255.0f};
constexpr UvRect AURA_UV{68 / 255.0f, 2 / 255.0f, 132 / 255.0f, 77 / 255.0f};

// Actors stand a hair above the floor. A height beyond the limit means that the probe found no floor.
constexpr float FOOT_LEVEL = GROUND_PROBE_HEIGHT + 0.05f;
constexpr float HEIGHT_LIMIT = 150;

// A fading actor still has m_bInUse set, so its slot is not handed out until it is freed. The
// caller must set the flag, or the next call returns the same slot.
Actor* FirstFreeSlot()
{
    for (Actor& actor : ActorSlots())
        if (!actor.m_bInUse)
            return &actor;
    return nullptr;
}

void InitQuad(SpriteQuad& quad, const Vec3& normal)
{
    SetQuadNormal(quad, normal);
    SetQuadColour(quad, OPAQUE_WHITE);
}

void InitActorQuads(Actor& actor)
{
    constexpr Vec3 FORWARD{1, 0, 0};
    constexpr Vec3 UP{0, 0, 1};
    for (SpriteQuad& quad : actor.m_aPartQuads)
        InitQuad(quad, FORWARD);
    for (SpriteQuad& quad : actor.m_aEmotionQuads)
        InitQuad(quad, UP);
    InitQuad(actor.m_aShadowQuad, UP);
    InitQuad(actor.m_aAuraQuad, UP);
    SetQuadUv(actor.m_aShadowQuad, SHADOW_UV);
    SetQuadUv(actor.m_aAuraQuad, AURA_UV);
}

// Nothing is left but the pose, at the opacity that it was last drawn with.
void StartFading(Actor& actor)
{
    actor.m_bLive = false;
    actor.m_bMarkedByMe = false;
    actor.m_bAuraVisible = false;
    actor.m_iFlashFrames = 0;
    actor.m_iSpeechFrames = 0;
    actor.m_szSpeech.Clear();
    // The top byte of the colour is its alpha: 0x80 gives 128 / 255, about 0.5. A record whose
    // colour is still 0 starts out invisible.
    actor.m_fAlpha = static_cast<float>(actor.m_dwShadowColour >> 24) / 255;
    StopMove(actor);
    EndCast(actor);
    StartEmotion(actor, 0);
}

// What follows a point of a record must not follow whoever takes the slot next, nor the cleared record to the
// world's origin.
void LetGoOf(const Actor* begin, const Actor* end)
{
    if (g_pDamageNumbers)
        g_pDamageNumbers->Detach(begin, end);
    if (g_pParticleSystem)
        g_pParticleSystem->Detach(begin, end);
}

} // namespace

void ClearActors()
{
    LetGoOf(g_pActorTable.data(), g_pActorTable.data() + g_pActorTable.size());
    g_pActorTable.fill({});
    g_pActorIdMap = {};
    g_wOwnId = NO_ID;
    g_wOwnSlot = NO_SLOT;
    g_aActorDrawList.Clear();
    ClearCastMarkers();
}

void FreeActor(Actor& actor)
{
    const u16 slot = SlotOf(actor);
    // Has to come before the record is cleared, while it still holds the actor's position. The end
    // is exclusive, so this range is one record.
    LetGoOf(&actor, &actor + 1);
    ForgetActorSlot(slot);
    actor = {};
}

Actor* ActorAt(int slot)
{
    Actor* actor = EntryAt(g_pActorTable, slot);
    return slot > 0 && actor && actor->m_bInUse ? actor : nullptr;
}

// The map alone is not trusted: if the entry of id 7 still names slot 12 after id 9 has taken that
// slot, the comparison of ids gives null.
Actor* FindActor(int id)
{
    const u16* slot = EntryAt(g_pActorIdMap, id);
    Actor* actor = slot ? ActorAt(*slot) : nullptr;
    return actor && actor->m_bLive && actor->m_iId == id ? actor : nullptr;
}

u16 FindActorSlot(int id)
{
    const Actor* actor = FindActor(id);
    return actor ? SlotOf(*actor) : NO_SLOT;
}

Actor* OwnActor()
{
    return ActorAt(g_wOwnSlot);
}

u16 SlotOf(const Actor& actor)
{
    return static_cast<u16>(&actor - g_pActorTable.data());
}

// Compares addresses, not ids, so an afterimage of the own actor, which carries the same id, does
// not count. Without an own actor the answer is false.
bool IsOwnActor(const Actor& actor)
{
    return &actor == OwnActor();
}

Actor* TakeActorSlot(int id, const Actor& record)
{
    if (!InTable(g_pActorIdMap, id))
        return nullptr;
    // An id that is live keeps its slot, so it does not appear twice. A fading record is not found
    // here, and the id gets a fresh slot while the old figure vanishes.
    Actor* actor = FindActor(id);
    if (!actor)
        actor = FirstFreeSlot();
    if (!actor)
        return nullptr;

    *actor = record;
    actor->m_iId = id;
    actor->m_bInUse = true;
    actor->m_bLive = true;
    actor->m_bHeightDirty = true;
    actor->m_fBrightness = 1;
    // Must follow the copy of the record, which overwrites the quads as well.
    InitActorQuads(*actor);
    g_pActorIdMap[id] = SlotOf(*actor);
    return actor;
}

// For a live record only: a fading copy has the same id, and retiring it would clear the map entry
// of the live actor. The id indexes the map unchecked.
void RetireActor(Actor& actor)
{
    g_pActorIdMap[actor.m_iId] = 0;
    StartFading(actor);
}

// The copy takes m_bInUse from its source, so the source must be in use. The map keeps pointing at
// the original.
void CloneActor(const Actor& actor)
{
    if (Actor* copy = FirstFreeSlot())
    {
        *copy = actor;
        StartFading(*copy);
    }
}

void StartMove(Actor& actor, Vec2 target, float duration)
{
    const Vec2 way = target - GroundPos(actor);
    actor.m_fMoveStartTime = actor.m_fMoveLastTime = NowMs();
    actor.m_fMoveTime = duration;
    actor.m_afMoveTarget = target;
    // The way covered per unit of time: from (10, 20) to (40, 60) in 100 units the step is (0.3,
    // 0.4). A duration of 0 must not reach the division.
    actor.m_afMoveStep = duration > 0 ? Vec2{way.x / duration, way.y / duration} : Vec2{};
}

void StopMove(Actor& actor)
{
    actor.m_fMoveTime = 0;
    actor.m_afMoveTarget = GroundPos(actor);
}

void TurnToward(Actor& actor, const Vec3& point)
{
    actor.m_fHeading = GetVectorAngle2D(point.x - actor.m_vPos.x, point.y - actor.m_vPos.y);
}

void PutOnGround(Actor& actor)
{
    const GroundHit hit = g_pTerrain->FindGroundHit({actor.m_vPos.x, actor.m_vPos.y, GROUND_PROBE_HEIGHT});
    // The probe starts at GROUND_PROBE_HEIGHT, so a floor at height 10 lies that height less 10
    // away, and the actor stands at 10.05.
    const float height = FOOT_LEVEL - hit.distance;
    actor.m_iGroundShade = g_pTerrain->GetLightAt(hit);
    actor.m_vPos.z = std::abs(height) <= HEIGHT_LIMIT ? height : 0;
    actor.m_vRenderPos = actor.m_vPos;
    actor.m_bHeightDirty = false;
}

void StartCast(Actor& actor, float elapsed, float total)
{
    actor.m_fCastLastTime = NowMs();
    actor.m_fCastElapsed = elapsed;
    actor.m_fCastTotal = total;
    actor.m_dwCastOverMs = 0;
}

void EndCast(Actor& actor)
{
    actor.m_fCastElapsed = 0;
    actor.m_fCastTotal = 0;
    actor.m_iCastKind = PICK_NONE;
    actor.m_iCastTarget = NO_SLOT;
    actor.m_dwCastOverMs = 0;
}

void StartEmotion(Actor& actor, int emotion)
{
    actor.m_iEmotion = emotion;
    actor.m_aiEmotionFrame = {};
    actor.m_aiEmotionTicks = {};
}

void ScheduleHit(Actor& target, const ActorEvent& hit)
{
    for (ActorEvent& event : target.m_aEvents)
    {
        if (event.m_iDelay == 0)
        {
            event = hit;
            // A delay of 0 would mark the entry as free again and lose the hit.
            event.m_iDelay = std::max(hit.m_iDelay, 1);
            return;
        }
    }
}
