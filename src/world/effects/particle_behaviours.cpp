// The skills that count frames and steer particles. They keep their timing while particles are switched off.
#include "world/effects/skill_behaviours.h"

#include "common/options.h"
#include "common/random.h"
#include "render/particle_system.h"
#include "world/actors/actor.h"
#include "world/actors/sprite_sets.h"
#include "world/effects/particle_presets.h"
#include "world/effects/recipe_helpers.h"

namespace
{
// Bolts and missiles come from this far above their target, before their tilt.
constexpr Vec3 LAUNCH_POINT{0, 0, 20};

constexpr Colour BLAST_COLOUR{0.5f, 0.5f, 0.2f, 0.6f};

// Compared after CountFrame has raised the counter, so a link that starts from 0 strikes in its
// eleventh run. A duration below 10 would end the link before that.
constexpr int CHAIN_HIT_FRAME = 11;
constexpr int CHAIN_PICTURES = 8;
constexpr float CHAIN_HALF_WIDTH = 5;

// Start and End each come in a single run. With a duration of 0 the first run is already End, so
// Start never comes.
enum class Stage
{
    Start,
    Middle,
    End,
};

// An instance runs one frame longer than its duration, and is freed in that frame.
Stage CountFrame(SkillEffect& effect)
{
    // Frames count from 1. With a duration of 3, the runs return Start, Middle, Middle and then
    // End, and the fourth clears m_bInUse.
    const int frame = ++effect.m_aiTrackFrame[0];
    effect.m_bInUse = frame <= effect.m_iDuration;
    if (!effect.m_bInUse)
        return Stage::End;
    return frame == 1 ? Stage::Start : Stage::Middle;
}

// clang-format off
// Two crossed strips that fly into the target's chest.
void LaunchBolt(const Actor& target, int frames)
{
    // One tilt turns both the starting point and the corners, so the strips point along their own
    // path.
    const Mat4 tilt = RandomTilt();
    const Vec3 start = TransformCoord(LAUNCH_POINT, tilt);
    // Splits the way back to the centre into equal steps: from (0, 0, 20) in 10 frames, each step
    // is (0, 0, -2). The division holds because CountFrame gives Start only for a duration of at
    // least 1.
    const Vec3 step = start * (-1 / static_cast<float>(frames));
    const Vec3 tail = LAUNCH_POINT + Vec3{0, 0, 7};
    // Each strip is 7 long and 4 wide, and the two are at right angles. All four corners take the
    // same step, so a strip moves without changing shape.
    for (const Vec3& side : {Vec3{2, 0, 0}, Vec3{0, 2, 0}})
        Emit({.m_bAdditive = true, .m_bCustomQuad = true, .m_bMoveCorners = true,
              .m_iFrame = FRAME_BOLT, .m_vPos = target.m_vCentre,
              .m_iLifeMin = frames, .m_iLifeMax = frames,
              .m_iFadeIn = 5, .m_iFadeOut = 2, .m_afStartColour = {0.4f, 0.4f, 0.6f, 0.7f},
              .m_avCorner = Transformed({tail - side, LAUNCH_POINT - side, tail + side, LAUNCH_POINT + side}, tilt),
              .m_avCornerStep = {step, step, step, step}});
    SpawnBlueSparkPairs(target.m_vCentre + start, 4);
}

void SpawnClosingHalo(const Vec3& pos)
{
    Emit({.m_bBillboard = true, .m_bAdditive = true, .m_bDepthTest = true,
          .m_iFrame = FRAME_HALO, .m_vPos = pos,
          .m_iLifeMin = 20, .m_iLifeMax = 20, .m_iSizeMin = 150, .m_iSizeMax = 150, .m_iSizeGrow = -50,
          .m_iFadeIn = 5, .m_iFadeOut = 5, .m_afStartColour = {0.7f, 0.7f, 0.9f, 0.6f}});
}

// A missile's m_vPos is its offset from the target, so it homes in on one that walks.
void LaunchMissile(SkillEffect& missile, const Actor& target)
{
    // Offset and velocity are stored in the effect as well as given to the particle, since
    // TrailMissile needs them to lay flames along the same path.
    missile.m_vPos = TransformCoord(LAUNCH_POINT, RandomTilt());
    missile.m_vVelocity = missile.m_vPos * (-1 / static_cast<float>(missile.m_iDuration));
    Emit({.m_bBillboard = true, .m_bAdditive = true, .m_bRandomAngle = true, .m_bAttached = true,
          .m_iFrame = FRAME_FIREBALL, .m_pvAttach = &target.m_vRenderPos, .m_vPos = missile.m_vPos,
          .m_vVelocity = missile.m_vVelocity,
          .m_iLifeMin = missile.m_iDuration, .m_iLifeMax = missile.m_iDuration, .m_iSizeMin = 20, .m_iSizeMax = 20,
          .m_iSpinRange = 10, .m_iFadeIn = 5, .m_iFadeOut = 2, .m_afStartColour = {0.5f, 0.5f, 0.1f, 1}});
    SpawnFlameBurst(target.m_vRenderPos + missile.m_vPos, 3);
}

void TrailMissile(SkillEffect& missile, const Actor& target)
{
    // Moves the stored offset in pace with the particle. Adding the target's position afresh in
    // each frame keeps the trail with a target that walks.
    missile.m_vPos += missile.m_vVelocity;
    SpawnFlameBurst(target.m_vRenderPos + missile.m_vPos, 1);
}

void SpawnMissileBlast(const Vec3& pos)
{
    Emit({.m_bBillboard = true, .m_bAdditive = true, .m_bRandomAngle = true,
          .m_iFrame = FRAME_BLAST, .m_vPos = pos,
          .m_iLifeMin = 15, .m_iLifeMax = 15, .m_iSizeMin = 40, .m_iSizeMax = 40, .m_iSizeGrow = 25,
          .m_iSpinRange = 10, .m_iFadeIn = 2, .m_iFadeOut = 2, .m_afStartColour = BLAST_COLOUR});
    SpawnFlameBurst(pos, 2);
}

void LandMissile(const SkillEffect& missile, Actor& target)
{
    // The blast is placed on the target and not at the missile's offset, which is neither set nor
    // moved while particles are off. The strike below does not depend on m_bApplyOnEnd.
    if (missile.m_bApplyOnEnd)
    {
        SpawnDamageNumber(&target.m_vHeadAnchor, missile.m_awValue[0]);
        if (g_bEnableParticle)
            SpawnMissileBlast(target.m_vCentre);
    }
    Strike(target);
}

void LaunchDrop(const SkillEffect& drop)
{
    // Position and velocity must be in the effect before its first run. Unlike a missile's, they
    // are world coordinates, tied to no actor. The particle's life is a fixed 50, whatever the
    // effect's duration.
    Emit({.m_bBillboard = true, .m_bAdditive = true, .m_bDepthTest = true, .m_bRandomAngle = true,
          .m_iFrame = FRAME_METEOR, .m_vPos = drop.m_vPos, .m_vVelocity = drop.m_vVelocity,
          .m_iLifeMin = 50, .m_iLifeMax = 50, .m_iSizeMin = 35, .m_iSizeMax = 50,
          .m_iSpinRange = 20, .m_iFadeIn = 5, .m_iFadeOut = 10, .m_afStartColour = {0.6f, 0.6f, 0.3f, 1}});
}

void TrailDrop(SkillEffect& drop)
{
    // Only the flames and the splash read this position here, so it may stand still while
    // particles are off.
    drop.m_vPos += drop.m_vVelocity;
    if (RandomBelow(2) == 0)
        SpawnFlameBurst(drop.m_vPos, 1);
}

// A ring that spreads over the ground.
void SpawnSplash(const Vec3& pos)
{
    // The square starts with a half side of 1 and each edge moves out by 0.6 a frame, so after 40
    // frames the half side is 25.
    Emit({.m_bUseMatrix = true, .m_bAdditive = true, .m_bRandomAngle = true, .m_bCustomQuad = true,
          .m_bMoveCorners = true,
          .m_iFrame = FRAME_BLAST, .m_vPos = pos,
          .m_iLifeMin = 40, .m_iLifeMax = 40,
          .m_iSpinRange = 10, .m_iFadeIn = 5, .m_iFadeOut = 15, .m_afStartColour = BLAST_COLOUR,
          .m_avCorner = UprightRect(0.2f, -1, 1, -1, 1), .m_avCornerStep = UprightRect(0, -0.6f, 0.6f, -0.6f, 0.6f),
          .m_matTransform = FlatOnGround()});
    SpawnFlameBurst(pos, 1);
}

void LandDrop(const SkillEffect& drop)
{
    if (drop.m_bApplyOnEnd)
        ShowSkillHits(drop);
    if (g_bEnableParticle)
        SpawnSplash(drop.m_vPos);
    // Runs on every landing, with or without m_bApplyOnEnd and particles.
    HoldTargetsHurt(drop);
}

// One of the set's pictures of a bolt, stretched between two points. The last strip of a link lingers.
void SpawnChainStrip(const SkillEffect& link, const Vec3& from, const Vec3& to, const Vec3& side)
{
    // Texture and sprites are looked up by the same slot and belong together. Without a picture or
    // a texture size there is nothing to work out the UVs from, so the strip is left out.
    const SpriteTexture& texture = g_aiEffectTexture[link.m_iEffectSlot];
    const SpriteElement* picture = g_apEffectSpriteIndex[link.m_iEffectSlot].Element(RandomBelow(CHAIN_PICTURES));
    if (!picture || !texture.HasSize())
        return;

    const UvRect uv = SourceUv(*picture, texture);
    // CountFrame has to run first: it clears m_bInUse in the link's last run, which gives that
    // strip 15 frames and a fade-out of 10. Earlier strips live 2 frames, and each new run picks
    // another picture.
    const int life = link.m_bInUse ? 2 : 15;
    Emit({.m_bAdditive = true, .m_bCustomQuad = true, .m_bCustomUV = true,
          .m_iTexture = PARTICLE_TEXTURE_LIGHTNING,
          .m_iLifeMin = life, .m_iLifeMax = life,
          .m_iFadeOut = link.m_bInUse ? 0 : 10, .m_afStartColour = {1, 1, 1, 0.6f},
          .m_avCorner = {from + side, from - side, to + side, to - side},
          .m_afCornerUV = {{{uv.left, uv.top}, {uv.left, uv.bottom}, {uv.right, uv.top}, {uv.right, uv.bottom}}}});
}
// clang-format on

// A flat strip and an upright one, so that the bolt shows from every side.
void SpawnChainBolt(const SkillEffect& link, const Actor& from, const Actor& to)
{
    const Vec3 way = to.m_vPos - from.m_vPos;
    // Turns a side vector by the direction of the path seen from above; the difference in height
    // plays no part in it.
    const Vec3 across = TurnedAboutZ({0, CHAIN_HALF_WIDTH, 0}, GetVectorAngle2D(way.x, way.y));
    SpawnChainStrip(link, from.m_vCentre, to.m_vCentre, across);
    SpawnChainStrip(link, from.m_vCentre, to.m_vCentre, {0, 0, CHAIN_HALF_WIDTH});
}
} // namespace

void RunLightBolt(SkillEffect& effect)
{
    // Counting comes before the target test, so an effect whose target is gone still runs down and
    // frees its entry. The glow, the missile and the chain link keep the same order.
    const Stage stage = CountFrame(effect);
    Actor* target = ActorAt(effect.m_wAnchor);
    if (!target)
        return;

    if (stage == Stage::Start && g_bEnableParticle)
        LaunchBolt(*target, effect.m_iDuration);
    if (stage != Stage::End)
        return;
    // Only the number hangs on m_bApplyOnEnd; the strike lands either way.
    if (effect.m_bApplyOnEnd)
        SpawnDamageNumber(&target->m_vHeadAnchor, effect.m_awValue[0]);
    if (g_bEnableParticle)
        SpawnBlueSparkPairs(target->m_vCentre, 2);
    Strike(*target);
}

void RunGlow(SkillEffect& effect)
{
    const Stage stage = CountFrame(effect);
    Actor* target = ActorAt(effect.m_wAnchor);
    if (!target)
        return;

    if (stage == Stage::Start && g_bEnableParticle)
        SpawnClosingHalo(target->m_vCentre);
    if (stage != Stage::End)
        return;
    if (g_bEnableParticle)
        SpawnBlueSparkPairs(target->m_vFootAnchor, 5);
    // A glow always shows its number with the strike, without asking m_bApplyOnEnd.
    StrikeWithNumber(*target, effect.m_awValue[0]);
}

void RunFireMissile(SkillEffect& effect)
{
    const Stage stage = CountFrame(effect);
    Actor* target = ActorAt(effect.m_wAnchor);
    if (!target)
        return;

    // The landing is tested first and apart from the particle switch, so the target is struck even
    // when no missile was drawn.
    if (stage == Stage::End)
        LandMissile(effect, *target);
    else if (g_bEnableParticle && stage == Stage::Start)
        LaunchMissile(effect, *target);
    else if (g_bEnableParticle)
        TrailMissile(effect, *target);
}

void RunFallingDrop(SkillEffect& effect)
{
    // No target is looked up here: a drop falls at its own position, and LandDrop deals with
    // whoever it hits.
    const Stage stage = CountFrame(effect);
    if (stage == Stage::End)
        LandDrop(effect);
    else if (g_bEnableParticle && stage == Stage::Start)
        LaunchDrop(effect);
    else if (g_bEnableParticle)
        TrailDrop(effect);
}

void RunChainLink(SkillEffect& effect)
{
    CountFrame(effect);
    // The anchor is the number of the link: link 2 runs from target 2 to target 3 and strikes with
    // value 3. Both arrays must therefore have an entry at the anchor plus 1.
    const Actor* from = ActorAt(effect.m_awTargetSlot[effect.m_wAnchor]);
    Actor* to = ActorAt(effect.m_awTargetSlot[effect.m_wAnchor + 1]);
    const u16 value = effect.m_awValue[effect.m_wAnchor + 1];
    if (!to)
        return;

    // A far end with value 0 gets no strike, number or glow, but the bolt to it is still drawn.
    if (effect.m_aiTrackFrame[0] == CHAIN_HIT_FRAME && value != 0)
    {
        StrikeWithNumber(*to, value);
        if (g_bEnableParticle)
            SpawnBlueGlow(to->m_vRenderPos, 20);
    }
    // A missing near end costs only the bolt; the hit above has already landed.
    if (from && g_bEnableParticle)
        SpawnChainBolt(effect, *from, *to);
}

void RunTimer(SkillEffect& effect)
{
    // Draws nothing while it counts, and shows the hits once, in the run that frees the entry.
    if (CountFrame(effect) == Stage::End)
        ShowSkillHits(effect);
}
