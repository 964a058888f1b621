// The player's friend list.
#pragma once

#include "common/fixed_text.h"

constexpr int MAX_FRIENDS = 50;

struct FriendEntry
{
    bool online = false;
    u8 level = 0;
    u8 job = 0;
    u32 firstId = 0; // the two ids name the friend to the server
    u32 secondId = 0;
    FixedText<17> name;
};

extern std::array<FriendEntry, MAX_FRIENDS> g_aFriend;
inline int g_nFriends = 0;
inline int g_iSelectedFriend = -1;
// The friend count for which the party panel's scroll state was last set.
inline int g_nFriendListRows = 0;

// The party panel shows the friends in place of the party.
inline bool g_bFriendListMode = false;
