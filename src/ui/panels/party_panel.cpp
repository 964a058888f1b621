// One panel with two tabs: the friend list and the party.
#include "ui/panels/party_panel.h"

#include "app/input/text_input.h"
#include "common/format.h"
#include "common/friends.h"
#include "common/own_values.h"
#include "common/party.h"
#include "net/requests.h"
#include "ui/chat.h"
#include "ui/drawn_part.h"
#include "ui/layouts.h"
#include "ui/panels/member_list.h"
#include "ui/panels/panels.h"
#include "ui/ui_sprites.h"
#include "world/actors/actor.h"
#include "world/zone/zone.h"

namespace
{

constexpr int TEXT_ALREADY_IN_PARTY = 208;

// Both tabs draw and click through this one list and so share its scroll position, which is why a
// switch of tab resets it for the length of the list it shows.
constexpr MemberList LIST{
    .panel = CnltPartyInfo,
    .rows = PARTY_INFO_ROWS,
    .scroll = {.track = Track::Mid, .x = 192, .trackY = 41, .thumbY = 41, .upY = 34, .downY = 150}};

constexpr Rect FRIEND_TAB{14, 16, 29, 85};
constexpr Rect PARTY_TAB{14, 88, 29, 157};
// The second option's box lies above the first's. The mark that DrawParty puts in each begins 3
// pixels in from its corner: {219, 144} for the box at {216, 141}, {219, 114} for the one at {216,
// 111}.
constexpr Rect OPTION_1_BOX{216, 141, 229, 153};
constexpr Rect OPTION_2_BOX{216, 111, 229, 123};
constexpr Point TITLE{107, 2};
constexpr Point BUTTON_1{204, 20};
constexpr Point BUTTON_2{204, 45};
constexpr Point BUTTON_3{204, 70};
constexpr Point ROW_MARK{36, 38};
constexpr Point ROW_TEXT{51, 38};

// Null for -1, for an entry past the member count and for an unused one, so callers can pass a
// selection unchecked.
const PartyMember* PartyMemberAt(int entry)
{
    return entry >= 0 && entry < g_Party.memberCount && g_Party.members[entry].used ? &g_Party.members[entry] : nullptr;
}

// Outside a party, or in one with no members, the party list has nothing to act on.
bool HasPartyMembers()
{
    return g_Party.inParty && g_Party.memberCount > 0;
}

// The selection may be -1, or lie past the end of a list that has become shorter, because
// ResetFriendScroll drops it only when the list is empty. It has to pass this test before it
// indexes g_aFriend.
bool IsFriend(int entry)
{
    return entry >= 0 && entry < g_nFriends;
}

void DrawFriend(const PanelPainter& paint, const FriendEntry& entry, Point offset)
{
    if (!entry.online)
    {
        paint.Text(offset + ROW_TEXT, entry.name, OFFLINE_COLOUR);
        return;
    }
    paint.Sprite(g_pFriendRowMarkSprite, offset + ROW_MARK);
    paint.Text(offset + ROW_TEXT, MemberLabel(entry.name, entry.level, entry.job), ONLINE_COLOUR);
}

void DrawFriends(const PanelPainter& paint)
{
    paint.Sprite(g_pFriendTabSprite, {FRIEND_TAB.left, FRIEND_TAB.top});
    paint.Sprite(g_pFriendTitleSprite, TITLE);
    paint.Sprite(g_pFriendButtonSprite1, BUTTON_1);
    paint.Sprite(g_pFriendButtonSprite2, BUTTON_2);
    paint.Sprite(g_pFriendButtonSprite3, BUTTON_3);
    LIST.Draw(paint, g_nFriends, g_iSelectedFriend);
    for (int entry = LIST.FirstShown(); entry < LIST.EndShown(g_nFriends); ++entry)
    {
        const DrawnEntry drawn(entry);
        DrawFriend(paint, g_aFriend[entry], LIST.OffsetOf(entry));
    }
}

// Entry 0 is marked with the sprite that online friends have, the others with the party's own. A
// member who is offline keeps name, zone and colour and loses only the mark.
void DrawPartyMember(const PanelPainter& paint, int entry)
{
    const PartyMember* member = PartyMemberAt(entry);
    if (!member)
        return;
    if (member->online)
        paint.Sprite(entry == 0 ? g_pFriendRowMarkSprite : g_pPartyRowMarkSprite, LIST.OffsetOf(entry) + ROW_MARK);
    paint.Text(LIST.OffsetOf(entry) + ROW_TEXT, Format("%s(%s)", member->name, ZoneInfoOf(member->zone).displayName),
               PARTY_MEMBER_COLOURS[entry]);
}

void DrawParty(const PanelPainter& paint)
{
    // Fitted before anything is drawn, because the rows below are picked by the scroll position,
    // which may still belong to a list of another length.
    FitPartyScroll();
    paint.Sprite(g_pPartyTabSprite, {PARTY_TAB.left, PARTY_TAB.top});
    paint.Sprite(g_pPartyTitleSprite, TITLE);
    paint.Sprite(g_pPartyFrameSprite, {206, 95});
    paint.Sprite(g_pPartyButtonSprite1, BUTTON_1);
    paint.Sprite(g_pPartyButtonSprite2, BUTTON_2);
    paint.Sprite(g_pPartyButtonSprite3, BUTTON_3);
    if (g_Party.option2)
        paint.Sprite(g_pPartyMarkSprite, {219, 114});
    if (g_Party.option1)
        paint.Sprite(g_pPartyMarkSprite, {219, 144});
    paint.Text({35, 18}, g_Party.name);
    LIST.Draw(paint, g_Party.memberCount, g_iSelectedPartyMember);
    for (int entry = LIST.FirstShown(); entry < LIST.EndShown(g_Party.memberCount); ++entry)
    {
        const DrawnEntry drawn(entry);
        DrawPartyMember(paint, entry);
    }
}

bool IsChatting()
{
    return g_iActiveTextInput == TEXT_INPUT_CHAT;
}

// The buttons send once however fast they are pressed again; a double click on a name whispers to the friend. What is
// written into the chat line is written only while it has the keys, so that it shows nothing that typing would not
// follow.
void ClickFriends(const PanelClick& click, bool doubleClick)
{
    if (click.In(ButtonRect(BUTTON_1)))
    {
        if (!doubleClick)
            SendFriendCommand137();
    }
    else if (click.In(ButtonRect(BUTTON_2)) && IsChatting())
    {
        // The trailing space leaves only the name to be typed.
        SetTextInput(TEXT_INPUT_CHAT, "+friend ");
    }
    else if (click.In(ButtonRect(BUTTON_3)) && IsFriend(g_iSelectedFriend))
    {
        // The row goes at once, so the scroll bar fits the shorter list before the server's comes.
        if (!doubleClick)
        {
            SendRemoveFriend();
            FitFriendScroll();
        }
    }
    else
    {
        // The selection is stored first, so that the whisper goes to the row under this double
        // click and not to the one chosen before.
        g_iSelectedFriend = LIST.Click(click, g_nFriends);
        if (doubleClick && IsFriend(g_iSelectedFriend) && IsChatting())
            SetTextInput(TEXT_INPUT_CHAT, Format("/%s ", g_aFriend[g_iSelectedFriend].name));
    }
}

void OfferToFoundParty()
{
    if (g_Party.inParty)
        AddSystemMessage(TEXT_ALREADY_IN_PARTY);
    else if (IsChatting())
        SetTextInput(TEXT_INPUT_CHAT, "+party ");
}

// Leaving is the member command sent for one's own entry, the same request that BUTTON_2 sends for
// the selected member. The own entry is found by its actor id.
void LeaveParty()
{
    for (int entry = 0; entry < g_Party.memberCount; ++entry)
    {
        if (const PartyMember* member = PartyMemberAt(entry); member && member->actorId == g_wOwnId)
            SendPartyMemberCommand(entry);
    }
}

void SelectPartyMember(int entry)
{
    g_iSelectedPartyMember = PartyMemberAt(entry) ? entry : -1;
}

// The buttons and the option boxes act once however fast they are pressed again, so that an option is not switched
// back at once.
void ClickParty(const PanelClick& click)
{
    // Takes a plain function pointer, so a lambda passed to it must capture nothing; the one below
    // reads the selection from its global.
    const auto once = [&](void (*act)())
    {
        if (!click.SecondPress())
            act();
    };
    // BUTTON_1 comes before the test for members because it has to work outside a party.
    // Everything after it needs a member list, and without one a press just clears the selection.
    if (click.In(ButtonRect(BUTTON_1)))
        once(OfferToFoundParty);
    else if (!HasPartyMembers())
        g_iSelectedPartyMember = -1;
    else if (click.In(OPTION_1_BOX))
        once(SendPartyOption1);
    else if (click.In(OPTION_2_BOX))
        once(SendPartyOption2);
    else if (click.In(ButtonRect(BUTTON_2)) && PartyMemberAt(g_iSelectedPartyMember))
        once([] { SendPartyMemberCommand(g_iSelectedPartyMember); });
    else if (click.In(ButtonRect(BUTTON_3)))
        once(LeaveParty);
    else
        SelectPartyMember(LIST.Click(click, g_Party.memberCount));
}

} // namespace

// Records the length that the scroll now fits, for FitFriendScroll to compare with g_nFriends
// later. With 6 recorded and 5 friends left the two differ, and the list goes back to its top.
void ResetFriendScroll()
{
    g_nFriendListRows = g_nFriends;
    if (g_nFriends == 0)
        g_iSelectedFriend = -1;
    LIST.ResetScroll(g_nFriends, g_iSelectedFriend);
}

void FitFriendScroll()
{
    if (g_nFriends != g_nFriendListRows || g_nFriends == 0)
        ResetFriendScroll();
    else
        LIST.ShowEntry(g_iSelectedFriend, g_nFriends);
}

void FitPartyScroll()
{
    LIST.FitScroll(g_Party.memberCount, g_nPartyListRows, g_iSelectedPartyMember);
}

void FitPartyScrollToNewList()
{
    LIST.FitNewList(g_Party.memberCount, g_nPartyListRows, g_iSelectedPartyMember);
}

// Outside a party the list counts as 0 rows, even if g_Party.memberCount is still above 0.
void ShowPartyTab()
{
    g_bFriendListMode = false;
    const bool listed = HasPartyMembers();
    if (!listed)
        g_iSelectedPartyMember = -1;
    LIST.ResetScroll(listed ? g_Party.memberCount : 0, g_iSelectedPartyMember);
}

void DrawPartyInfoPanel(bool dimmed)
{
    const PanelPainter paint(CnltPartyInfo, dimmed);
    paint.Frame(g_pPartyBackSprite);
    if (g_bFriendListMode)
        DrawFriends(paint);
    else
        DrawParty(paint);
}

void OnClickPartyInfoPanel(bool doubleClick)
{
    const PanelClick click(CnltPartyInfo);
    if (click.CloseButton(CLOSE_BUTTON))
        return;

    // The tabs are tested before the mode, so a press on the tab that is already shown also
    // returns its list to the top.
    if (click.In(FRIEND_TAB))
    {
        g_bFriendListMode = true;
        ResetFriendScroll();
    }
    else if (click.In(PARTY_TAB))
    {
        ShowPartyTab();
    }
    else if (g_bFriendListMode)
    {
        ClickFriends(click, doubleClick);
    }
    else
    {
        ClickParty(click);
    }
}
