// The canned answers to attacks and skills, and the guide's wonders.
#include "sample/server/visit.h"

#include <algorithm>
#include <cmath>

namespace sample
{
namespace
{

constexpr int CLEAR_TARGET = 235;
// HEAL and CHAIN_BOLT are skill ids, compared with Skill::id in UseSkill.
constexpr int HEAL = 20;
constexpr int CHAIN_BOLT = 55;
constexpr int SKILL_RADIUS = 12;
// The client is told tenths of a second, while Send delays in milliseconds; hence the factor of
// 100 in UseSkill, which makes this 800 ms.
constexpr int CAST_TENTHS = 8;
constexpr int SHOW_STEP_MS = 900;

// A storm passes over every monster in view this many times, and its result lists each pass: more targets than a
// result can show. It harms none of them, so that none hits back.
constexpr int STORM_TURNS = 6;

struct Blow
{
    int reaction;
    int value;
};

// The third blow fells a monster.
constexpr Blow BLOWS[] = {{1, 28}, {3, 35}, {2, 64}, {0, 0}};

constexpr Missile MISSILES[] = {{.type = 1},
                                {.type = 2, .bursts = 2, .level = 3},
                                {.type = 4, .bursts = 4, .level = 8},
                                {.thrownIcon = BOMB, .bursts = 1, .level = 6},
                                {.thrownIcon = AXE, .type = 2}};

} // namespace

void Visit::Attack(int target)
{
    // A fallen monster stays in m_cast, so it has to be ruled out separately.
    if (!m_cast.contains(target) || m_fallenUntilMs.contains(target))
        return;

    // The counter runs on across targets, so the cycle of four does not start afresh with a new
    // monster.
    const Blow blow = BLOWS[m_blow++ % std::size(BLOWS)];
    const bool shoots = m_look.weapon == BOW || m_look.weapon == CROSSBOW;
    // A bow or crossbow strikes from where the character stands. Other weapons wait for the walk,
    // and everything below is timed from its end.
    const int delayMs = shoots ? 0 : WalkUpTo(Where(target));
    Send(shoots ? Shoots(OWN_ID, {.type = blow.reaction == 2 ? 4 : 1}, {{target, blow.value}})
                : Attacks(OWN_ID, {target, blow.value}, 0, blow.reaction),
         delayMs);
    Send(Message(CLEAR_TARGET), delayMs + 500);
    // Called even for the blow of 0, which leaves the hit points alone but still makes a monster
    // hit back.
    Wound(target, blow.value, delayMs + 100);
}

void Visit::UseSkill(const Bytes& request)
{
    const int targetKind = request.U16At(10);
    // A level of 0 in the request means the character's current skill level.
    const int level = request.U8At(12) > 0 ? request.U8At(12) : m_skillLevel;
    const int target = request.U16At(14);
    const auto* skill = std::ranges::find(SKILLS, request.U8At(13), &Skill::id);
    if (skill == SKILLS.end())
        return;
    // For these skills the target field names an item and not an actor, so this must come before
    // the lookup in m_walks.
    if (skill->use & ON_ITEM)
        return Describe(6, target);

    const bool onActor = m_walks.contains(target);
    const Spot at =
        skill->use & ON_GROUND ? Spot{request.U16At(16), request.U16At(18)} : Where(onActor ? target : OWN_ID);
    // These are the hits that have consequences. An actor aimed at takes 20 + 5 * level, so 35 at
    // level 3.
    std::vector<Hit> hits;
    if (onActor)
        hits.push_back({target, 20 + 5 * level});
    for (const auto& [id, figure] : m_cast)
    {
        // The edge counts as inside: 12 cells straight along an axis is near, while 9 by 9 is
        // about 12.7 and too far.
        const bool near = std::hypot(Where(id).x - at.x, Where(id).y - at.y) <= SKILL_RADIUS;
        // Neighbours are hit when no actor was aimed at, or by CHAIN_BOLT. Ids below SLIME_ID are
        // spared, and the target is skipped because it is already listed.
        if ((!onActor || skill->id == CHAIN_BOLT) && near && id >= SLIME_ID && id != target &&
            !m_fallenUntilMs.contains(id))
            hits.push_back({id, id - 10 + 3 * level});
    }

    // What the client is shown, kept apart from hits because an INSTANT skill shows many passes
    // and wounds nobody.
    std::vector<Hit> passes = hits;
    if (skill->use & INSTANT)
    {
        // Ignores the radius: three standing monsters give 18 entries, whatever their distance.
        passes.clear();
        for (int turn = 0; turn < STORM_TURNS; ++turn)
            for (const auto& [id, figure] : m_cast)
                if (id >= SLIME_ID && !m_fallenUntilMs.contains(id))
                    passes.push_back({id, 1 + level});
        hits.clear();
    }

    Send(
        BeginsCast(OWN_ID, targetKind != 0 ? targetKind : 5, target, at, SKILL_RADIUS, skill->castColour, CAST_TENTHS));
    Send(SkillResult(OWN_ID, skill->id, level, at, SKILL_RADIUS, passes), 100 * CAST_TENTHS);
    for (const Hit hit : hits)
    {
        // Healing only shows a number, 1100 ms after the request. Other skills wound at 2000 ms,
        // well after the result at 800 ms.
        if (skill->id == HEAL)
            Send(IsHit(hit, 6), 100 * CAST_TENTHS + 300);
        else
            Wound(hit.target, hit.value, 100 * CAST_TENTHS + 1200);
    }
}

// A monster that is left standing hits back; one that falls leaves something behind and returns later.
void Visit::Wound(int target, int damage, int delayMs)
{
    // Lets callers pass any actor: those below SLIME_ID take no harm here, nor does a monster that
    // has already fallen.
    if (target < SLIME_ID || !m_cast.contains(target) || m_fallenUntilMs.contains(target))
        return;

    Figure& monster = m_cast[target];
    // Lowered at once although the messages are delayed, so a further blow in the meantime starts
    // from the new value. A blow of 64 against 37 leaves 0, not -27.
    monster.hp = std::max(0, monster.hp - damage);
    Send(HasHp(target, monster.hp, monster.maxHp), delayMs);
    if (monster.hp > 0)
    {
        const Hit hit{OWN_ID, monster.level + 3};
        Send(target == GOBLIN_ID ? Shoots(target, {.thrownIcon = ORE}, {hit}) : Attacks(target, hit), delayMs + 900);
        // The character's own hit points are not tallied but derived from the monster's: 100 left
        // gives 320, and 50 left gives 300.
        Send(HasHp(OWN_ID, 280 + 2 * monster.hp / 5, 320), delayMs + 1200);
        return;
    }

    Send(Join({Dies(target), ValueMessage(249, 1350 + 37 * (m_blow % 70))}), delayMs);
    DropItem({target == PHEASANT_ID ? FEATHER : HERB, 2}, Where(target) + Spot{0, -4}, delayMs + 900);
    Send(Leaves(target), delayMs + 2500);
    // Set now and not when the messages go out, so that blows in between find the monster fallen.
    // The 20 seconds count from the deadly blow.
    m_fallenUntilMs[target] = m_nowMs + delayMs + 20'000;
}

void Visit::Show(NpcText wonder)
{
    int delayMs = 0;
    // Spaces the messages out by advancing the shared delay: the first goes at once, the third
    // after 1800 ms.
    const auto next = [&](const Bytes& messages)
    {
        Send(messages, delayMs);
        delayMs += SHOW_STEP_MS;
    };
    const int partner = SPARRING_PARTNER_ID;

    if (wonder == ASK_EFFECTS)
    {
        for (const int kind : {1, 5, 6})
            next(GroundEffect(kind, Where(partner) + Spot{-4, -6}));
        for (const int effect : {1, 2, 3, 4, 7, 9, 10, 11, 13, 15, 16, 17, 18, 19, 21, 22, 23})
            next(ActorEffect(partner, effect));
    }
    else if (wonder == ASK_BLOWS)
    {
        for (int i = 0; i < 5; ++i)
            next(Attacks(partner, {OWN_ID, 11 * i}, i % 3, i % 4, 1 << i));
        // The remainder is taken before the shift, so kind 5 gives particles of 1 << 1, which is
        // 2.
        for (int kind = 0; kind <= 8; ++kind)
            next(IsHit({partner, 100 + kind}, kind, 1 << kind % 4));
    }
    else if (wonder == ASK_MISSILES)
    {
        for (const Missile& missile : MISSILES)
            next(Shoots(STROLLER_ID, missile, {{partner, 17 * missile.level}}));
    }
    else if (wonder == ASK_AILMENTS)
    {
        for (int bit = 0; bit < 16; ++bit)
            next(HasStatus(OWN_ID, 1 << bit, bit % 4));
        // Clears the last bit shown, which would otherwise stay on the character.
        next(HasStatus(OWN_ID, 0, 0));
    }
    else
    {
        // A copy, so the cast keeps the partner's own look while the weapons and helmets change.
        Look look = m_cast[partner].look;
        for (look.weapon = DAGGER; look.weapon <= CROSSBOW; ++look.weapon)
        {
            look.helmet = look.weapon % (HELMET_COUNT + 1);
            next(Join({ChangesLook(partner, look), Attacks(partner, {OWN_ID, 0}, 0, 0)}));
        }
    }
}

void Visit::Fall()
{
    // Only the client is told; no hit points or state change on this side.
    Send(Join({Attacks(SPARRING_PARTNER_ID, {OWN_ID, 999}, 1, 2), HasHp(OWN_ID, 0, 320), Dies(OWN_ID)}));
}

void Visit::Respawn()
{
    const Spot start = StartPoint(m_zone);
    // Moves the server's own idea of the position along with the Warps below; distances in
    // UseSkill would otherwise be measured from the old place.
    m_walks[OWN_ID] = {start, start};
    Send(Join({Dies(OWN_ID, false), HasHp(OWN_ID, 320, 320), Warps(OWN_ID, start), ActorEffect(OWN_ID, 1)}));
}

} // namespace sample
