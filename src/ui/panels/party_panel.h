// The scroll bar of CnltPartyInfo, which the party list and the friend list share.
#pragma once

// Back to the top of the friend list.
void ResetFriendScroll();

// Back to the top of the friend list when its length has changed, so that a list the server sends again keeps the
// player's place in it, moved only as far as shows the selected friend.
void FitFriendScroll();

// Back to the top of the party list when its length has changed; a selection beyond its end is dropped.
void FitPartyScroll();

// As FitPartyScroll, for a party list that has just come: a list that keeps its scroll still shows the selected member.
void FitPartyScrollToNewList();

// Switches to the party list, from its top.
void ShowPartyTab();
