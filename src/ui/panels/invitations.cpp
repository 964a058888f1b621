// The four invitations that another player can send: each is accepted or declined.
#include "ui/panels/invitations.h"

#include "common/format.h"
#include "common/guild.h"
#include "common/message_text.h"
#include "common/party.h"
#include "common/trade.h"
#include "net/requests.h"
#include "ui/layouts.h"
#include "ui/panels/panels.h"
#include "ui/ui_sprites.h"

namespace
{

constexpr int TEXT_PARTY_INVITATION = 172;
constexpr int TEXT_TRADE_INVITATION = 173;
constexpr int TEXT_BATTLE_INVITATION = 176;
constexpr int TEXT_GUILD_INVITATION = 779;

constexpr Point ACCEPT_BUTTON{149, 128};

// The accept button stands at its own place, while declining uses the usual dialog button. Without
// a second line an empty text is drawn there.
void DrawInvitation(PanelId panel, bool dimmed, std::string_view text, std::string_view secondLine = {})
{
    const PanelPainter paint(panel, dimmed);
    paint.Frame(g_pDialogBackSprite);
    paint.Sprite(g_pOkButtonSprite, ACCEPT_BUTTON);
    paint.Sprite(g_pCancelButtonSprite, DIALOG_BUTTON);
    paint.Text({23, 20}, text);
    paint.Text({23, 34}, secondLine);
}

// Ties a panel to the request that answers it, with true for accepting and false for declining.
struct Invitation
{
    PanelId panel;
    void (*answer)(bool accept);
};

// DeclineOpenInvitations walks this table, so an invitation without a row here would go unanswered
// when the player leaves. Each pair must match the one that its click handler passes to
// ClickInvitation.
constexpr Invitation INVITATIONS[] = {{CnltInviteParty, SendPartyInviteAnswer},
                                      {CnltInviteGuild, SendGuildInviteAnswer},
                                      {CnltInviteTrade, SendTradeInviteAnswer},
                                      {CnltInvitePtBattle, SendPtBattleInviteAnswer}};

void ClickInvitation(PanelId panel, void (*answer)(bool accept))
{
    const PanelClick click(panel);
    // False may mean the decline button or a press elsewhere, so the next test tells them apart: a
    // press outside both buttons leaves the invitation open and unanswered.
    const bool accept = click.In(ButtonRect(ACCEPT_BUTTON));
    if (accept || click.In(ButtonRect(DIALOG_BUTTON)))
    {
        // Closing goes with answering, so that one invitation gets one answer and
        // DeclineOpenInvitations does not find it open afterwards.
        ClosePanel(panel);
        answer(accept);
    }
}

} // namespace

void DrawInvitePartyPanel(bool dimmed)
{
    // The formatted text is a temporary that lives until the call returns, so DrawInvitation may
    // use the view but must not keep it.
    DrawInvitation(CnltInviteParty, dimmed, Format(MessageText(TEXT_PARTY_INVITATION), g_szPartyInviter));
}

void OnClickInvitePartyPanel()
{
    ClickInvitation(CnltInviteParty, SendPartyInviteAnswer);
}

void DrawInviteGuildPanel(bool dimmed)
{
    DrawInvitation(CnltInviteGuild, dimmed, Format(MessageText(TEXT_GUILD_INVITATION), g_szGuildInviter));
}

void OnClickInviteGuildPanel()
{
    ClickInvitation(CnltInviteGuild, SendGuildInviteAnswer);
}

void DrawInviteTradePanel(bool dimmed)
{
    DrawInvitation(CnltInviteTrade, dimmed, Format(MessageText(TEXT_TRADE_INVITATION), g_szTradeInviter));
}

void OnClickInviteTradePanel()
{
    ClickInvitation(CnltInviteTrade, SendTradeInviteAnswer);
}

void DrawInvitePtBattlePanel(bool dimmed)
{
    // Here the inviter's name is the first line and the message the second; the other invitations
    // put the name into the message.
    DrawInvitation(CnltInvitePtBattle, dimmed, g_szPtBattleInviter, MessageText(TEXT_BATTLE_INVITATION));
}

void OnClickInvitePtBattlePanel()
{
    ClickInvitation(CnltInvitePtBattle, SendPtBattleInviteAnswer);
}

void DeclineOpenInvitations()
{
    for (const auto& [panel, answer] : INVITATIONS)
    {
        // A closed panel has no invitation waiting, so no answer is sent for it.
        if (IsPanelOpen(panel))
        {
            ClosePanel(panel);
            answer(false);
        }
    }
}
