// What changes about an actor that is in view.
#include "common/guild.h"
#include "common/own_limits.h"
#include "common/own_values.h"
#include "common/shop.h"
#include "net/batch/fields.h"
#include "net/batch/handlers.h"
#include "ui/chat.h"
#include "ui/panel_manager.h"
#include "world/actors/animation.h"
#include "world/effects/hits.h"
#include "world/effects/particle_presets.h"

namespace
{

// Highest level OnActorLevel takes over. A message with 0 or 201 is read and accepted, and the
// actor keeps the level it had.
constexpr int MAX_LEVEL = 200;

// Compares the old aura bit with the new one, so sparks appear on a change and not on a repeat of
// the same status. Losing the aura spawns both the pale sparks and the blue pairs; gaining it
// spawns the blue pairs alone.
void SetStatus(Actor& actor, u16 status)
{
    constexpr int SPARK_COUNT = 10;

    const bool hadAura = actor.m_wStatus & ACTOR_STATUS_AURA;
    const bool hasAura = status & ACTOR_STATUS_AURA;
    if (hadAura && !hasAura)
        SpawnPaleSparks(actor.m_vCentre, SPARK_COUNT);
    if (hadAura != hasAura)
        SpawnBlueSparkPairs(actor.m_vFootAnchor, SPARK_COUNT);
    // Stored last, because the comparisons above need the old bits.
    actor.m_wStatus = status;
}

// The own shop is the server's to close only once it is open and the server has shown it open: one that is being set
// up, or whose opening is still on its way, is the player's alone.
void SetEffects(Actor& actor, u16 effects)
{
    // Taken before the flag is overwritten. The two closing branches are meant for the step from
    // open to closed; without the old value, each status record lacking the shop bit would close
    // the panels again.
    const bool hadShop = actor.m_bShopOpen;
    actor.m_wEffects = effects;
    actor.m_bShopOpen = effects & ACTOR_FX_SHOP;
    if (actor.m_bShopOpen)
    {
        SetActorAction(actor, ACTION_SHOP);
    }
    else if (hadShop && IsOwnActor(actor) && g_bOwnShop == OWN_SHOP_OPEN)
    {
        ClosePanel(CnltPersonalSell);
        g_bOwnShop = OWN_SHOP_NONE;
    }
    else if (hadShop && actor.m_iId == g_iShopSellerId)
    {
        ClosePanel(CnltBuyPersonalSell); // nothing is left there to buy
    }
}

// The dead flag is set at once, but the fall starts here only if no hits are pending on the actor.
// For the own actor this also brings up CnltGameOption, unless it is open already.
void Kill(Actor& actor)
{
    actor.m_bDead = true;
    actor.m_bMarkedByMe = false;
    if (!HasPendingHits(actor))
        SetActorAction(actor, ACTION_DIE);
    if (IsOwnActor(actor) && !IsPanelOpen(CnltGameOption))
        OpenPanel(CnltGameOption);
}

// What OnActorGuild and OnActorSecondGroup both carry. The name is a view that owns no characters,
// so use a Membership within the handler that read it.
struct Membership
{
    u16 actorId = NO_ID;
    u32 groupId = NO_GUILD;
    std::string_view groupName;
};

// Takes 32 bytes: id 2, skipped 2, group id 4, name 24. It does not test the reader, so the caller
// must check body.Ok() before using the result.
Membership ReadMembership(ByteReader& body)
{
    const u16 actorId = body.U16();
    body.Skip(2);
    // Braced initialisers run from left to right, which keeps the group id ahead of the name as on
    // the wire.
    return {.actorId = actorId, .groupId = body.U32(), .groupName = body.Text(GROUP_NAME_BYTES)};
}

} // namespace

bool OnChat(ByteReader& body)
{
    const u8 channel = body.U8();
    body.Skip(3);
    const std::string_view sender = body.Text(NAME_BYTES);
    const u16 speakerId = body.U16();
    // The length comes first: the inner U16 is evaluated before Text takes that many bytes.
    const FixedText<512> text = body.Text(body.U16());
    if (!body.Ok())
        return false;

    ShowChatMessage(channel, speakerId, sender, text);
    return true;
}

bool OnActorsAction(ByteReader& body)
{
    // The 4 is the size of the two u16 read in each turn. It has to change together with those
    // reads, or the records fall out of step.
    for (ByteReader records = body.Records(body.U32(), 4); records.Remaining();)
    {
        Actor* actor = FindActor(records.U16());
        const u16 action = records.U16();
        if (actor && action == ACTION_DIE)
            SetActorAction(*actor, action); // one that is dying does not get up to fall again
        else if (actor)
            ForceActorAction(*actor, action);
    }
    return body.Ok();
}

bool OnActorEmotion(ByteReader& body)
{
    Actor* actor = FindActor(body.U16());
    const u8 emotion = body.U8();
    // Consumed even if the actor is not in view, since the next message begins right behind this
    // byte.
    body.Skip(1);
    if (body.Ok() && actor)
        StartEmotion(*actor, emotion);
    return body.Ok();
}

bool OnActorAppearance(ByteReader& body)
{
    Actor* actor = FindActor(body.U16());
    const Appearance appearance = ReadAppearance(body);
    // One return serves two cases: false for a body that was cut short, true for an actor out of
    // view, so that the batch goes on.
    if (!body.Ok() || !actor)
        return body.Ok();

    // Must come before the sprites are loaded, which takes the body and head numbers from the
    // actor.
    SetAppearance(*actor, appearance);
    LoadPlayerSprites(*actor);
    RefreshIdleStance(*actor);
    return true;
}

bool OnActorDeath(ByteReader& body)
{
    Actor* actor = FindActor(body.U16());
    // Exactly 1 means dead; any other value brings the actor back to its feet.
    const bool dead = body.U16() == 1;
    if (!body.Ok() || !actor)
        return body.Ok();

    if (dead)
    {
        Kill(*actor);
    }
    else
    {
        actor->m_bDead = false;
        ForceActorAction(*actor, ACTION_STAND);
    }
    return true;
}

bool OnActorLevel(ByteReader& body)
{
    Actor* actor = FindActor(body.U16());
    const u16 level = body.U16();
    if (body.Ok() && actor && level >= 1 && level <= MAX_LEVEL)
        actor->m_iLevel = level;
    return body.Ok();
}

bool OnActorsStatus(ByteReader& body)
{
    for (ByteReader records = body.Records(body.U32(), 8); records.Remaining();)
    {
        Actor* actor = FindActor(records.U16());
        const u16 status = records.U16();
        const u16 effects = records.U16();
        // Skipped before the test for the actor, so that a record for an unknown id still uses up
        // its 8 bytes and the next turn starts at the next id.
        records.Skip(2);
        if (!actor)
            continue;
        SetStatus(*actor, status);
        SetEffects(*actor, effects);
    }
    return body.Ok();
}

bool OnActorsHp(ByteReader& body)
{
    for (ByteReader records = body.Records(body.U32(), 8); records.Remaining();)
    {
        Actor* actor = FindActor(records.U16());
        const u16 hp = records.U16();
        const u16 hpMax = records.U16();
        records.Skip(2);
        // The own actor's record is dropped whole if either number is beyond MAX_OWN_GAUGE, which
        // keeps hp and hpMax a matching pair. Other actors' values have no such limit here.
        if (!actor || (IsOwnActor(*actor) && !AllWithin(MAX_OWN_GAUGE, {hp, hpMax})))
            continue;
        actor->m_iHp = hp;
        actor->m_iHpMax = hpMax;
        if (IsOwnActor(*actor))
            SetGauge(g_fHpPercent, g_fHpPercentTrail, hp, hpMax);
    }
    return body.Ok();
}

bool OnActorTitle(ByteReader& body)
{
    Actor* actor = FindActor(body.U16());
    body.Skip(2);
    const std::string_view title = body.Text(NAME_BYTES);
    if (body.Ok() && actor)
        actor->m_szTitle = title;
    return body.Ok();
}

bool OnActorGuild(ByteReader& body)
{
    const Membership guild = ReadMembership(body);
    Actor* actor = FindActor(guild.actorId);
    if (!body.Ok() || !actor)
        return body.Ok();

    actor->m_iGuildId = guild.groupId;
    actor->m_szGuildName = guild.groupName;
    // The own guild name is kept in two places, on the actor and in g_Guild, and both are updated
    // here.
    if (IsOwnActor(*actor))
        g_Guild.name = guild.groupName;
    return true;
}

bool OnActorSecondGroup(ByteReader& body)
{
    const Membership group = ReadMembership(body);
    Actor* actor = FindActor(group.actorId);
    if (!body.Ok() || !actor)
        return body.Ok();

    actor->m_iGroupId = group.groupId;
    actor->m_szGroupName = group.groupName;
    return true;
}

bool OnActorClass(ByteReader& body)
{
    Actor* actor = FindActor(body.U16());
    const u16 side = body.U16();
    if (body.Ok() && actor)
        actor->m_iSide = side;
    return body.Ok();
}
