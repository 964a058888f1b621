// One handler for each message of a batch. It reads the body, checks once that it was all there, and only then changes
// state; false refuses the batch. A message about an actor that is not in view is accepted and does nothing.
#pragma once

#include "common/byte_reader.h"

// link.cpp
bool OnKeepAliveProbe(ByteReader& body);
bool OnPing(ByteReader& body);
// Serves both GS_PROBE_PONG and GS_BATCH_PONG, so a change to what it reads affects both.
bool OnPong(ByteReader& body);
bool OnLogoutLock(ByteReader& body);
// Stands in for types that have no handler of their own, so that the dispatcher does not end the
// batch at them.
bool OnIgnored(ByteReader& body);

// world_entry.cpp
bool OnEnterWorld(ByteReader& body);
bool OnReenterWorld(ByteReader& body);
bool OnChangeMap(ByteReader& body);

// actor_presence.cpp
bool OnPlayerAppear(ByteReader& body);
bool OnNpcAppear(ByteReader& body);
bool OnMonsterAppear(ByteReader& body);
bool OnActorsLeave(ByteReader& body);
// Movement, positions and warps are refused outside the world, while the messages that make actors
// appear or leave are taken on any screen.
bool OnActorsMove(ByteReader& body);
bool OnActorsPosition(ByteReader& body);
bool OnActorWarp(ByteReader& body);

// actor_state.cpp
bool OnChat(ByteReader& body);
// The plural handlers of this group read a u32 count and then records of a fixed size; the
// singular ones carry a single actor.
bool OnActorsAction(ByteReader& body);
bool OnActorEmotion(ByteReader& body);
bool OnActorAppearance(ByteReader& body);
bool OnActorDeath(ByteReader& body);
bool OnActorLevel(ByteReader& body);
// Besides the status, this opens and ends an actor's shop, and may close the shop panels with it.
bool OnActorsStatus(ByteReader& body);
bool OnActorsHp(ByteReader& body);
bool OnActorTitle(ByteReader& body);
bool OnActorGuild(ByteReader& body);
bool OnActorSecondGroup(ByteReader& body);
bool OnActorClass(ByteReader& body);

// combat.cpp
bool OnActorEffect(ByteReader& body);
// The one handler of this group that runs on any screen; it names a place and no actor.
bool OnGroundEffect(ByteReader& body);
bool OnHit(ByteReader& body);
bool OnAttack(ByteReader& body);
bool OnRangedAttack(ByteReader& body);
// Reads nothing, as does OnSound3: the message is its type alone.
bool OnActionTargetClear(ByteReader& body);
bool OnCastBegin(ByteReader& body);
bool OnSkillResult(ByteReader& body);
bool OnCastCancel(ByteReader& body);
bool OnSound3(ByteReader& body);

// own_character.cpp
bool OnOwnStats(ByteReader& body);
bool OnOwnFreePoints(ByteReader& body);
bool OnOwnStatValues(ByteReader& body);
bool OnSkillList(ByteReader& body);
// Registered for GS_OWN_VALUE_247.
bool OnSkillCapacity(ByteReader& body);
bool OnOwnExp(ByteReader& body);
bool OnOwnExpNext(ByteReader& body);
bool OnOwnMoney(ByteReader& body);
// Registered for GS_OWN_VALUE_252.
bool OnOwnServerValue(ByteReader& body);
bool OnOwnMp(ByteReader& body);
// Taken on any screen, whereas OnOwnMp needs the world.
bool OnOwnSt(ByteReader& body);

// item_lists.cpp
bool OnEquipment(ByteReader& body);
bool OnInventory(ByteReader& body);
// Registered for GS_VALUE_267.
bool OnAmmunitionCount(ByteReader& body);
bool OnBankOpen(ByteReader& body);
bool OnBankClose(ByteReader& body);
bool OnBankContents(ByteReader& body);
bool OnCompositeOpen(ByteReader& body);
bool OnCompositeReport(ByteReader& body);
bool OnItemDesc(ByteReader& body);
bool OnGroundItemAppear(ByteReader& body);
bool OnGroundItemsLeave(ByteReader& body);

// commerce.cpp
bool OnEventMessage(ByteReader& body);
bool OnEventSelect(ByteReader& body);
bool OnAskGuildName(ByteReader& body);
bool OnStoreOpen(ByteReader& body);
// This and the next two read the same body and differ in the panel they fill; opening one closes
// the others.
bool OnBuyList(ByteReader& body);
bool OnSellList(ByteReader& body);
bool OnPersonalShopList(ByteReader& body);
bool OnCloseTradeShop(ByteReader& body);
bool OnTradeStart(ByteReader& body);
bool OnTradeEnd(ByteReader& body);
// An offer above MAX_MONEY is accepted without being applied, so the rest of the batch still runs.
bool OnTradePartnerOffer(ByteReader& body);

// social.cpp
bool OnPartyInfo(ByteReader& body);
bool OnPartyPositions(ByteReader& body);
bool OnPartyPanelOpen(ByteReader& body);
bool OnFriendList(ByteReader& body);
bool OnGuildInfo(ByteReader& body);
// Invitations and their ends need the world screen; the party, friend and guild lists above are
// taken on any screen.
bool OnPartyInvite(ByteReader& body);
bool OnPtBattleInvite(ByteReader& body);
bool OnTradeInvite(ByteReader& body);
bool OnGuildInvite(ByteReader& body);
bool OnPartyInviteEnd(ByteReader& body);
bool OnPtBattleInviteEnd(ByteReader& body);
bool OnTradeInviteEnd(ByteReader& body);
bool OnGuildInviteEnd(ByteReader& body);
