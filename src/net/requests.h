// Everything that the player asks of the game server. A request is queued for the next flush. Outside the world,
// without an own id, or when its own conditions fail, a builder sends nothing and changes nothing.
#pragma once

#include "platform/types.h"

#include <string_view>

// The ground item or actor that the last pick-up or attack aimed at: its slot (-1: none) and its pick kind.
inline int g_iActionTargetSlot = -1;
inline int g_iActionTargetKind = 0;

inline void ClearActionTarget()
{
    g_iActionTargetSlot = -1;
    g_iActionTargetKind = 0;
}

// These act on what lies under the cursor.
void SendMoveTo();
void SendFaceDirection();
void SendPickUpItem();
void SendAttackPlayer();
void SendAttackMonster();

// False when nothing was sent.
bool SendChat(std::string_view text);

void SendSetTitle();
void SendEmotion(int emotion);
void SendRaiseStat(int stat);
void SendRaiseSkill(int skillRow);
void SendRespawnRequest();
void SendInsertKeyRequest();

// Both end the targeting mode.
void SendUseSkill(int targetKind, int targetId, int skillId, int level, int x = 0, int y = 0);
void SendUseItemOnTarget(int inventoryIndex, int targetId);

void SendUseItem(int inventoryIndex);
void SendItemDescRequest(int panel, int slot);
void SendItemMove(int fromPanel, int fromSlot, int toPanel, int toSlot, int amount);
void SendBankListRequest();
void SendBankRequest131();
void SendCompositeRequest123();
void SendCompositeRequest124();

// These go to the NPC of g_iTalkNpcId.
void SendTalkToNpc();
void SendNpcMenuChoice(int choice);
void SendShopBuy();
void SendShopSell();

void SendPersonalShopOpen();
void SendPersonalShopClose();
void SendPersonalShopView(int playerId);
void SendPersonalShopBasket();
void SendPersonalShopItemDescRequest(int row);

void SendTradeInvite(int playerId);
void SendTradeInviteAnswer(bool accept);
void SendTradeOffer();
void SendTradeConfirm();
void SendTradeCancel();

void SendPartyInvite(int playerId);
void SendPartyInviteAnswer(bool accept);
void SendPtBattleInviteAnswer(bool accept);
void SendPartyOption1();
void SendPartyOption2();
void SendPartyMemberCommand(int member);

void SendFriendInviteChat();
void SendFriendCommand137();
void SendRemoveFriend();

// Only the server knows what the numbered ones do; 140, 144 and 145 are the leader's.
void SendGuildInvite(int playerId);
void SendGuildInviteAnswer(bool accept);
void SendGuildRequest140(int member);
void SendGuildRequest141();
void SendGuildRequest142();
void SendGuildRequest143();
void SendGuildRequest144(int member);
void SendGuildRequest145();
