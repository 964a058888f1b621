// Actors come into view, move and leave.
#include "common/own_limits.h"
#include "common/own_values.h"
#include "common/shop.h"
#include "net/batch/fields.h"
#include "net/batch/handlers.h"
#include "ui/panel_manager.h"
#include "ui/panels/player_info.h"
#include "world/actors/animation.h"
#include "world/actors/sprite_sets.h"
#include "world/camera_modes.h"

namespace
{

struct Move
{
    float duration = 0;
    Vec2 target;
};

Move ReadMove(ByteReader& body)
{
    // Initializers in braces run from left to right, so the duration is read before the target, as
    // the message has them.
    return {.duration = static_cast<float>(body.U16()), .target = ReadGroundPoint(body)};
}

void ReadNameAndPlace(ByteReader& body, Actor& record)
{
    record.m_szName = body.Text(NAME_BYTES);
    const Vec2 pos = ReadGroundPoint(body);
    record.m_vPos = {pos.x, pos.y, 0};
    record.m_fHeading = ReadHeading(body);
}

void StartLiving(Actor& actor, const Move& move)
{
    // An open shop wins over death when both are set. An actor with neither keeps the action it
    // has.
    if (actor.m_bDead || actor.m_bShopOpen)
        actor.m_iAction = actor.m_bShopOpen ? ACTION_SHOP : ACTION_DIE;
    StartMove(actor, move.target, move.duration);
    UpdateAttackSpeedFactor(actor);
}

// Closes the small gap between where the actor is shown and where the server has it.
void SlideTo(Actor& actor, Vec2 pos, float heading)
{
    constexpr float CLOSE_ENOUGH = 0.1f;

    const float distance = std::hypot(pos.x - actor.m_vPos.x, pos.y - actor.m_vPos.y);
    if (distance <= CLOSE_ENOUGH)
    {
        StopMove(actor);
        return;
    }
    // The duration grows with the gap but stays within 1 to 5: a gap of 0.5 gets 1, a gap of 3
    // gets 3 and a gap of 20 gets 5.
    StartMove(actor, pos, std::clamp(distance, 1.0f, 5.0f));
    actor.m_fHeading = heading;
    actor.m_bHeightDirty = true;
}

// The own actor, when the id is its id.
const Actor* OwnActorWithId(u16 id)
{
    const Actor* actor = FindActor(id);
    return actor && IsOwnActor(*actor) ? actor : nullptr;
}

// The own character may be shown as any player is: the record takes its looks and its HP, under the limits of the own
// values, and keeps what only the entry and the own messages carry. False when the record is not to be taken.
bool KeepOwnValues(const Actor& own, Actor& record)
{
    // One value beyond its limit refuses the whole record. The message has 16 bits for HP, so
    // 50000 can arrive although the limit is 49999.
    if (!AllWithin(MAX_OWN_GAUGE, {record.m_iHp, record.m_iHpMax}) ||
        !AllWithin(MAX_OWN_ATTACK_SPEED, {record.m_iAttackSpeed}))
        return false;
    // The appear message carries none of the values below; without these copies the record would
    // bring its defaults in their place.
    record.m_iExp = own.m_iExp;
    record.m_iExpNext = own.m_iExpNext;
    record.m_iMp = own.m_iMp;
    record.m_iMpMax = own.m_iMpMax;
    record.m_iSt = own.m_iSt;
    record.m_iStMax = own.m_iStMax;
    record.m_iZone = own.m_iZone;
    record.m_szTitle = own.m_szTitle;
    record.m_bMarkedByMe = own.m_bMarkedByMe;
    return true;
}

} // namespace

bool OnPlayerAppear(ByteReader& body)
{
    const u16 id = body.U16();
    // The order of these initializers is the order of the bytes in the message: first the dead
    // flag, then the side. Moving a read changes what both fields get.
    Actor record{.m_bDead = body.U8() != 0, .m_iKind = ACTOR_KIND_PLAYER, .m_iSide = body.U8()};
    ReadNameAndPlace(body, record);
    const Move move = ReadMove(body);
    record.m_iModel = body.U16();
    record.m_iAttackSpeed = body.U16();
    record.m_iGender = body.U8();
    record.m_iRace = body.U8();
    record.m_iJob = body.U8();
    record.m_iLevel = body.U8();
    record.m_iHp = body.U16();
    record.m_iHpMax = body.U16();
    SetAppearance(record, ReadAppearance(body));
    body.Skip(2);
    record.m_wStatus = body.U16();
    record.m_wEffects = body.U16();
    record.m_bShopOpen = (record.m_wEffects & ACTOR_FX_SHOP) != 0;
    // Nothing outside the local record has changed up to here, so a message that is too short
    // leaves the actors as they were.
    if (!body.Ok())
        return false;

    const Actor* own = OwnActorWithId(id);
    // A refused record still returns true: the message was read in full, and the own actor simply
    // stays as it is.
    if (own && !KeepOwnValues(*own, record))
        return true;
    // Without a slot there is nothing to load or to move, and the message still counts as handled.
    if (Actor* player = TakeActorSlot(id, record))
    {
        LoadPlayerSprites(*player);
        StartLiving(*player, move);
        // The gauge is a percentage kept apart from the actor, so it has to follow the new HP
        // here: 300 of 400 gives 75.
        if (own)
            SetGauge(g_fHpPercent, g_fHpPercentTrail, player->m_iHp, player->m_iHpMax);
    }
    return true;
}

bool OnNpcAppear(ByteReader& body)
{
    const u16 id = body.U16();
    body.Skip(2);
    // The message has no level, HP or attack speed for an NPC, so fixed values stand in, with HP
    // equal to its maximum.
    Actor record{.m_iKind = ACTOR_KIND_NPC,
                 .m_iLevel = 1,
                 .m_iGuildId = NO_GUILD,
                 .m_iGroupId = NO_GUILD,
                 .m_iHp = 9999,
                 .m_iHpMax = 9999,
                 .m_iAttackSpeed = 100};
    ReadNameAndPlace(body, record);
    record.m_iModel = body.U16();
    if (!body.Ok())
        return false;

    // The own actor is a player, whatever figure the server shows under its id.
    if (OwnActorWithId(id))
        return true;
    if (Actor* npc = TakeActorSlot(id, record))
        StopMove(*npc);
    return true;
}

bool OnMonsterAppear(ByteReader& body)
{
    const u16 id = body.U16();
    Actor record{.m_iKind = ACTOR_KIND_MONSTER, .m_iGuildId = NO_GUILD, .m_iGroupId = NO_GUILD};
    // Race, level and the dead flag take two bytes apiece here, while OnPlayerAppear reads them as
    // single bytes.
    record.m_iRace = body.U16();
    record.m_iLevel = body.U16();
    record.m_bDead = body.U16() != 0;
    ReadNameAndPlace(body, record);
    const Move move = ReadMove(body);
    record.m_iModel = body.U16();
    record.m_iAttackSpeed = body.U16();
    record.m_iHp = body.U16();
    record.m_iHpMax = body.U16();
    record.m_wStatus = body.U16();
    record.m_wEffects = body.U16();
    if (!body.Ok())
        return false;

    // As with an NPC, a monster under the own id is ignored, and the message counts as handled.
    if (OwnActorWithId(id))
        return true;
    if (Actor* monster = TakeActorSlot(id, record))
    {
        LoadMonsterSprites(monster->m_iModel);
        StartLiving(*monster, move);
    }
    return true;
}

bool OnActorsLeave(ByteReader& body)
{
    // The message holds a 32-bit count and then ids of two bytes. Ids handled in the loop have
    // taken effect even if the result at the end is false.
    for (ByteReader ids = body.Records(body.U32(), 2); ids.Remaining();)
    {
        // The own actor leaves only with a map change or a logout; a faded own record would leave the player without
        // a character and the next map change without one to bring back.
        Actor* actor = FindActor(ids.U16());
        if (!actor || IsOwnActor(*actor))
            continue;
        // Both comparisons need the slot and the id of the leaving actor, so the panels that
        // depend on it are closed before it is retired.
        if (SlotOf(*actor) == g_wInspectSlot)
            ClosePanel(CnltPlayerInfo);
        if (actor->m_iId == g_iShopSellerId)
            ClosePanel(CnltBuyPersonalSell);
        RetireActor(*actor);
    }
    return body.Ok();
}

bool OnActorsMove(ByteReader& body)
{
    for (ByteReader records = body.Records(body.U32(), 8); records.Remaining();)
    {
        Actor* actor = FindActor(records.U16());
        // The move is read before the check for an unknown actor. Skipping first would leave the
        // reader inside this record, and the next id would be taken from the wrong bytes.
        const Move move = ReadMove(records);
        if (!actor)
            continue;
        StartMove(*actor, move.target, move.duration);
        actor->m_bHeightDirty = true;
    }
    return body.Ok();
}

bool OnActorsPosition(ByteReader& body)
{
    constexpr u32 MODE_SLIDE = 1;

    for (ByteReader records = body.Records(body.U32(), 12); records.Remaining();)
    {
        Actor* actor = FindActor(records.U16());
        // All fields are read even when the actor is unknown, so that the reader ends at the start
        // of the next 12-byte record.
        const Vec2 pos = ReadGroundPoint(records);
        const float heading = ReadHeading(records);
        const u32 mode = records.U32();
        if (actor && mode == MODE_SLIDE)
        {
            SlideTo(*actor, pos, heading);
        }
        else if (actor)
        {
            StopMove(*actor);
            actor->m_fHeading = heading;
        }
    }
    return body.Ok();
}

bool OnActorWarp(ByteReader& body)
{
    Actor* actor = FindActor(body.U16());
    const Vec2 pos = ReadGroundPoint(body);
    const float heading = ReadHeading(body);
    // An unknown id is no error: the result is false only when the message itself could not be
    // read.
    if (!body.Ok() || !actor)
        return body.Ok();

    actor->m_vPos.x = pos.x;
    actor->m_vPos.y = pos.y;
    actor->m_fHeading = heading;
    StopMove(*actor);
    if (IsOwnActor(*actor))
    {
        // The warp has set x and y but not the height, so the own actor is put on the ground
        // before its position goes to the camera.
        PutOnGround(*actor);
        FlyCameraTo(actor->m_vPos);
    }
    actor->m_bHeightDirty = true;
    return true;
}
