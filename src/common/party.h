// The party that the player belongs to.
#pragma once

#include "common/fixed_text.h"

constexpr int MAX_PARTY_MEMBERS = 12;

struct PartyMember
{
    bool used = false;
    bool online = false;
    u16 actorId = 0;
    FixedText<17> name;
    u16 zone = 0;
    u16 x = 0;
    u16 y = 0;
};

// In minimap pixels.
struct PartyMapPoint
{
    bool shown = false;
    float x = 0;
    float y = 0;
};

struct PartyInfo
{
    bool inParty = false;
    bool option1 = false;
    bool option2 = false;
    bool battleOption = false;
    FixedText<25> name;
    int memberCount = 0;
    std::array<PartyMember, MAX_PARTY_MEMBERS> members; // the first one leads
    std::array<PartyMapPoint, MAX_PARTY_MEMBERS> mapPoints;
};

extern PartyInfo g_Party;

// Other players may be attacked.
inline bool InPartyBattle()
{
    return g_Party.inParty && g_Party.battleOption;
}

constexpr std::array<u32, MAX_PARTY_MEMBERS> PARTY_MEMBER_COLOURS{
    0x00FFFF, 0x00FF87, 0x0087FF, 0x000DFF, 0xBA00FF, 0xFF0090,
    0xA5FF00, 0xFF5500, 0x646D9A, 0xB0E0E0, 0x615F00, 0x9500B0,
};

// Who invites to a party, and who to a party battle: both invitations may be open at once.
inline FixedText<25> g_szPartyInviter;
inline FixedText<25> g_szPtBattleInviter;

inline int g_iSelectedPartyMember = -1;

// The member count that the party panel's scroll bar was last set for.
inline int g_nPartyListRows = 0;
