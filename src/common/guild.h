// The guild that the player belongs to.
#pragma once

#include "common/fixed_text.h"

constexpr int MAX_GUILD_MEMBERS = 30;

struct GuildMember
{
    bool used = false;
    bool online = false;
    u8 level = 0;
    u8 job = 0;
    FixedText<17> name;
};

struct GuildInfo
{
    FixedText<25> name;
    bool isLeader = false; // the own character leads it
    int memberCount = 0;   // 0: no guild
    std::array<GuildMember, MAX_GUILD_MEMBERS> members;
};

extern GuildInfo g_Guild;
inline FixedText<25> g_szGuildInviter;

inline int g_iSelectedGuildMember = -1;

// The member count that the guild panel's scroll bar was last set for.
inline int g_nGuildListRows = 0;
