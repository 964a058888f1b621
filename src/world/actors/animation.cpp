/*
 * Advances the sprite frames of every actor in use and decides what follows when an action has
 * played out. A Playback value, chosen by kind and action, tells StepLayers how to treat a layer
 * that runs out; when that layer is the leader, EndAction restarts the action or moves on to a
 * stance, cast or death. Action changes pass through ChangeAction, which resets the layer counters
 * together with the action clock. That clock lets SeekMonsterAnimation find the same moment in
 * another direction's frames, while the tick sums time hits and attack speed.
 */
#include "world/actors/animation.h"

#include "app/audio/sounds.h"
#include "common/client_state.h"
#include "world/actors/figure.h"
#include "world/effects/hits.h"

namespace
{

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

// For the actions that players and monsters play alike.
Playback CommonPlayback(const Actor& actor)
{
    switch (actor.m_iAction)
    {
    case ACTION_STAND:
    case ACTION_WALK:
    case ACTION_CAST: return Playback::Loop;
    case ACTION_HURT:
    case ACTION_SKILL:
    case ACTION_RANGED: return Playback::Once;
    case ACTION_DIE: return Playback::Hold;
    default: return IsAttacking(actor) ? Playback::Attack : Playback::Still;
    }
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

    // Ticks beyond the duration are dropped and at most one frame is passed per call: 7 ticks on a
    // frame of 5 start the next at 0, not 2.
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

void StepLayers(Actor& actor, Playback playback, int layerCount, int leader)
{
    if (playback == Playback::Still)
        return;

    // An attack adds its speed factor to the frame's ticks: with 1 tick and a factor of 2 each
    // layer moves on by 3.
    const float increment = g_fFrameTicks + (playback == Playback::Attack ? actor.m_fAttackSpeedFactor : 0);
    actor.m_fActionTicks += increment;
    for (int layer = 0; layer < layerCount; ++layer)
    {
        if (StepLayer(actor, layer, LayerSequence(actor, layer), increment) || playback == Playback::Hold)
            continue;
        // The leader ends the action for all layers. EndAction has reset their counters and may
        // have changed the action, so the rest of the loop must not step them. A shorter layer
        // that is not the leader just starts over on its own.
        if (layer == leader && playback != Playback::LoopEachLayer)
            return EndAction(actor, playback);
        if (layer == leader)
            actor.m_fActionTicks = 0;
        RestartLayer(actor, layer);
    }
}

void AdvancePlayerAnimation(Actor& player)
{
    Playback playback = CommonPlayback(player);
    if (player.m_iAction == ACTION_SHOP)
        playback = Playback::LoopEachLayer;
    else if (IsWeaponAction(player.m_iAction, ACTION_STANCE))
        playback = Playback::Loop;

    // While the weapon rests, layers from TRACK_WEAPON on are not stepped and stay at the first
    // frame that ChangeAction set. The comparison relies on the order of the action codes.
    const bool weaponRests = player.m_iAction <= ACTION_SHOP || player.m_iAction == ACTION_DIE;
    StepLayers(player, playback, weaponRests ? TRACK_WEAPON : PLAYER_TRACK_COUNT, TRACK_BODY);
}

void AdvanceMonsterAnimation(Actor& monster)
{
    // Once rather than Loop, so that the end of each stance passes through EndAction's checks for
    // death and a running cast; otherwise the stance is set again.
    const Playback playback = monster.m_iAction == ACTION_STANCE ? Playback::Once : CommonPlayback(monster);
    if (LayerSequence(monster, 0).IsLoaded())
        StepLayers(monster, playback, ACTOR_LAYER_COUNT, monster.m_iMainLayer);
}

void AdvanceNpcAnimation(Actor& npc)
{
    if (g_pNpcSpriteIndex.IsLoaded())
        StepLayers(npc, Playback::Loop, 1, 0);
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
    if (actor.m_iEmotion <= 0 || !g_pEmotionSpriteIndex.IsLoaded())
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

// A monster's action is timed by the first direction of its main layer.
Sequence MainSequence(const Actor& monster, int action)
{
    for (int layer = 0; layer < ACTOR_LAYER_COUNT; ++layer)
    {
        const Sequence sequence = LayerSequence(monster, layer, action, 0);
        if (const SpriteElement* first = sequence.Frame(0); first && first->Has(SPRITE_FLAG_MAIN))
            return sequence;
    }
    return LayerSequence(monster, 0, action, 0);
}

// Ends in the middle of the first frame that has the flag.
int SumTicks(const Sequence& sequence, u16 stopFlag = 0)
{
    // Each frame counts one tick more than its duration, and the end of the sequence one more:
    // durations 4 and 6 give 5 + 7 + 1 = 13. With the flag on the second it is 5 + 3 = 8. A
    // sequence that is not loaded gives 0.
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

// Spends the action clock on the frames in turn: with durations of 5 and 5, a clock of 7 lands on
// the second frame at tick 2. Missing frames are skipped, and a clock past the end rests on the
// last frame at its duration minus 1.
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
        if (actor.m_iKind == ACTOR_KIND_PLAYER)
            AdvancePlayerAnimation(actor);
        else if (actor.m_iKind == ACTOR_KIND_MONSTER)
            AdvanceMonsterAnimation(actor);
        else
            AdvanceNpcAnimation(actor);
        AdvanceEmotion(actor);
    }
}

// Asking again for the current action does not restart it, so this may be called each frame.
// ACTION_DIE on an actor not marked dead only lays it down, without ending its cast or playing the
// death sound.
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

// Death goes before pain, and an unforced hurt does not interrupt an attack.
void StartHurtAction(Actor& actor, bool forced)
{
    if (!DieIfLastHitLanded(actor) && (forced || !IsAttacking(actor)))
        ForceActorAction(actor, ACTION_HURT);
}

// A dead actor stays up until its pending hits have landed. Repeated calls return true without
// restarting the fall, since SetActorAction ignores the current action.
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

int GetPlayerActionTicks(const Actor& player, int action)
{
    return SumTicks(LayerSequence(player, TRACK_BODY, action, 0));
}

int GetPlayerActionHitTicks(const Actor& player, int action)
{
    return SumTicks(LayerSequence(player, TRACK_BODY, action, 0), SPRITE_FLAG_IMPACT);
}

int GetMonsterActionTicks(const Actor& monster, int action)
{
    return SumTicks(MainSequence(monster, action));
}

int GetMonsterActionHitTicks(const Actor& monster, int action)
{
    return SumTicks(MainSequence(monster, action), SPRITE_FLAG_IMPACT);
}

int GetActionHitTicks(const Actor& actor, int action)
{
    switch (actor.m_iKind)
    {
    case ACTOR_KIND_PLAYER: return GetPlayerActionHitTicks(actor, action);
    case ACTOR_KIND_MONSTER: return GetMonsterActionHitTicks(actor, action);
    default: return 0;
    }
}

int GetActionHitDelay(const Actor& actor)
{
    // Shortened to match the faster playback: 30 ticks at a factor of 2 give 30 / 3 = 10.
    // UpdateAttackSpeedFactor leaves 0 or more than 1, so the divisor is then at least 1.
    return Truncate(static_cast<float>(GetActionHitTicks(actor, actor.m_iAction)) / (1 + actor.m_fAttackSpeedFactor));
}

void UpdateAttackSpeedFactor(Actor& actor)
{
    // The factor stays 0 unless the animation is longer than the interval between attacks. An
    // attack speed of 200 means 0.5 seconds; an animation of 60 ticks lasts 1 second, so the
    // factor is 2. A speed of 100 leaves it at 0, as 1 second is not longer than 1.
    actor.m_fAttackSpeedFactor = 0;
    if (actor.m_iAttackSpeed <= 0 || actor.m_iKind == ACTOR_KIND_NPC)
        return;

    const int ticks = actor.m_iKind == ACTOR_KIND_PLAYER ? GetPlayerActionTicks(actor, ACTION_ATTACK)
                                                         : GetMonsterActionTicks(actor, ACTION_ATTACK);
    const float animationSeconds = static_cast<float>(ticks) / TICKS_PER_SECOND;
    const float intervalSeconds = 100 / static_cast<float>(actor.m_iAttackSpeed);
    if (animationSeconds > intervalSeconds)
        actor.m_fAttackSpeedFactor = animationSeconds / intervalSeconds;
}
