// Attacks, casts and their effects.
#include "app/audio/sounds.h"
#include "app/flow/flow.h"
#include "common/skills.h"
#include "net/batch/fields.h"
#include "net/batch/handlers.h"
#include "net/requests.h"
#include "platform/clock.h"
#include "world/actors/animation.h"
#include "world/actors/sprite_sets.h"
#include "world/effects/actor_effects.h"
#include "world/effects/particle_presets.h"
#include "world/effects/projectiles.h"
#include "world/effects/recipe_helpers.h"
#include "world/effects/skill_effects.h"

namespace
{

// Added to the hit delay of a follow-up attack, so that it lands after the blow it follows: a
// delay of 8 becomes 23.
constexpr int FOLLOW_UP_TICKS = 15;
constexpr int SCATTER_PARTICLES = 20;
// A u16 id and a u16 value, as ReadHitTargets reads them.
constexpr u32 HIT_TARGET_BYTES = 4;

// Indexed by the actor's weapon number, so the order matters. Weapons 2 and 8 share the sword
// sound, 7 and 9 the bow.
constexpr std::array<Sound, WEAPON_COUNT> WEAPON_SOUNDS{
    SOUND_NONE, SOUND_DAGGER, SOUND_SWORD, SOUND_TWO_HANDED_SWORD, SOUND_AXE, SOUND_HAMMER, SOUND_WAND,
    SOUND_BOW,  SOUND_SWORD,  SOUND_BOW,
};

using HitTargets = std::array<HitTarget, MAX_HIT_TARGETS>;

// The filled part of the storage.
std::span<const HitTarget> ReadHitTargets(ByteReader records, HitTargets& storage)
{
    // Stops when the storage is full or the records run out. The reader is a copy, so stopping
    // early does not move the caller's position. The returned span points into the storage, which
    // must outlive it.
    size_t count = 0;
    while (count < storage.size() && records.Remaining())
        storage[count++] = {.id = records.U16(), .value = records.U16()};
    return std::span(storage).first(count);
}

void PlayWeaponSound(const Actor& attacker)
{
    // A weapon number without an entry gives null and makes no sound; neither does an attacker
    // that is not a player.
    const Sound* sound = EntryAt(WEAPON_SOUNDS, attacker.m_iWeapon);
    if (sound && attacker.m_iKind == ACTOR_KIND_PLAYER)
        PlaySoundEffect(*sound);
}

// Turns the attacker and schedules the hit on the target. The event is taken by value because its
// delay is filled in here.
void Strike(Actor& attacker, Actor& target, ActorEvent hit)
{
    TurnToward(attacker, target.m_vPos);
    if (IsOwnActor(attacker))
        target.m_bMarkedByMe = true;
    // The delay depends on the attacker's current action, so OnAttack has to start the swing
    // before it calls Strike.
    hit.m_iDelay = GetActionHitDelay(attacker) + (hit.m_wAttackKind == ATTACK_FOLLOW_UP ? FOLLOW_UP_TICKS : 0);
    ScheduleHit(target, hit);
    if (hit.m_wAttackKind == ATTACK_SCATTERING)
        SpawnActorScatter(attacker, SCATTER_PARTICLES);
}

// The kind decides which members count: targetId for a monster or player, point and radius for a
// ground cell. The colour is kept for each of these and for a cast on the caster itself.
struct CastAim
{
    u16 radius = 0;
    PickKind kind = PICK_NONE;
    u8 colour = 0;
    u16 targetId = NO_ID;
    Vec2 point;
};

// Returns the slot of the actor that is aimed at, or 0.
int Aim(Actor& caster, const CastAim& aim)
{
    // Cleared first, so that the point and radius of an earlier ground cast do not linger when the
    // new cast aims at an actor.
    caster.m_vCastPoint = {};
    caster.m_fCastRadius = 0;
    caster.m_iCastColour = aim.colour;
    switch (aim.kind)
    {
    case PICK_SELF: return SlotOf(caster);
    case PICK_MONSTER:
    case PICK_PLAYER:
        if (const Actor* target = FindActor(aim.targetId))
        {
            TurnToward(caster, target->m_vPos);
            return SlotOf(*target);
        }
        // The target is not in view. The cast goes on without a target slot, and its colour stays
        // set.
        return 0;
    case PICK_GROUND_CELL:
        caster.m_vCastPoint = AboveGround(aim.point, 0.5f);
        caster.m_fCastRadius = aim.radius;
        TurnToward(caster, caster.m_vCastPoint);
        return 0;
    // Any other kind has no aim to show, so the colour set above is taken back.
    default: caster.m_iCastColour = 0; return 0;
    }
}

// Returns the ticks until the projectile leaves.
int StartLaunchAction(Actor& attacker, u8 mode)
{
    // The action is started before its delay is asked for, since the delay belongs to the action.
    // Any other mode changes no action, plays no sound and lets the projectile leave at once.
    switch (mode)
    {
    case PROJECTILE_SHOT:
        SetAttackAction(attacker);
        PlaySoundEffect(SOUND_BOW);
        return GetActionHitDelay(attacker);
    case PROJECTILE_THROWN:
        ForceActorAction(attacker, ACTION_RANGED);
        PlaySoundEffect(SOUND_DAGGER);
        return GetActionHitTicks(attacker, attacker.m_iAction);
    default: return 0;
    }
}

// The first target alone sets the line of flight; the whole list goes along with the projectile.
// The list must not be empty, which OnRangedAttack ensures.
void Shoot(Actor& attacker, ProjectileLaunch launch, std::span<const HitTarget> targets)
{
    constexpr float FLIGHT_HEIGHT = 2;

    // Comes before the target is looked up, so the attacker is seen to shoot even if the target is
    // out of view and no projectile follows.
    launch.delay = StartLaunchAction(attacker, launch.mode);
    Actor* target = FindActor(targets.front().id);
    if (!target)
        return;

    launch.from = AboveGround(GroundPos(attacker), FLIGHT_HEIGHT);
    launch.to = AboveGround(GroundPos(*target), FLIGHT_HEIGHT);
    LaunchProjectile(launch, targets);
    // A target that is already dead is not marked; Kill has taken its mark away.
    if (IsOwnActor(attacker) && !target->m_bDead)
        target->m_bMarkedByMe = true;
    TurnToward(attacker, target->m_vPos);
}

} // namespace

bool OnActorEffect(ByteReader& body)
{
    const Actor* actor = FindActor(body.U16());
    const u16 effect = body.U16();
    if (body.Ok() && actor)
        PlayActorEffect(*actor, effect);
    return body.Ok();
}

bool OnGroundEffect(ByteReader& body)
{
    const u32 kind = body.U32();
    const Vec2 pos{body.F32(), body.F32()};
    if (body.Ok())
        PlayGroundEffect(kind, pos.x, pos.y);
    return body.Ok();
}

bool OnHit(ByteReader& body)
{
    const u16 kind = body.U16();
    const u16 particleBits = body.U16();
    Actor* target = FindActor(body.U16());
    const u16 sourceId = body.U16();
    body.Skip(2);
    const u16 value = body.U16();
    if (!body.Ok() || !target)
        return body.Ok();

    // Compares ids instead of looking the source up, so the mark does not depend on finding the
    // own actor.
    if (sourceId == g_wOwnId)
        target->m_bMarkedByMe = true;
    PlayHit(*target, kind, particleBits, value);
    return true;
}

bool OnAttack(ByteReader& body)
{
    // Only the attacker is required. With the target out of view the swing and the weapon sound
    // still play, and no hit is scheduled.
    Actor* attacker = FindActor(body.U16());
    Actor* target = FindActor(body.U16());
    const ActorEvent hit{.m_wAttackKind = AttackKind{body.U16()},
                         .m_wReaction = body.U16(),
                         .m_wParticles = body.U16(),
                         .m_wValue = body.U16()};
    if (!body.Ok() || !attacker)
        return body.Ok();

    // Other kinds, a follow-up among them, start no swing of their own and take their delay from
    // the action already running.
    if (hit.m_wAttackKind == ATTACK_PLAIN || hit.m_wAttackKind == ATTACK_SCATTERING)
        SetAttackAction(*attacker);
    if (target)
        Strike(*attacker, *target, hit);
    PlayWeaponSound(*attacker);
    return true;
}

bool OnRangedAttack(ByteReader& body)
{
    Actor* attacker = FindActor(body.U16());
    const u16 count = body.U16();
    ProjectileLaunch launch{.mode = body.U8(), .type = body.U8(), .applyHits = body.U8() == 1};
    body.Skip(1);
    launch.bursts = body.U16();
    body.Skip(2);
    launch.icon = body.U16();
    launch.level = static_cast<u16>(BoundedEffectLevel(body.I16()));
    HitTargets storage;
    const auto targets = ReadHitTargets(body.Records(count, HIT_TARGET_BYTES), storage);
    // A count of 0 would leave Shoot without a first target. Too many targets refuse the batch
    // here, whereas OnSkillResult shows those that fit.
    if (!body.Ok() || count < 1 || count > MAX_HIT_TARGETS)
        return false;

    if (attacker)
        Shoot(*attacker, launch, targets);
    return true;
}

bool OnActionTargetClear(ByteReader&)
{
    ClearActionTarget();
    return true;
}

bool OnCastBegin(ByteReader& body)
{
    Actor* caster = FindActor(body.U16());
    const CastAim aim{.radius = BoundedEffectRadius(body.U16()),
                      .kind = PickKind{body.U8()},
                      .colour = body.U8(),
                      .targetId = body.U16(),
                      .point = ReadGroundPoint(body)};
    const u16 elapsed = body.U16();
    const u16 total = body.U16();
    if (!body.Ok() || !caster)
        return body.Ok();

    // Done before the time is compared, so a cast that is already over still turns the caster and
    // sets its aim.
    const int targetSlot = Aim(*caster, aim);
    // Also covers a total of 0, so StartCast gets only casts with time left to run.
    if (elapsed >= total)
        return true;

    StartCast(*caster, elapsed, total);
    caster->m_iCastKind = aim.kind;
    caster->m_iCastTarget = targetSlot;
    SetActorAction(*caster, ACTION_CAST);
    // Notes when the own character last began a cast.
    if (IsOwnActor(*caster))
        g_dwLogoutLockMs = NowMs();
    return true;
}

bool OnSkillResult(ByteReader& body)
{
    SkillResult result{
        .casterId = body.U16(), .skill = body.U16(), .level = static_cast<u16>(BoundedEffectLevel(body.U8()))};
    const u8 count = body.U8();
    result.x = body.U16();
    result.y = body.U16();
    result.radius = BoundedEffectRadius(body.U16());
    HitTargets storage;
    result.targets = ReadHitTargets(body.Records(count, HIT_TARGET_BYTES), storage);
    if (!body.Ok())
        return false;

    // Targets past the first MAX_HIT_TARGETS cannot be shown, but the cast is over all the same.
    SpawnSkillEffect(result);
    // The effect above is spawned whether or not the caster is in view; only the end of the cast
    // and the skill action need the actor.
    if (Actor* caster = FindActor(result.casterId))
    {
        EndCast(*caster);
        SetActorAction(*caster, ACTION_SKILL);
    }
    return true;
}

bool OnCastCancel(ByteReader& body)
{
    Actor* caster = FindActor(body.U16());
    body.Skip(2);
    if (!body.Ok() || !caster)
        return body.Ok();

    EndCast(*caster);
    // Only an actor still in the casting action goes back to standing. One that has meanwhile
    // begun another action, such as dying, keeps it.
    if (caster->m_iAction == ACTION_CAST)
        SetActorAction(*caster, ACTION_STAND);
    return true;
}

bool OnSound3(ByteReader&)
{
    PlaySoundEffect(SOUND_SERVER_SIGNAL);
    return true;
}
