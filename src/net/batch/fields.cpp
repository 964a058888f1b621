/*
 * Reads the groups of fields that several messages share and copies some of them to an actor or to
 * the own character's globals. The readers move the caller's reader on and do not test it, so a
 * handler checks body.Ok() before it passes a result to a setter. Reads inside braces run from
 * left to right, so their order is that of the wire.
 */
#include "net/batch/fields.h"

#include "common/own_values.h"
#include "world/actors/sprite_sets.h"

Vec2 ReadGroundPoint(ByteReader& body)
{
    return {static_cast<float>(body.U16()), static_cast<float>(body.U16())};
}

float ReadHeading(ByteReader& body)
{
    // 314 on the wire becomes 3.14.
    return body.U16() * 0.01f;
}

Appearance ReadAppearance(ByteReader& body)
{
    // Six bytes in all, with one skipped between the body and the helmet.
    Appearance appearance{.head = body.U8(), .headVariant = body.U8(), .body = body.U8()};
    body.Skip(1);
    appearance.helmet = body.U8();
    appearance.weapon = body.U8();
    return appearance;
}

void SetAppearance(Actor& player, const Appearance& appearance)
{
    player.m_iHead = appearance.head;
    player.m_iHeadVariant = appearance.headVariant;
    player.m_iBody = appearance.body;
    player.m_iHelmet = appearance.helmet;
    player.m_iWeapon = appearance.weapon;
}

void LoadPlayerSprites(const Actor& player)
{
    LoadBodySprites(player.m_iBody);
    LoadHeadSprites(player.m_iHead);
    // Chosen by the body, not by m_iWeapon.
    LoadWeaponSprites(player.m_iBody);
}

Stats ReadStats(ByteReader& body)
{
    return {.bases = {body.U8(), body.U8(), body.U8(), body.U8()},
            .totals = {body.U8(), body.U8(), body.U8(), body.U8()}};
}

bool AreOwnStatsWithin(const Stats& stats)
{
    // One value above the limit among the eight is enough to fail the whole set.
    return std::ranges::max(stats.bases) <= MAX_OWN_STAT && std::ranges::max(stats.totals) <= MAX_OWN_STAT;
}

void SetOwnStats(const Stats& stats)
{
    g_iStat1Base = stats.bases[0];
    // Positions 1 and 2 cross over here: the second value sent is stat 3, the third is stat 2. The
    // totals below do the same.
    g_iStat3Base = stats.bases[1];
    g_iStat2Base = stats.bases[2];
    g_iStat4Base = stats.bases[3];
    g_iStat1Total = stats.totals[0];
    g_iStat3Total = stats.totals[1];
    g_iStat2Total = stats.totals[2];
    g_iStat4Total = stats.totals[3];
}

StateValues ReadStateValues(ByteReader& body)
{
    // Ten bytes: a u16, four single bytes and two more u16.
    return {body.U16(), body.U8(), body.U8(), body.U8(), body.U8(), body.U16(), body.U16()};
}

void SetOwnStateValues(const StateValues& values)
{
    g_iStateValue1 = values[0];
    g_iStateValue2 = values[1];
    g_iStateValue3 = values[2];
    g_iStateValue4 = values[3];
    g_iStateValue5 = values[4];
    g_iStateValue6 = values[5];
    g_iStateValue7 = values[6];
}

InventorySlot ReadInventorySlot(ByteReader& body)
{
    // Eight bytes with the one skipped below, which keeps the cells of a list in step.
    const InventorySlot item{
        .itemId = body.U16(), .icon = body.U16(), .type = ItemType{body.U8()}, .grade = body.U8(), .count = body.U8()};
    body.Skip(1);
    return item;
}
