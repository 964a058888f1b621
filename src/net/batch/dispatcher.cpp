/*
 * Walks a batch from front to back, looks up each type in a sorted table and passes the shared
 * reader to the handler found there. The reader is the only link between messages: a handler
 * leaves it at the end of its body, and the next four bytes are taken as the next type. The table
 * also says which messages need the world screen, and that is tested before the handler runs. To
 * add a message, put its row in order of type and write a handler that reads its whole body.
 */
#include "net/batch/dispatcher.h"

#include "common/client_state.h"
#include "net/batch/handlers.h"
#include "net/batch/message_types.h"

#include <algorithm>

namespace
{

// The screen a message needs before its handler may run.
enum ScreenRule
{
    ANY_SCREEN, // or the handler has a rule of its own
    IN_WORLD,
};

// One row of the table: the type, the screen it needs, and the handler that reads the body and
// applies it.
struct MessageRule
{
    BatchMessage type;
    ScreenRule screen;
    bool (*handle)(ByteReader& body);
};

// Ordered by type for the binary search in FindRule. Types given to OnIgnored are listed on
// purpose: without a row they would count as unknown and end the batch. OnPong stands in two rows,
// one for each kind of pong.
constexpr MessageRule MESSAGE_RULES[] = {
    {GS_KEEPALIVE_PROBE, ANY_SCREEN, OnKeepAliveProbe},
    {GS_PROBE_PONG, ANY_SCREEN, OnPong},
    {GS_NESTED_BATCH, ANY_SCREEN, OnIgnored},
    {GS_BATCH_PING, ANY_SCREEN, OnPing},
    {GS_BATCH_PONG, ANY_SCREEN, OnPong},
    {GS_LOGOUT_LOCK, ANY_SCREEN, OnLogoutLock},
    {GS_ENTER_WORLD, ANY_SCREEN, OnEnterWorld},
    {GS_REENTER_WORLD, ANY_SCREEN, OnReenterWorld},
    {GS_PLAYER_APPEAR, ANY_SCREEN, OnPlayerAppear},
    {GS_NPC_APPEAR, ANY_SCREEN, OnNpcAppear},
    {GS_MONSTER_APPEAR, ANY_SCREEN, OnMonsterAppear},
    {GS_ACTORS_LEAVE, ANY_SCREEN, OnActorsLeave},
    {GS_CHAT, ANY_SCREEN, OnChat},
    {GS_ACTORS_MOVE, IN_WORLD, OnActorsMove},
    {GS_ACTORS_POSITION, IN_WORLD, OnActorsPosition},
    {GS_ACTOR_WARP, IN_WORLD, OnActorWarp},
    {GS_CHANGE_MAP, ANY_SCREEN, OnChangeMap},
    {GS_ACTOR_EFFECT, IN_WORLD, OnActorEffect},
    {GS_GROUND_EFFECT, ANY_SCREEN, OnGroundEffect},
    {GS_HIT, IN_WORLD, OnHit},
    {GS_ATTACK, IN_WORLD, OnAttack},
    {GS_ACTORS_ACTION, IN_WORLD, OnActorsAction},
    {GS_ACTION_TARGET_CLEAR, IN_WORLD, OnActionTargetClear},
    {GS_CAST_BEGIN, IN_WORLD, OnCastBegin},
    {GS_SKILL_RESULT, IN_WORLD, OnSkillResult},
    {GS_CAST_CANCEL, IN_WORLD, OnCastCancel},
    {GS_ACTOR_EMOTION, IN_WORLD, OnActorEmotion},
    {GS_SOUND_3, IN_WORLD, OnSound3},
    {GS_ACTOR_APPEARANCE, IN_WORLD, OnActorAppearance},
    {GS_ACTOR_DEATH, IN_WORLD, OnActorDeath},
    {GS_OWN_STATS, IN_WORLD, OnOwnStats},
    {GS_OWN_FREE_POINTS, IN_WORLD, OnOwnFreePoints},
    {GS_OWN_STAT_VALUES, ANY_SCREEN, OnOwnStatValues},
    {GS_SKILL_LIST, ANY_SCREEN, OnSkillList},
    {GS_OWN_VALUE_247, IN_WORLD, OnSkillCapacity},
    {GS_ACTOR_LEVEL, IN_WORLD, OnActorLevel},
    {GS_OWN_EXP, IN_WORLD, OnOwnExp},
    {GS_OWN_EXP_NEXT, IN_WORLD, OnOwnExpNext},
    {GS_OWN_MONEY, IN_WORLD, OnOwnMoney},
    {GS_OWN_VALUE_252, IN_WORLD, OnOwnServerValue},
    {GS_ACTORS_STATUS, ANY_SCREEN, OnActorsStatus},
    {GS_ACTORS_HP, IN_WORLD, OnActorsHp},
    {GS_OWN_MP, IN_WORLD, OnOwnMp},
    {GS_OWN_ST, ANY_SCREEN, OnOwnSt},
    {GS_ACTOR_TITLE, IN_WORLD, OnActorTitle},
    {GS_ACTOR_GUILD, IN_WORLD, OnActorGuild},
    {GS_ACTOR_SECOND_GROUP, ANY_SCREEN, OnActorSecondGroup},
    {GS_EQUIPMENT, ANY_SCREEN, OnEquipment},
    {GS_INVENTORY, ANY_SCREEN, OnInventory},
    {GS_VALUE_267, IN_WORLD, OnAmmunitionCount},
    {GS_BANK_OPEN, IN_WORLD, OnBankOpen},
    {GS_BANK_CLOSE, IN_WORLD, OnBankClose},
    {GS_BANK_CONTENTS, ANY_SCREEN, OnBankContents},
    {GS_COMPOSITE_OPEN, IN_WORLD, OnCompositeOpen},
    {GS_COMPOSITE_REPORT, IN_WORLD, OnCompositeReport},
    {GS_GROUND_ITEM_APPEAR, ANY_SCREEN, OnGroundItemAppear},
    {GS_GROUND_ITEMS_LEAVE, ANY_SCREEN, OnGroundItemsLeave},
    {GS_ITEM_DESC, IN_WORLD, OnItemDesc},
    {GS_RANGED_ATTACK, IN_WORLD, OnRangedAttack},
    {GS_STORE_OPEN, IN_WORLD, OnStoreOpen},
    {GS_BUY_LIST, IN_WORLD, OnBuyList},
    {GS_SELL_LIST, IN_WORLD, OnSellList},
    {GS_PERSONAL_SHOP_LIST, IN_WORLD, OnPersonalShopList},
    {GS_UNUSED_300, ANY_SCREEN, OnIgnored},
    {GS_UNUSED_301, ANY_SCREEN, OnIgnored},
    {GS_EVENT_MESSAGE, IN_WORLD, OnEventMessage},
    {GS_EVENT_SELECT, IN_WORLD, OnEventSelect},
    {GS_ASK_GUILD_NAME, IN_WORLD, OnAskGuildName},
    {GS_PARTY_INFO, ANY_SCREEN, OnPartyInfo},
    {GS_PARTY_INVITE, IN_WORLD, OnPartyInvite},
    {GS_PARTY_INVITE_END, IN_WORLD, OnPartyInviteEnd},
    {GS_PARTY_PANEL_OPEN, ANY_SCREEN, OnPartyPanelOpen},
    {GS_PARTY_POSITIONS, ANY_SCREEN, OnPartyPositions},
    {GS_PT_BATTLE_INVITE, IN_WORLD, OnPtBattleInvite},
    {GS_PT_BATTLE_INVITE_END, IN_WORLD, OnPtBattleInviteEnd},
    {GS_ACTOR_CLASS, ANY_SCREEN, OnActorClass},
    {GS_CLOSE_TRADE_SHOP, ANY_SCREEN, OnCloseTradeShop},
    {GS_TRADE_INVITE, IN_WORLD, OnTradeInvite},
    {GS_TRADE_INVITE_END, IN_WORLD, OnTradeInviteEnd},
    {GS_TRADE_START, IN_WORLD, OnTradeStart},
    {GS_TRADE_END, IN_WORLD, OnTradeEnd},
    {GS_TRADE_PARTNER_OFFER, IN_WORLD, OnTradePartnerOffer},
    {GS_FRIEND_LIST, ANY_SCREEN, OnFriendList},
    {GS_GUILD_INFO, ANY_SCREEN, OnGuildInfo},
    {GS_GUILD_INVITE, IN_WORLD, OnGuildInvite},
    {GS_GUILD_INVITE_END, IN_WORLD, OnGuildInviteEnd},
};

// A row in the wrong place stops the build instead of making some types impossible to find. Equal
// neighbours pass this test, so list each type once.
static_assert(std::ranges::is_sorted(MESSAGE_RULES, {}, &MessageRule::type));

const MessageRule* FindRule(BatchMessage type)
{
    // Finds the first row whose type is not less than the one sought. For a type that is missing
    // this is the next larger row, hence the comparison below; for one beyond the last row it is
    // the end, which must be ruled out before it is read.
    const MessageRule* rule = std::ranges::lower_bound(MESSAGE_RULES, type, {}, &MessageRule::type);
    return rule != std::end(MESSAGE_RULES) && rule->type == type ? rule : nullptr;
}

} // namespace

bool DispatchGameServerMessages(GameBatch batch)
{
    // There is no step in the loop header: the type read and the handler move the reader on.
    for (ByteReader reader(batch); reader.Remaining();)
    {
        const MessageRule* rule = FindRule(BatchMessage{reader.U32()});
        // Fewer than four bytes were left for the type. This is tested before the rule is used, as
        // the value read then means nothing.
        if (!reader.Ok())
            return false;
        if (!rule)
            break; // messages carry no length, so nothing after an unknown one can be found
        // The screen is looked at anew for each message, so a handler that changes it decides what
        // the later messages of the same batch may do.
        if (rule->screen == IN_WORLD && g_iClientScreen != SCREEN_IN_WORLD)
            return false;
        // What a handler leaves unread would be taken for the next type, so it has to consume the
        // whole body even when it has nothing to apply.
        if (!rule->handle(reader))
            return false;
    }
    return true;
}
