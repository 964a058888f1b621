// The scroll bar of CnltPartyInfo, which the party list and the friend list share.
#pragma once

// Back to the top of the friend list.
void ResetFriendScroll();

// Back to the top of the party list when its length has changed; a selection beyond its end is dropped.
void FitPartyScroll();

// Switches to the party list, from its top.
void ShowPartyTab();
