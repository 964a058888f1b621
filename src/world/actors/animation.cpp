#include "world/actors/animation.h"

#include "app/audio/sounds.h"
#include "common/client_state.h"
#include "world/actors/figure.h"
#include "world/effects/hits.h"

namespace
{

constexpr int SOUND_OWN_DEATH = 6;
constexpr float TICKS_PER_SECOND = 60;

// What an action does when the sequence of its leading layer has run out.
enum class Playback
{
    Still,
    Loop,
    LoopEachLayer,
    Once,   // then a stance, the running cast or death
    Attack, // at the attack speed; then a stance or death
    Hold,   // every layer stays on its last frame
};

bool IsWeaponAction(int action, int base)
{
    return action >= base && action < base + WEAPON_COUNT;
}

bool IsAttacking(const Actor& actor)
{
    return actor.m_iKind == ACTOR_KIND_MONSTER ? actor.m_iAction == ACTION_ATTACK
                                               : IsWeaponAction(actor.m_iAction, ACTION_ATTACK);
}

Playback PlaybackOf(const Actor& actor)
{
    if (actor.m_iKind == ACTOR_KIND_NPC)
        return Playback::Loop;
    if (IsAttacking(actor))
        return Playback::Attack;

    const bool player = actor.m_iKind == ACTOR_KIND_PLAYER;
    switch (actor.m_iAction)
    {
    case ACTION_STAND:
    case ACTION_WALK:
    case ACTION_CAST: return Playback::Loop;
    case ACTION_SHOP: return player ? Playback::LoopEachLayer : Playback::Still;
    case ACTION_HURT:
    case ACTION_SKILL:
    case ACTION_RANGED: return Playback::Once;
    case ACTION_DIE: return Playback::Hold;
    case ACTION_STANCE: return player ? Playback::Loop : Playback::Once;
    default: return player && IsWeaponAction(actor.m_iAction, ACTION_STANCE) ? Playback::Loop : Playback::Still;
    }
}

int SteppedLayerCount(const Actor& actor)
{
    if (actor.m_iKind != ACTOR_KIND_PLAYER)
        return actor.m_iKind == ACTOR_KIND_MONSTER ? ACTOR_LAYER_COUNT : 1;
    const bool weaponRests = actor.m_iAction <= ACTION_SHOP || actor.m_iAction == ACTION_DIE;
    return weaponRests ? TRACK_WEAPON : PLAYER_TRACK_COUNT;
}

bool Shows(const SpriteElement* element)
{
    return element && element->m_wDuration > 0;
}

// False when the sequence has run out; the layer is then still on its last frame.
bool StepLayer(Actor& actor, int layer, const Sequence& sequence, float increment)
{
    int& frame = actor.m_afLayerFrame[layer];
    float& ticks = actor.m_afLayerTicks[layer];
    ticks += increment;
    const SpriteElement* element = sequence.Frame(frame);
    if (!element)
        return false;
    if (Truncate(ticks) < element->m_wDuration)
        return true;

    ticks = 0;
    if (!Shows(sequence.Frame(frame + 1)))
        return false;
    ++frame;
    return true;
}

void RestartLayer(Actor& actor, int layer)
{
    actor.m_afLayerFrame[layer] = 0;
    actor.m_afLayerTicks[layer] = 0;
}

void EndAction(Actor& actor, Playback playback)
{
    RestartAction(actor);
    if (playback == Playback::Loop || DieIfLastHitLanded(actor))
        return;
    if (playback == Playback::Once && !actor.m_bDead && actor.m_fCastElapsed > 0)
        ForceActorAction(actor, ACTION_CAST);
    else
        SetIdleStance(actor);
}

void AdvanceFigure(Actor& actor)
{
    const Playback playback = PlaybackOf(actor);
    const bool player = actor.m_iKind == ACTOR_KIND_PLAYER;
    if (playback == Playback::Still || (!player && !LayerSequence(actor, 0).IsLoaded()))
        return;

    const float increment = g_fFrameTicks + (playback == Playback::Attack ? actor.m_fAttackSpeedFactor : 0);
    const int leader = player ? TRACK_BODY : actor.m_iMainLayer;
    actor.m_fActionTicks += increment;
    for (int layer = 0, count = SteppedLayerCount(actor); layer < count; ++layer)
    {
        if (StepLayer(actor, layer, LayerSequence(actor, layer), increment) || playback == Playback::Hold)
            continue;
        if (layer == leader && playback != Playback::LoopEachLayer)
            return EndAction(actor, playback);
        if (layer == leader)
            actor.m_fActionTicks = 0;
        RestartLayer(actor, layer);
    }
}

// False when the part has run out and is back at its start. Unlike a layer it spends a frame on a missing cell.
bool StepEmotionPart(Actor& actor, int part)
{
    int& frame = actor.m_aiEmotionFrame[part];
    int& ticks = actor.m_aiEmotionTicks[part];
    const Sequence sequence = EmotionSequence(actor, part);
    if (const SpriteElement* element = sequence.Frame(frame))
    {
        ticks += g_iFrameTicks;
        if (ticks < element->m_wDuration)
            return true;
        ticks = 0;
        const SpriteElement* next = sequence.Frame(++frame);
        if (next ? Shows(next) : frame < SEQUENCE_FRAMES)
            return true;
    }
    frame = ticks = 0;
    return false;
}

// The first part plays once and ends the bubble; the others loop meanwhile.
void AdvanceEmotion(Actor& actor)
{
    if (actor.m_iEmotion <= 0 || !g_EmotionSprites.set.IsLoaded())
        return;
    if (!StepEmotionPart(actor, 0))
        return StartEmotion(actor, 0);
    for (int part = 1; part < EMOTION_PART_COUNT; ++part)
        StepEmotionPart(actor, part);
}

void SetWeaponAction(Actor& actor, int base)
{
    if (actor.m_iKind == ACTOR_KIND_MONSTER)
        ForceActorAction(actor, base);
    else if (IsWeaponAction(base + actor.m_iWeapon, base))
        ForceActorAction(actor, base + actor.m_iWeapon);
}

void ChangeAction(Actor& actor, int action, bool dies)
{
    actor.m_iAction = action;
    RestartAction(actor);
    if (!dies)
        return;
    EndCast(actor);
    if (IsOwnActor(actor))
        PlaySoundEffect(SOUND_OWN_DEATH);
}

// The frames by which an action is timed: the first direction of the body, or of a monster's main layer.
Sequence TimingSequence(const Actor& actor, int action)
{
    if (actor.m_iKind == ACTOR_KIND_NPC)
        return {};
    for (int layer = 0; actor.m_iKind == ACTOR_KIND_MONSTER && layer < ACTOR_LAYER_COUNT; ++layer)
    {
        const Sequence sequence = LayerSequence(actor, layer, action, 0);
        if (const SpriteElement* first = sequence.Frame(0); first && first->Has(SPRITE_FLAG_MAIN))
            return sequence;
    }
    return LayerSequence(actor, 0, action, 0);
}

// Ends in the middle of the first frame that has the flag.
int SumTicks(const Sequence& sequence, u16 stopFlag)
{
    int sum = 0;
    for (int frame = 0; sequence.IsLoaded() && frame < SEQUENCE_FRAMES; ++frame)
    {
        const SpriteElement* element = sequence.Frame(frame);
        if (!Shows(element))
            return sum + 1;
        if (element->Has(stopFlag))
            return sum + element->m_wDuration / 2;
        sum += element->m_wDuration + 1;
    }
    return sum;
}

void SeekLayer(Actor& actor, int layer)
{
    const Sequence sequence = LayerSequence(actor, layer);
    float rest = actor.m_fActionTicks;
    RestartLayer(actor, layer);
    for (int frame = 0; frame < SEQUENCE_FRAMES; ++frame)
    {
        const SpriteElement* element = sequence.Frame(frame);
        if (!element)
            continue;
        const float duration = element->m_wDuration;
        const bool reached = rest - duration < 1;
        actor.m_afLayerFrame[layer] = frame;
        actor.m_afLayerTicks[layer] = reached ? rest : duration - 1;
        if (reached)
            return;
        rest -= duration;
    }
}

} // namespace

void AdvanceActorAnimations()
{
    for (Actor& actor : ActorSlots())
    {
        if (!actor.m_bInUse)
            continue;
        AdvanceFigure(actor);
        AdvanceEmotion(actor);
    }
}

void SetActorAction(Actor& actor, int action)
{
    if (actor.m_iAction != action)
        ChangeAction(actor, action, action == ACTION_DIE && actor.m_bDead);
}

void ForceActorAction(Actor& actor, int action)
{
    ChangeAction(actor, action, action == ACTION_DIE);
}

void RestartAction(Actor& actor)
{
    actor.m_fActionTicks = 0;
    actor.m_afLayerFrame = {};
    actor.m_afLayerTicks = {};
}

void SetIdleStance(Actor& actor)
{
    SetWeaponAction(actor, ACTION_STANCE);
}

void SetAttackAction(Actor& actor)
{
    SetWeaponAction(actor, ACTION_ATTACK);
}

void RefreshIdleStance(Actor& actor)
{
    if (IsWeaponAction(actor.m_iAction, ACTION_STANCE))
        SetIdleStance(actor);
}

void StartHurtAction(Actor& actor, bool forced)
{
    if (!DieIfLastHitLanded(actor) && (forced || !IsAttacking(actor)))
        ForceActorAction(actor, ACTION_HURT);
}

bool DieIfLastHitLanded(Actor& actor)
{
    if (!actor.m_bDead || HasPendingHits(actor))
        return false;
    SetActorAction(actor, ACTION_DIE);
    actor.m_bMarkedByMe = false;
    return true;
}

void SeekMonsterAnimation(Actor& actor)
{
    if (actor.m_iKind != ACTOR_KIND_MONSTER || !LayerSequence(actor, 0).IsLoaded())
        return;
    for (int layer = 0; layer < ACTOR_LAYER_COUNT; ++layer)
        SeekLayer(actor, layer);
}

int GetActionTicks(const Actor& actor, int action)
{
    return SumTicks(TimingSequence(actor, action), 0);
}

int GetActionHitTicks(const Actor& actor, int action)
{
    return SumTicks(TimingSequence(actor, action), SPRITE_FLAG_IMPACT);
}

int GetActionHitDelay(const Actor& actor)
{
    return Truncate(static_cast<float>(GetActionHitTicks(actor, actor.m_iAction)) / (1 + actor.m_fAttackSpeedFactor));
}

void UpdateAttackSpeedFactor(Actor& actor)
{
    actor.m_fAttackSpeedFactor = 0;
    if (actor.m_iAttackSpeed <= 0)
        return;
    const float animationSeconds = static_cast<float>(GetActionTicks(actor, ACTION_ATTACK)) / TICKS_PER_SECOND;
    const float intervalSeconds = 100 / static_cast<float>(actor.m_iAttackSpeed);
    if (animationSeconds > intervalSeconds)
        actor.m_fAttackSpeedFactor = animationSeconds / intervalSeconds;
}
