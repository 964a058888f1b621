/*
 * Draws the actor found in g_wInspectSlot with its gauge, texts and portrait, and turns presses on
 * four buttons into invitations. The actor is looked up again on each draw and click, so a slot
 * that gives none leaves just the frame and makes the buttons inert. BUTTONS joins each rectangle
 * to the function that invites a player and to the message shown for a monster. The party and
 * guild functions first check that the player may invite, and otherwise write the reason into the
 * chat.
 */
#include "ui/panels/player_info.h"

#include "common/format.h"
#include "common/guild.h"
#include "common/message_text.h"
#include "common/own_values.h"
#include "common/party.h"
#include "net/requests.h"
#include "ui/chat.h"
#include "ui/layouts.h"
#include "ui/panels/panels.h"
#include "ui/ui_sprites.h"
#include "world/actors/actor.h"
#include "world/actors/portrait.h"

namespace
{

constexpr int TEXT_NO_PARTY = 26;
constexpr int TEXT_NOT_PARTY_LEADER = 27;
constexpr int TEXT_FIRST_RACE = 656;
constexpr int TEXT_NO_GUILD = 777;
constexpr int TEXT_NOT_GUILD_LEADER = 778;

void Refuse(int messageText)
{
    AddChatLine(MessageText(messageText), CHAT_COLOR_NORMAL);
}

// The first party entry is taken as the leader and compared by name. Without an own actor the
// invitation is refused as for one who does not lead.
void InviteSelectedToParty(const Actor& player)
{
    const Actor* own = OwnActor();
    if (!g_Party.inParty)
        Refuse(TEXT_NO_PARTY);
    else if (!own || own->m_szName != g_Party.members.front().name.View())
        Refuse(TEXT_NOT_PARTY_LEADER);
    else
        SendPartyInvite(player.m_iId);
}

// Only one who is in a party may invite to the guild.
void InviteSelectedToGuild(const Actor& player)
{
    if (!g_Party.inParty)
        Refuse(TEXT_NO_GUILD);
    else if (!g_Guild.isLeader)
        Refuse(TEXT_NOT_GUILD_LEADER);
    else
        SendGuildInvite(player.m_iId);
}

void InviteSelectedToTrade(const Actor& player)
{
    SendTradeInvite(player.m_iId);
}

struct InviteButton
{
    Rect rect;
    void (*invite)(const Actor& player);
    int textForMonster;
};

constexpr InviteButton BUTTONS[] = {
    {{117, 133, 157, 153}, [](const Actor&) { SendFriendInviteChat(); }, 713},
    {{159, 133, 199, 153}, InviteSelectedToParty, 178},
    {{201, 132, 241, 153}, InviteSelectedToGuild, 776},
    {{201, 107, 241, 127}, InviteSelectedToTrade, 179},
};

void DrawPortrait(const Actor& actor, const PanelState& panel)
{
    const Point origin = panel.Origin() + Point{65, 105};
    // The brightness is repeated in the three colour bytes under a full alpha: 128, or 0x80, gives
    // 0xFF808080. A value above 255 would carry into the next byte.
    const u32 grey = 0xFF000000 | panel.m_iBrightness * 0x010101;
    if (actor.m_iKind == ACTOR_KIND_PLAYER)
        DrawPlayerPortrait({actor.m_iBody, actor.m_iHead, actor.m_iHeadVariant, actor.m_iHelmet}, origin, grey);
    else if (actor.m_iKind == ACTOR_KIND_MONSTER)
        DrawMonsterPortrait(actor.m_iModel, origin, grey);
}

} // namespace

void DrawPlayerInfoPanel(bool dimmed)
{
    const PanelPainter paint(CnltPlayerInfo, dimmed);
    paint.Frame(g_pPlayerInfoBackSprite);
    const Actor* actor = ActorAt(g_wInspectSlot);
    if (!actor)
        return;

    paint.Gauge(g_pHpGaugeSprite, {148, 24}, GaugePercent(actor->m_iHp, actor->m_iHpMax));
    paint.Text({153, 41}, actor->m_szGuildName);
    paint.Text({153, 59}, actor->m_szGroupName);
    paint.Text({153, 77}, actor->m_iKind == ACTOR_KIND_PLAYER ? ClassName(actor->m_iJob) : "-");
    // The race names follow one another in the message table, so race 2 reads text 658.
    paint.Text({153, 95}, actor->m_iKind == ACTOR_KIND_NPC ? "NPC" : MessageText(TEXT_FIRST_RACE + actor->m_iRace));
    paint.Text({153, 113}, Format("%3d", actor->m_iLevel));
    paint.Text({22, 139}, actor->m_szName);
    DrawPortrait(*actor, paint.State());
}

void OnClickPlayerInfoPanel()
{
    const PanelClick click(CnltPlayerInfo);
    const Actor* actor = ActorAt(g_wInspectSlot);
    if (click.CloseButton(CLOSE_BUTTON) || !actor || click.SecondPress())
        return;

    // The rectangles do not overlap, so one press acts on one button at most. An NPC matches
    // neither branch and gets no answer.
    for (const InviteButton& button : BUTTONS)
    {
        if (click.In(button.rect) && actor->m_iKind == ACTOR_KIND_PLAYER)
            button.invite(*actor);
        else if (click.In(button.rect) && actor->m_iKind == ACTOR_KIND_MONSTER)
            AddSystemMessage(button.textForMonster);
    }
}
