// How many instances a skill starts, when and where, and which of them carries the hits.
#include "world/effects/skill_effects.h"

#include "app/audio/sounds.h"
#include "common/random.h"
#include "world/actors/actor.h"
#include "world/actors/sprite_sets.h"
#include "world/effects/effect_defs.h"
#include "world/effects/recipe_helpers.h"
#include "world/effects/skill_ids.h"
#include "world/zone/terrain.h"

#include <algorithm>

namespace
{
// The instances of one skill result that found room, in order.
using Instances = std::span<SkillEffect* const>;

// Half a unit into the ground; at height 0 where there is none.
Vec3 RootedInGround(Vec2 point)
{
    // The probe falls from GROUND_PROBE_HEIGHT, so that height less the drop is the ground's
    // height; a drop of NO_GROUND or more means that nothing was hit.
    const float drop = g_pTerrain->GetDropDistance({point.x, point.y, GROUND_PROBE_HEIGHT});
    return {point.x, point.y, drop < NO_GROUND ? GROUND_PROBE_HEIGHT - drop - 0.5f : 0};
}

Vec2 AimedPoint(const SkillResult& result)
{
    return {static_cast<float>(result.x), static_cast<float>(result.y)};
}

// Whole units: a radius of 10 gives -10 to 9. Callers draw x and y separately, so the points fill
// a square and not a circle.
float RandomWithinRadius(const SkillResult& result)
{
    return RandomSteps(-result.radius, 2 * result.radius);
}

Actor* FirstTarget(const SkillResult& result)
{
    return result.targets.empty() ? nullptr : FindActor(result.targets[0].id);
}

void PlaceCloud(Instances instances, const SkillResult& result)
{
    for (SkillEffect* cloud : instances)
        cloud->m_vPos = AboveGround(AimedPoint(result), 2);
}

void PlaceRain(Instances instances, const SkillResult& result)
{
    const Vec3 centre = AboveGround(AimedPoint(result), 2);
    for (SkillEffect* shard : instances)
    {
        // The draws go z, y, x: these two statements come before the x in the braces. The height
        // varies from -5.0 to 4.9 about the centre.
        const float z = RandomSteps(-50, 100, 0.1f);
        const float y = RandomWithinRadius(result);
        shard->m_vPos = centre + Vec3{RandomWithinRadius(result), y, z};
    }
}

// PlaceExplosions takes one of the 81 cells for each instance, so the skill's count must not
// exceed that.
constexpr int EXPLOSION_GRID_SIDE = 9;
constexpr int EXPLOSION_GRID_CELLS = EXPLOSION_GRID_SIDE * EXPLOSION_GRID_SIDE;

std::array<Vec2, EXPLOSION_GRID_CELLS> ShuffledGrid(float step)
{
    // Lines run from -4.5 to 3.5 steps and are cut toward zero: a radius of 12 makes a step of 2
    // and offsets from -9 to 7.
    const auto offset = [step](int line)
    { return std::trunc((static_cast<float>(line) - EXPLOSION_GRID_SIDE * 0.5f) * step); };

    std::array<Vec2, EXPLOSION_GRID_CELLS> grid;
    for (int cell = 0; cell < EXPLOSION_GRID_CELLS; ++cell)
        grid[cell] = {offset(cell / EXPLOSION_GRID_SIDE), offset(cell % EXPLOSION_GRID_SIDE)};
    for (int swaps = 0; swaps < 150; ++swaps)
    {
        Vec2& first = grid[RandomBelow(EXPLOSION_GRID_CELLS)];
        std::swap(first, grid[RandomBelow(EXPLOSION_GRID_CELLS)]);
    }
    return grid;
}

void PlaceExplosions(Instances instances, const SkillResult& result)
{
    const auto grid = ShuffledGrid(static_cast<float>(result.radius) / 6);
    for (size_t k = 0; k < instances.size(); ++k)
    {
        // Takes the place of the delay that StartInstances set, so the explosions start in no
        // fixed order.
        instances[k]->m_iDelay = RandomBelow(50);
        instances[k]->m_vPos = RootedInGround(AimedPoint(result) + grid[k]);
    }
}

// From the caster toward the first target; along +x from the target when the caster is out of view.
void PlaceFlameRow(Instances instances, const SkillResult& result)
{
    constexpr float FLAME_SPACING = 3.125f;

    // The pointer is used unchecked: Aim::Row in the table has already ensured a first target in
    // view, and any other row with this arrangement needs an aim that does the same.
    const Vec3 target = FirstTarget(result)->m_vPos;
    const Actor* caster = FindActor(result.casterId);
    const Vec3 start = caster ? caster->m_vPos : target;
    const Vec3 way{target.x - start.x, target.y - start.y, 0};
    // Height is left out of the way, so the flames are evenly spaced on the map. A way of almost
    // no length has no direction to normalize, hence the +x.
    const Vec3 step = (Length(way) < 0.001f ? Vec3{1, 0, 0} : Normalize(way)) * FLAME_SPACING;

    Vec3 point = start;
    for (SkillEffect* flame : instances)
    {
        // The step comes before the placing, so no flame stands on the start itself: flame 0 is
        // 3.125 units away and flame 3, the carrier, 12.5.
        point += step;
        flame->m_vPos = RootedInGround({point.x, point.y});
    }
}

// The drops of one cast all fall at the same slant.
void PlaceDrops(Instances instances, const SkillResult& result)
{
    constexpr float FALL_FRAMES = 50;

    const Mat4 slant = RandomTilt();
    for (SkillEffect* drop : instances)
    {
        const Vec2 offset{RandomWithinRadius(result), RandomWithinRadius(result)};
        // The path of one frame, 0.6 to 1.5 units long. The drop starts fifty of them up the
        // slant, so fifty steps of its velocity end 0.1 above the ground.
        const Vec3 rise = TransformCoord({0, 0, RandomSteps(6, 10, 0.1f)}, slant);
        drop->m_vPos = AboveGround(AimedPoint(result) + offset, 0.1f) + rise * FALL_FRAMES;
        drop->m_vVelocity = -rise;
    }
}

// Link k runs from entry k of the list to entry k + 1, so an absent target keeps its place.
void LinkChain(Instances instances, const SkillResult& result)
{
    for (size_t k = 0; k < instances.size(); ++k)
    {
        SkillEffect& link = *instances[k];
        link.m_wAnchor = static_cast<u16>(k);
        link.m_nTargets = static_cast<int>(result.targets.size());
        // MakeModel packed the targets and left out absent ones, so both lists are rebuilt here.
        // The caster takes entry 0, with a value of 0.
        link.m_awTargetSlot = {link.m_wCaster};
        link.m_awValue = {};
        for (size_t i = 0; i < result.targets.size(); ++i)
        {
            // The last index is at most MAX_HIT_TARGETS, as SpawnSkillEffect has cut the list; the
            // arrays hold one entry more than that for the caster.
            link.m_awTargetSlot[i + 1] = FindActorSlot(result.targets[i].id);
            link.m_awValue[i + 1] = result.targets[i].value;
        }
    }
}

enum class Aim
{
    Area,   // every target in view, if any
    Single, // the first target, which must be in view
    Row,    // every target in view, and the first must be
};

// Stands for count - 1, which is known only once StartInstances has the level and the targets.
constexpr int LAST_INSTANCE = -1;

// One row of the table. The number of instances is count + perLevel * level + perTarget * targets,
// and the fields left out default to a single instance that starts at once and carries the hits.
struct SpawnCase
{
    u16 skill = 0;
    Aim aim = Aim::Area;
    Sound sound = SOUND_NONE;
    int count = 1;
    int perLevel = 0;
    int perTarget = 0;
    int interval = 0; // frames from the start of one instance to the next
    int duration = 0;
    int carrier = LAST_INSTANCE;
    // Runs after the instances have started, so it can replace their delay, place and targets.
    void (*arrange)(Instances, const SkillResult&) = nullptr;
};

// clang-format off
constexpr SpawnCase SPAWN_CASES[] = {
    {.skill = SKILL_HOLY_LIGHT,      .aim = Aim::Single, .sound = SOUND_SKILL_9},
    {.skill = SKILL_HEAL,            .aim = Aim::Single, .sound = SOUND_SKILL_11},
    {.skill = SKILL_LIGHT_BOLTS,     .aim = Aim::Single, .sound = SOUND_SPELL_11,
     .count = 0, .perLevel = 1, .interval = 6, .duration = 10},
    {.skill = SKILL_ICE_RAIN,        .aim = Aim::Area,   .sound = SOUND_SPELL_11,
     .count = 6, .perLevel = 3, .interval = 2, .arrange = PlaceRain},
    {.skill = SKILL_GLOW,            .aim = Aim::Single, .sound = SOUND_SPELL_11, .duration = 20},
    {.skill = SKILL_ICE_SHOCK,       .aim = Aim::Single, .sound = SOUND_SPELL_11},
    {.skill = SKILL_ICE_STORM,       .aim = Aim::Area,   .sound = SOUND_SPELL_11},
    {.skill = SKILL_FIRE_MISSILE,    .aim = Aim::Single, .sound = SOUND_SPELL_21,
     .count = 0, .perLevel = 1, .interval = 8, .duration = 14},
    {.skill = SKILL_FIRE_STORM,      .aim = Aim::Area,   .sound = SOUND_SPELL_21},
    {.skill = SKILL_EXPLODE,         .aim = Aim::Area,   .sound = SOUND_SPELL_21,
     .count = 49, .arrange = PlaceExplosions},
    {.skill = SKILL_FLAME_STRIKE,    .aim = Aim::Row,    .sound = SOUND_SPELL_21,
     .count = 15, .interval = 1, .carrier = 3, .arrange = PlaceFlameRow},
    {.skill = SKILL_FALLING_DROPS,   .aim = Aim::Area,   .sound = SOUND_SPELL_21,
     .count = 4, .perLevel = 4, .interval = 6, .duration = 51, .arrange = PlaceDrops},
    {.skill = SKILL_THUNDER_BALL,    .aim = Aim::Single, .sound = SOUND_SPELL_31},
    {.skill = SKILL_THUNDER_DUST,    .aim = Aim::Area,   .sound = SOUND_SPELL_31},
    {.skill = SKILL_THUNDER_SHOCK,   .aim = Aim::Single, .sound = SOUND_SPELL_31},
    {.skill = SKILL_THUNDER_ANGRY,   .aim = Aim::Single, .sound = SOUND_SPELL_32},
    {.skill = SKILL_CHAIN_LIGHTNING, .aim = Aim::Area,   .sound = SOUND_SPELL_32,
     .count = 0, .perTarget = 1, .interval = 5, .duration = 15, .arrange = LinkChain},
    {.skill = SKILL_POISON_STICK,    .aim = Aim::Single, .sound = SOUND_SPELL_41},
    {.skill = SKILL_POISON_CLOUD,    .aim = Aim::Area,   .sound = SOUND_SPELL_41, .arrange = PlaceCloud},
    {.skill = SKILL_CURSE,           .aim = Aim::Single, .sound = SOUND_SPELL_41},
    {.skill = SKILL_MIND_EXPLODE,    .aim = Aim::Single, .sound = SOUND_SPELL_42},
    {.skill = SKILL_DEMON_ANGRY,     .aim = Aim::Area,   .sound = SOUND_SPELL_41},
    {.skill = SKILL_UNSEEN_HEAL,     .aim = Aim::Single, .sound = SOUND_SKILL_11},
};
// clang-format on

constexpr SpawnCase DEFAULT_CASE{.duration = 1};

const SpawnCase& SpawnCaseOf(u16 skill)
{
    const auto* found = std::find_if(std::begin(SPAWN_CASES), std::end(SPAWN_CASES),
                                     [skill](const SpawnCase& row) { return row.skill == skill; });
    // An unlisted skill gets one silent instance with a duration of one frame, which carries the
    // hits.
    return found != std::end(SPAWN_CASES) ? *found : DEFAULT_CASE;
}

// What all the instances of one result have in common.
SkillEffect MakeModel(const SpawnCase& spawn, const SkillResult& result)
{
    // The effect table is indexed by the row's skill, not the result's: an unlisted number uses
    // entry 0 and cannot reach past the table.
    SkillEffect model{.m_bInUse = true,
                      .m_iDuration = spawn.duration,
                      .m_iEffectSlot = g_aEffectDefs[spawn.skill].m_iSlot,
                      .m_wSkill = result.skill,
                      .m_wCaster = FindActorSlot(result.casterId),
                      .m_wAnchor = result.targets.empty() ? u16{NO_SLOT} : FindActorSlot(result.targets[0].id)};
    for (const HitTarget& target : spawn.aim == Aim::Single ? result.targets.first(1) : result.targets)
    {
        if (const u16 slot = FindActorSlot(target.id); slot != NO_SLOT)
        {
            model.m_awTargetSlot[model.m_nTargets] = slot;
            model.m_awValue[model.m_nTargets++] = target.value;
        }
    }
    return model;
}

// Null when the pool is full.
SkillEffect* StartInstance(const SkillEffect& model)
{
    for (SkillEffect& effect : g_aSkillEffects)
        if (!effect.m_bInUse)
            return &(effect = model);
    return nullptr;
}

void StartInstances(const SpawnCase& spawn, const SkillResult& result)
{
    // Ice rain at level 5 makes 6 + 3 * 5 = 21 instances; at an interval of 2 the last, which
    // carries the hits, waits 40 frames.
    const int count =
        spawn.count + spawn.perLevel * result.level + spawn.perTarget * static_cast<int>(result.targets.size());
    const int carrier = spawn.carrier == LAST_INSTANCE ? count - 1 : spawn.carrier;
    const SkillEffect model = MakeModel(spawn, result);

    std::array<SkillEffect*, MAX_SKILL_EFFECTS> started{};
    int k = 0;
    // Each start takes an entry out of the pool, so k cannot pass MAX_SKILL_EFFECTS even when
    // count does.
    for (; k < count; ++k)
    {
        SkillEffect* effect = StartInstance(model);
        if (!effect)
            break;
        effect->m_iDelay = k * spawn.interval;
        effect->m_bApplyOnEnd = k == carrier;
        started[k] = effect;
    }
    // A pool that fills before the carrier leaves the hits to the last instance that it took, so that they are shown.
    if (k > 0 && carrier >= k)
        started[k - 1]->m_bApplyOnEnd = true;
    // Only the first k entries are set; the rest are null.
    if (spawn.arrange)
        spawn.arrange(std::span(started).first(k), result);
}
} // namespace

void SpawnSkillEffect(SkillResult result)
{
    LoadEffectSprites(result.skill);
    result.targets = result.targets.first(std::min<size_t>(result.targets.size(), MAX_HIT_TARGETS));
    const SpawnCase& spawn = SpawnCaseOf(result.skill);
    // An aimed cast whose first target is out of view starts nothing and makes no sound; an area
    // cast goes ahead even without targets.
    if (spawn.aim != Aim::Area && !FirstTarget(result))
        return;

    StartInstances(spawn, result);
    PlaySoundEffect(spawn.sound);
}

void SpawnLogoutEffect(const Vec3& point)
{
    LoadEffectSprites(SKILL_LOGOUT);
    // No table row is needed: the instance has no targets, caster or delay, and a full pool just
    // leaves it out.
    StartInstance({.m_bInUse = true,
                   .m_iEffectSlot = g_aEffectDefs[SKILL_LOGOUT].m_iSlot,
                   .m_vPos = point,
                   .m_wSkill = SKILL_LOGOUT});
}
