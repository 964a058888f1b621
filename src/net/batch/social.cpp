// Party, friends, guild and the invitations.
#include "common/friends.h"
#include "common/guild.h"
#include "common/message_text.h"
#include "common/party.h"
#include "common/trade.h"
#include "net/batch/dispatcher.h"
#include "net/batch/fields.h"
#include "net/batch/handlers.h"
#include "ui/chat.h"
#include "ui/panel_manager.h"
#include "ui/panels/guild_panel.h"
#include "ui/panels/party_panel.h"
#include "world/zone/zone.h"

#include <utility>

namespace
{

constexpr int TEXT_INVITATION_ENDED = 114;
constexpr int TEXT_BATTLE_INVITATION_ENDED = 115;
constexpr int TEXT_TRADE_INVITATION_ENDED = 116;

using MemberName = FixedText<17>;

// Empty when nothing is selected.
template <typename List>
MemberName SelectedName(const List& list, int selected)
{
    // Returned by value, so the name outlives the list it was read from, which the callers
    // overwrite next.
    const auto* entry = EntryAt(list, selected);
    return entry ? entry->name : MemberName{};
}

// A selection follows the one selected to wherever a new list puts them, and is dropped when they are not in it, so
// that a kick or a removal never reaches whoever the new list has put on the selected row.
template <typename List>
int Reselect(const List& list, int count, const MemberName& name)
{
    // An empty name matches nobody, so no selection stays no selection and cannot land on a row
    // without a name.
    for (int entry = 0; !name.Empty() && entry < count; ++entry)
    {
        if (EntryAt(list, entry) && list[entry].name == name.View())
            return entry;
    }
    return -1;
}

// The friend who was selected when a list began that comes in pages, until a page brings them or the last page ends
// the list without them.
MemberName g_PendingFriend;

// The inviter is stored and the panel opened only once the name has been read; a failed read
// leaves both as they were.
template <size_t N>
bool ReadInvitation(ByteReader& body, FixedText<N>& inviter, PanelId panel)
{
    const std::string_view name = body.Text(inviter.CAPACITY);
    if (!body.Ok())
        return false;

    inviter = name;
    OpenPanel(panel);
    return true;
}

bool EndInvitation(PanelId panel, int messageText)
{
    AddChatLine(MessageText(messageText), CHAT_COLOR_NORMAL);
    ClosePanel(panel);
    return true;
}

// Party lists and position updates share these first four bytes. An update sends no name, so the
// member keeps the one it has.
void ReadPresence(ByteReader& body, PartyMember& member)
{
    member.used = body.U8() != 0;
    member.online = body.U8() != 0;
    member.actorId = body.U16();
}

PartyMember ReadPartyMember(ByteReader& body)
{
    PartyMember member;
    ReadPresence(body, member);
    member.name = body.Text(NAME_BYTES);
    body.Skip(2);
    member.zone = body.U16();
    member.x = body.U16();
    member.y = body.U16();
    return member;
}

// The fields are read in the order written here, so reordering them would misread the record. The
// row number before them is read by OnFriendList.
FriendEntry ReadFriend(ByteReader& body)
{
    return {.online = body.U8() != 0,
            .level = body.U8(),
            .job = body.U8(),
            .firstId = body.U32(),
            .secondId = body.U32(),
            .name = body.Text(NAME_BYTES)};
}

GuildMember ReadGuildMember(ByteReader& body)
{
    return {.used = body.U8() != 0,
            .online = body.U8() != 0,
            .level = body.U8(),
            .job = body.U8(),
            .name = body.Text(NAME_BYTES)};
}

} // namespace

// The members in this zone get a point on the minimap and, when in view, an HP bar.
void LocatePartyMembers()
{
    // The loop only adds points, so clearing them first takes away those of members who left, went
    // offline or changed zone.
    g_Party.mapPoints = {};
    for (int row = 0; row < MAX_PARTY_MEMBERS; ++row)
    {
        const PartyMember& member = g_Party.members[row];
        if (!member.used || !member.online || member.zone != g_iZone)
            continue;
        const Vec2 point = MiniMapPosition(member.x, member.y);
        g_Party.mapPoints[row] = {.shown = true, .x = point.x, .y = point.y};
        if (Actor* actor = FindActor(member.actorId))
            actor->m_bMarkedByMe = true;
    }
}

bool OnPartyInfo(ByteReader& body)
{
    const int count = std::min<int>(body.U8(), MAX_PARTY_MEMBERS);
    PartyInfo party{.inParty = true,
                    .option1 = body.U8() == 1,
                    .option2 = body.U8() == 1,
                    .battleOption = body.U8() == 1,
                    .name = body.Text(GROUP_NAME_BYTES),
                    .memberCount = count};
    // The message carries MAX_PARTY_MEMBERS records whatever the count says, so all of them are
    // read.
    for (PartyMember& member : party.members)
        member = ReadPartyMember(body);
    if (!body.Ok())
        return false;

    // The name has to be taken before g_Party is replaced; afterwards the selected row may hold
    // someone else.
    const MemberName selected = SelectedName(g_Party.members, g_iSelectedPartyMember);
    g_Party = count > 0 ? party : PartyInfo{};
    g_iSelectedPartyMember = Reselect(g_Party.members, g_Party.memberCount, selected);
    LocatePartyMembers();
    if (!g_bFriendListMode)
        FitPartyScrollToNewList();
    return true;
}

bool OnPartyPositions(ByteReader& body)
{
    // A record is 12 bytes: 4 of presence, 2 of zone, 2 skipped, and 2 each for x and y. Records
    // go by row and carry no names, so they rely on the member order of the last party list.
    ByteReader records = body.Records(MAX_PARTY_MEMBERS, 12);
    if (!body.Ok())
        return false;

    for (PartyMember& member : g_Party.members)
    {
        ReadPresence(records, member);
        member.zone = records.U16();
        records.Skip(2);
        member.x = records.U16();
        member.y = records.U16();
    }
    // Comes before the friend list check, so the minimap follows the party whichever list is
    // shown.
    LocatePartyMembers();
    // A shown friend list is the player's view, which the party's news leaves as it is.
    if (g_bFriendListMode)
        return true;
    if (!g_Party.inParty)
        ClosePanel(CnltPartyInfo);
    FitPartyScroll();
    return true;
}

bool OnPartyPanelOpen(ByteReader&)
{
    if (g_bFriendListMode)
        ShowPartyTab();
    OpenPanel(CnltPartyInfo);
    return true;
}

bool OnFriendList(ByteReader& body)
{
    const u16 count = body.U16();
    const bool moreFollows = body.U16() != 0;
    ByteReader records = body.Records(count, 28);
    if (!body.Ok())
        return false;

    // The parked name is taken and cleared at once, and parked again below only if this page lacks
    // the friend and more follows. A friend selected between pages takes precedence over it.
    const MemberName pending = std::exchange(g_PendingFriend, {});
    const MemberName selected = g_iSelectedFriend != -1 ? SelectedName(g_aFriend, g_iSelectedFriend) : pending;
    // A page that is empty or has row 0 begins a new list; others add to the count. A page of 20
    // with row 0 and then one of 5 give 25, held to MAX_FRIENDS.
    bool startsAnew = count == 0;
    while (records.Remaining())
    {
        const u8 row = records.U8();
        const FriendEntry entry = ReadFriend(records);
        if (InTable(g_aFriend, row))
            g_aFriend[row] = entry;
        startsAnew |= row == 0;
    }
    g_nFriends = std::min((startsAnew ? 0 : g_nFriends) + count, MAX_FRIENDS);
    // Rows left over from a longer earlier list lie past g_nFriends and are not searched.
    g_iSelectedFriend = Reselect(g_aFriend, g_nFriends, selected);
    if (g_iSelectedFriend == -1 && moreFollows)
        g_PendingFriend = selected;
    if (!moreFollows && g_bFriendListMode)
        FitFriendScroll();
    return true;
}

bool OnGuildInfo(ByteReader& body)
{
    const int count = std::min<int>(body.U16(), MAX_GUILD_MEMBERS);
    const bool isLeader = body.U16() != 0;
    GuildInfo guild{.name = body.Text(GROUP_NAME_BYTES), .isLeader = isLeader, .memberCount = count};
    // As with the party, every record is read whatever the count; a count of 0 then empties the
    // guild.
    for (GuildMember& member : guild.members)
        member = ReadGuildMember(body);
    if (!body.Ok())
        return false;

    const MemberName selected = SelectedName(g_Guild.members, g_iSelectedGuildMember);
    g_Guild = count > 0 ? guild : GuildInfo{};
    g_iSelectedGuildMember = Reselect(g_Guild.members, g_Guild.memberCount, selected);
    FitGuildScroll();
    return true;
}

// Each kind of invitation has its own inviter and panel, so a new one leaves the name in another
// that is still waiting intact.
bool OnPartyInvite(ByteReader& body)
{
    return ReadInvitation(body, g_szPartyInviter, CnltInviteParty);
}

bool OnPtBattleInvite(ByteReader& body)
{
    return ReadInvitation(body, g_szPtBattleInviter, CnltInvitePtBattle);
}

bool OnTradeInvite(ByteReader& body)
{
    return ReadInvitation(body, g_szTradeInviter, CnltInviteTrade);
}

bool OnGuildInvite(ByteReader& body)
{
    return ReadInvitation(body, g_szGuildInviter, CnltInviteGuild);
}

bool OnPartyInviteEnd(ByteReader&)
{
    return EndInvitation(CnltInviteParty, TEXT_INVITATION_ENDED);
}

bool OnPtBattleInviteEnd(ByteReader&)
{
    return EndInvitation(CnltInvitePtBattle, TEXT_BATTLE_INVITATION_ENDED);
}

bool OnTradeInviteEnd(ByteReader&)
{
    return EndInvitation(CnltInviteTrade, TEXT_TRADE_INVITATION_ENDED);
}

// Shows the same text as a party invitation that ended; battle and trade invitations have their
// own.
bool OnGuildInviteEnd(ByteReader&)
{
    return EndInvitation(CnltInviteGuild, TEXT_INVITATION_ENDED);
}
