// The skills that play a sprite set. They keep their timing while particles are switched off, but are not drawn.
#include "world/effects/skill_behaviours.h"

#include "common/client_state.h"
#include "common/options.h"
#include "render/camera.h"
#include "render/draw_lists.h"
#include "world/actors/actor.h"
#include "world/actors/sprite_sets.h"
#include "world/camera_modes.h"
#include "world/effects/particle_presets.h"
#include "world/effects/skill_ids.h"

namespace
{
constexpr float EFFECT_SCALE = 2;

// Each track owns SEQUENCE_FRAMES consecutive elements, so frame 3 of track 2 is element 2 *
// SEQUENCE_FRAMES + 3. The bound on the frame matters: one past the end would otherwise read the
// first element of the next track.
const SpriteElement* TrackElement(const SpriteIndex& set, int track, int frame)
{
    return frame < SEQUENCE_FRAMES ? set.Element(track * SEQUENCE_FRAMES + frame) : nullptr;
}

// False when the track has finished; its last element then starts again.
bool AdvanceTrack(SkillEffect& effect, const SpriteIndex& set, int track)
{
    int& frame = effect.m_aiTrackFrame[track];
    int& ticks = effect.m_aiTrackTicks[track];
    const SpriteElement* element = TrackElement(set, track, frame);
    if (!element)
        return false;

    // The time spent on an element adds up until it reaches the element's duration. With a
    // duration of 100 and 40 ticks a frame, the counts are 40, 80 and 120; the third moves on, and
    // the surplus 20 is dropped.
    ticks += g_iFrameTicks;
    if (ticks < element->m_wDuration)
        return true;

    ticks = 0;
    // An absent element or one of duration 0 marks the end. The frame index then stays where it
    // is, while the ticks are already back at 0.
    const SpriteElement* next = TrackElement(set, track, frame + 1);
    if (!next || next->m_wDuration == 0)
        return false;
    ++frame;
    return true;
}

// False when the first track, and so the instance, has finished.
bool AdvanceEffectFrames(SkillEffect& effect, const SpriteIndex& set)
{
    // Track 0 alone decides how long the instance lives. The results of the other tracks are
    // ignored, so a shorter one repeats its last element until track 0 ends.
    if (!AdvanceTrack(effect, set, 0))
        return false;
    for (int track = 1; track < EFFECT_TRACK_COUNT; ++track)
        AdvanceTrack(effect, set, track);
    return true;
}

void BuildEffectQuads(SkillEffect& effect, const Mat4& world)
{
    const SpriteIndex& set = g_apEffectSpriteIndex[effect.m_iEffectSlot];
    for (int track = 0; track < EFFECT_TRACK_COUNT; ++track)
    {
        SpriteQuad& quad = effect.m_aVertex[track];
        const SpriteEvalParams params{.m_pElement = TrackElement(set, track, effect.m_aiTrackFrame[track]),
                                      .m_pTexture = &g_aiEffectTexture[effect.m_iEffectSlot],
                                      .m_iLayer = track,
                                      .m_iTicks = effect.m_aiTrackTicks[track]};
        // No alpha means that the track shows nothing this frame. Its flag must be cleared as well
        // as set, because the quad may still hold the corners of an earlier frame.
        const auto alpha = EvalSpriteElement(params, quad);
        effect.m_abTrackVisible[track] = alpha.has_value();
        if (!alpha)
            continue;
        TransformQuad(quad, world);
        SetQuadColour(quad, PackColour({1, 1, 1, *alpha}));
    }
}

// Plays one frame at the point, if there is one. False, with the instance freed, when it has ended or has no set.
bool PlaySprite(SkillEffect& effect, const Vec3* point)
{
    const SpriteTexture* texture = EntryAt(g_aiEffectTexture, effect.m_iEffectSlot);
    // The order of the tests matters: the sprite index is read and the tracks advance only once
    // the slot is known to have a texture with a size.
    effect.m_bInUse =
        texture && texture->HasSize() && AdvanceEffectFrames(effect, g_apEffectSpriteIndex[effect.m_iEffectSlot]);
    if (effect.m_bInUse && point && g_bEnableParticle)
    {
        // The list stores the position in g_aSkillEffects, found by pointer subtraction, so the
        // effect must be the table's own element and not a copy.
        g_aEffectDrawList.Add(static_cast<int>(&effect - g_aSkillEffects.data()), Dot(g_vCameraDir, *point));
        BuildEffectQuads(effect,
                         Scaling({EFFECT_SCALE, EFFECT_SCALE, EFFECT_SCALE}) * g_mBillboard * Translation(*point));
    }
    return effect.m_bInUse;
}

// As long as the sprite plays, the targets are held hurt. The call on which PlaySprite returns
// false runs the ending instead, and that includes an effect whose set is missing, so its hits are
// still shown.
void PlayHurtingSprite(SkillEffect& effect, const Vec3* point)
{
    if (PlaySprite(effect, point))
        return HoldTargetsHurt(effect);

    if (effect.m_wSkill == SKILL_ICE_RAIN)
        SpawnPaleSparks(effect.m_vPos, 5);
    if (effect.m_bApplyOnEnd)
        ShowSkillHits(effect);
}

// Null when the anchor is gone. The sprite then keeps its timing undrawn and still reaches its
// ending.
const Vec3* AnchorPoint(const SkillEffect& effect)
{
    const Actor* anchor = ActorAt(effect.m_wAnchor);
    return anchor ? &anchor->m_vRenderPos : nullptr;
}
} // namespace

void RunAnchorSprite(SkillEffect& effect)
{
    PlayHurtingSprite(effect, AnchorPoint(effect));
}

void RunGroundSprite(SkillEffect& effect)
{
    PlayHurtingSprite(effect, &effect.m_vPos);
}

void RunCasterSprite(SkillEffect& effect)
{
    const Actor* caster = ActorAt(effect.m_wCaster);
    PlayHurtingSprite(effect, caster ? &caster->m_vCentre : nullptr);
}

// The result is dropped on purpose of timing alone: no target is held hurt, and no hits are shown
// at the end even if m_bApplyOnEnd is set.
void RunPlainSprite(SkillEffect& effect)
{
    PlaySprite(effect, AnchorPoint(effect));
}
