/*
 * Turns what the player does into requests to the game server. A function checks its own
 * conditions, composes type and body in the shared g_pOutMessage and passes the writer to
 * QueueRequest, which checks the state of the client and copies the bytes to the send queue. Local
 * state that goes with a request, such as the trade state, the targeting or the friend list,
 * changes only after QueueRequest has returned true, so a refused request leaves the client as it
 * was.
 */
#include "net/requests.h"

#include "app/audio/sounds.h"
#include "app/input/text_input.h"
#include "common/byte_writer.h"
#include "common/client_state.h"
#include "common/format.h"
#include "common/friends.h"
#include "common/guild.h"
#include "common/npc_event.h"
#include "common/shop.h"
#include "common/skills.h"
#include "common/trade.h"
#include "net/connection.h"
#include "net/request_types.h"
#include "render/camera.h"
#include "ui/item_description.h"
#include "ui/panels/player_info.h"
#include "ui/targeting.h"
#include "world/actors/actor.h"
#include "world/zone/zone.h"

namespace
{

// One request is composed at a time; the longest is a chat line.
std::array<u8, 1024> g_pOutMessage;

// Starts at the front of g_pOutMessage every time. A request must therefore be queued before the
// next one is begun, or its bytes are overwritten.
ByteWriter RequestHeader(RequestType type)
{
    return ByteWriter(g_pOutMessage).U32(GC_REQUEST).U32(type);
}

// Most bodies begin with the own id.
ByteWriter OwnRequest(RequestType type)
{
    // The id takes 16 bits here. Requests that want it as 32 bits start from RequestHeader and
    // write it themselves.
    return RequestHeader(type).U16(g_wOwnId);
}

// Queues the request for the next flush; false, with nothing queued, when the player is in no state to ask anything.
bool QueueRequest(const ByteWriter& request)
{
    // A logout still withdraws from open dealings.
    const bool inWorld = g_iClientScreen == SCREEN_IN_WORLD || g_iClientScreen == SCREEN_LOGOUT;
    // Outside the world there may be no own id yet, and a writer that is not Ok does not hold a
    // whole request.
    if (!inWorld || g_wOwnId == NO_ID || !request.Ok())
        return false;
    QueueMessage(request.Written());
    return true;
}

void SendWithSound(const ByteWriter& request, int sound = SOUND_CLICK)
{
    // The sound tells the player that the request was accepted, so a refused one stays silent.
    if (QueueRequest(request))
        PlaySoundEffect(sound);
}

// The choice is an id or a row; -1 and NO_ID both stand for none.
void SendChoice(RequestType type, int choice)
{
    // The cast makes -1 into 65535, which is how one comparison covers both values for none.
    if (static_cast<u16>(choice) != NO_ID)
        QueueRequest(OwnRequest(type).U16(choice));
}

void SendActionOnPicked(RequestType type, PickKind kind)
{
    // The pick must be of the wanted kind and have both a valid index and a valid id; the id goes
    // to the server, the index is kept as the local target.
    if (g_iPickKind != kind || g_iPickIndex >= NO_PICK || g_iPickId >= NO_PICK)
        return;
    if (QueueRequest(OwnRequest(type).U16(g_iPickId)))
    {
        g_iActionTargetSlot = g_iPickIndex;
        g_iActionTargetKind = kind;
    }
}

void SendAimed(const ByteWriter& request)
{
    // If the request is refused, targeting goes on and the player can aim again.
    if (QueueRequest(request))
    {
        EndTargeting();
        g_wTargetingSkillId = 0;
        ClearActionTarget();
    }
}

// Two runs of tools have a sound each.
int UseSoundOf(int inventoryIndex)
{
    const InventorySlot* item = EntryAt(g_aInventory, inventoryIndex);
    // An index outside the inventory gives id 0 and so the click.
    const int id = item ? item->itemId : 0;
    // The sounds of each run have to be consecutive: item 160 plays SOUND_TOOL_9 + 2, item 163
    // plays SOUND_TOOL_1.
    if (id >= 158 && id <= 162)
        return SOUND_TOOL_9 + id - 158;
    if (id >= 163 && id <= 170)
        return SOUND_TOOL_1 + id - 163;
    return SOUND_CLICK;
}

bool SendComposite(RequestType type)
{
    ByteWriter request = OwnRequest(type).U16(g_wCompositeItemSlot);
    for (const bool chosen : g_abCompositeSelect)
        request.U8(chosen);
    // The request is composed before the slot is checked; without a slot it is simply never
    // queued.
    return g_wCompositeItemSlot != NO_ID && QueueRequest(request);
}

// Unless the basket is empty, the server gets the whole list back with its quantities.
void SendBasket(RequestType type, int dealerId)
{
    // The row count covers rows with quantity 0 too, since the loop writes them all. A sale
    // carries m_iPrice in the field where a purchase carries m_wItemId.
    ByteWriter request = RequestHeader(type).U16(dealerId).U16(g_nShopRows);
    for (const ShopRow& row : ShopRows())
        request.U16(type == REQ_SHOP_SELL ? row.m_iPrice : row.m_wItemId).U16(row.m_wQuantity);
    // One row with a quantity other than 0 is enough to send the list.
    if (std::ranges::any_of(ShopRows(), &ShopRow::m_wQuantity))
        SendWithSound(request);
}

bool IsOwnShopRowForSale(int row)
{
    // The slot must lie in the inventory and the price must be set; a price of 0 keeps the row out
    // of the shop.
    return InTable(g_aInventory, g_aiOwnShopSlot[row]) && g_aiOwnShopPrice[row] != 0;
}

void SendAsGuildMember(RequestType type)
{
    if (g_Guild.memberCount != 0)
        QueueRequest(RequestHeader(type));
}

bool LeadsGuild()
{
    return g_Guild.isLeader && g_Guild.memberCount != 0;
}

// Once the money is offered its line takes no more; any other line that is being typed keeps the keyboard.
void LeaveMoneyLine()
{
    if (g_iActiveTextInput == TEXT_INPUT_TRADE_MONEY)
        SelectTextInput(TEXT_INPUT_CHAT);
}

} // namespace

void SendMoveTo()
{
    // The fraction is cut off, so a pick at 12.9 asks for cell 12.
    const int x = Truncate(g_fPickCellX);
    const int y = Truncate(g_fPickCellY);
    if (g_bGroundPicked && x <= g_nBlockColumns && y <= g_nBlockRows)
        QueueRequest(OwnRequest(REQ_MOVE).U16(x).U16(y).Zeros(2));
}

void SendFaceDirection()
{
    const Actor* own = OwnActor();
    if (!g_bGroundPicked || !own)
        return;
    const float heading = GetVectorAngle2D(g_fPickCellX - own->m_vPos.x, g_fPickCellY - own->m_vPos.y);
    // The angle travels as a whole number of thousandths: 1.5 is sent as 1500.
    QueueRequest(OwnRequest(REQ_FACE).U16(Truncate(heading * 1000)));
}

void SendPickUpItem()
{
    SendActionOnPicked(REQ_PICK_UP, PICK_GROUND_ITEM);
}

void SendAttackPlayer()
{
    SendActionOnPicked(REQ_ATTACK, PICK_PLAYER);
}

void SendAttackMonster()
{
    SendActionOnPicked(REQ_ATTACK, PICK_MONSTER);
}

bool SendChat(std::string_view text)
{
    // The length goes ahead of the text, which has no terminator of its own.
    return QueueRequest(OwnRequest(REQ_CHAT).U16(static_cast<u32>(text.size())).Text(text, text.size()));
}

void SendSetTitle()
{
    // The own id is 32 bits wide in this request, and the title always fills 16 bytes.
    if (QueueRequest(RequestHeader(REQ_SET_TITLE).U32(g_wOwnId).Text(GetTextInput(TEXT_INPUT_STATE_FIELD), 16)))
    {
        SelectUsualTextInput();
        PlaySoundEffect(SOUND_CLICK);
    }
}

void SendEmotion(int emotion)
{
    constexpr int LAST_EMOTION = 24;

    if (emotion >= 0 && emotion <= LAST_EMOTION)
        QueueRequest(OwnRequest(REQ_EMOTION).U16(emotion));
}

void SendRaiseStat(int stat)
{
    // Stats are counted from 1 here; 0 is refused.
    if (stat >= 1 && stat <= 4)
        SendWithSound(OwnRequest(REQ_RAISE_STAT).U16(stat), SOUND_RAISE);
}

void SendRaiseSkill(int skillRow)
{
    if (skillRow >= 0 && skillRow <= SKILL_ROWS)
        SendWithSound(OwnRequest(REQ_RAISE_SKILL).U16(skillRow), SOUND_RAISE);
}

void SendRespawnRequest()
{
    QueueRequest(RequestHeader(REQ_RESPAWN));
}

void SendInsertKeyRequest()
{
    QueueRequest(RequestHeader(REQ_INSERT_KEY));
}

void SendUseSkill(int targetKind, int targetId, int skillId, int level, int x, int y)
{
    // The body has the level before the skill id, the reverse of the parameters.
    SendAimed(OwnRequest(REQ_USE_SKILL).U16(targetKind).U8(level).U8(skillId).U16(targetId).U16(x).U16(y));
}

void SendUseItemOnTarget(int inventoryIndex, int targetId)
{
    // The target id takes 32 bits here, but 16 in SendUseSkill.
    if (inventoryIndex != NO_ID && targetId != NO_ID)
        SendAimed(OwnRequest(REQ_USE_ITEM_ON_TARGET).U16(inventoryIndex).U32(targetId));
}

void SendUseItem(int inventoryIndex)
{
    constexpr int INDEX_LIMIT = 50;

    if (inventoryIndex >= 0 && inventoryIndex < INDEX_LIMIT)
        SendWithSound(OwnRequest(REQ_USE_ITEM).U16(inventoryIndex), UseSoundOf(inventoryIndex));
}

void SendItemDescRequest(int panel, int slot)
{
    // The old description is cleared only once a new one has been asked for.
    if (QueueRequest(OwnRequest(REQ_ITEM_DESC).U16(panel).U32(slot)))
        ClearItemDescription();
}

void SendItemMove(int fromPanel, int fromSlot, int toPanel, int toSlot, int amount)
{
    // The amount box, and with it the keyboard, is its own to close: a move that asked nothing may be made while the
    // box asks about another.
    QueueRequest(OwnRequest(REQ_MOVE_ITEM).U16(fromPanel).U16(fromSlot).U16(toPanel).U16(toSlot).U16(amount));
}

void SendBankListRequest()
{
    QueueRequest(RequestHeader(REQ_BANK_LIST));
}

void SendBankRequest131()
{
    QueueRequest(RequestHeader(REQ_BANK_131));
}

void SendCompositeRequest123()
{
    SendComposite(REQ_COMPOSITE_123);
}

void SendCompositeRequest124()
{
    // The panel stays open when nothing was sent. SendCompositeRequest123 leaves it open in either
    // case.
    if (SendComposite(REQ_COMPOSITE_124))
        ClosePanel(CnltComposite);
}

void SendTalkToNpc()
{
    // The NPC may have gone since the talk began; then nothing is asked.
    if (FindActor(g_iTalkNpcId))
        SendWithSound(OwnRequest(REQ_TALK_TO_NPC).U16(g_iTalkNpcId));
}

void SendNpcMenuChoice(int choice)
{
    if (FindActor(g_iTalkNpcId))
        SendWithSound(OwnRequest(REQ_NPC_MENU_CHOICE).U16(g_iTalkNpcId).U16(choice).Zeros(2));
}

void SendShopBuy()
{
    SendBasket(REQ_SHOP_BUY, g_iTalkNpcId);
}

void SendShopSell()
{
    constexpr int BUYING_NPC_ID_LIMIT = 6555;

    // NPC ids from 6555 up get no sale request.
    if (g_iTalkNpcId < BUYING_NPC_ID_LIMIT)
        SendBasket(REQ_SHOP_SELL, g_iTalkNpcId);
}

void SendPersonalShopOpen()
{
    constexpr int NO_GOODS = 255;

    ByteWriter request = RequestHeader(REQ_PERSONAL_SHOP_OPEN).U32(g_wOwnId);
    // First the slots of all rows, then the prices of all rows. Rows that are not for sale are
    // sent as 255 and 0 instead of being left out, so that the size is fixed and the nth price
    // belongs to the nth slot.
    for (int row = 0; row < OWN_SHOP_ROWS; ++row)
        request.U8(IsOwnShopRowForSale(row) ? g_aiOwnShopSlot[row] : NO_GOODS);
    for (int row = 0; row < OWN_SHOP_ROWS; ++row)
        request.U32(IsOwnShopRowForSale(row) ? g_aiOwnShopPrice[row] : 0);
    QueueRequest(request);
}

void SendPersonalShopClose()
{
    QueueRequest(RequestHeader(REQ_PERSONAL_SHOP_CLOSE));
}

void SendPersonalShopView(int playerId)
{
    QueueRequest(OwnRequest(REQ_PERSONAL_SHOP_VIEW).U16(playerId));
}

void SendPersonalShopBasket()
{
    // The seller's id stands where an NPC's id stands in a shop purchase.
    SendBasket(REQ_PERSONAL_SHOP_BUY, g_iShopSellerId);
}

void SendPersonalShopItemDescRequest(int row)
{
    if (QueueRequest(OwnRequest(REQ_PERSONAL_SHOP_ITEM_DESC).U16(g_iShopSellerId).U32(row)))
        ClearItemDescription();
}

void SendTradeInvite(int playerId)
{
    SendChoice(REQ_TRADE_INVITE, playerId);
}

void SendTradeInviteAnswer(bool accept)
{
    QueueRequest(OwnRequest(REQ_TRADE_INVITE_ANSWER).U16(accept));
}

void SendTradeOffer()
{
    // Text that does not begin with a number counts as 0, and so does a negative amount: "-5"
    // offers 0.
    const int money = std::max(ParseLeadingNumber(GetTextInput(TEXT_INPUT_TRADE_MONEY)).value_or(0), 0);
    ByteWriter request = RequestHeader(REQ_TRADE_OFFER).U32(money);
    // Every cell of the offer is sent, empty or not: first the slots, two zero bytes, then the
    // counts in the same order and one zero byte.
    for (const u16 slot : g_awTradeOfferSlot)
        request.U16(slot);
    request.Zeros(2);
    for (const InventorySlot& cell : g_aTradeOffer)
        request.U8(cell.count);
    if (QueueRequest(request.Zeros(1)))
    {
        // Keeps the amount that was sent, not the text, which may have been no number.
        g_iTradeMoney = money;
        g_iTradeState = TRADE_OFFERED;
        LeaveMoneyLine();
    }
}

void SendTradeConfirm()
{
    // Carries no amounts or slots; those went out with the offer.
    if (QueueRequest(RequestHeader(REQ_TRADE_CONFIRM)))
    {
        g_iTradeState = TRADE_CONFIRMED;
        LeaveMoneyLine();
    }
}

void SendTradeCancel()
{
    // Only the money line is left here; g_iTradeState is not touched.
    if (QueueRequest(RequestHeader(REQ_TRADE_CANCEL)))
        LeaveMoneyLine();
}

void SendPartyInvite(int playerId)
{
    SendChoice(REQ_PARTY_INVITE, playerId);
}

void SendPartyInviteAnswer(bool accept)
{
    // The answer is 1 for yes and 0 for no, in 16 bits, as in the other invite answers.
    QueueRequest(OwnRequest(REQ_PARTY_INVITE_ANSWER).U16(accept));
}

void SendPtBattleInviteAnswer(bool accept)
{
    QueueRequest(OwnRequest(REQ_PT_BATTLE_INVITE_ANSWER).U16(accept));
}

void SendPartyOption1()
{
    QueueRequest(RequestHeader(REQ_PARTY_OPTION_1));
}

void SendPartyOption2()
{
    QueueRequest(RequestHeader(REQ_PARTY_OPTION_2));
}

void SendPartyMemberCommand(int member)
{
    SendChoice(REQ_PARTY_MEMBER, member);
}

void SendFriendInviteChat()
{
    const Actor* player = ActorAt(g_wInspectSlot);
    // The invitation is an ordinary chat line with a command in it, so it needs the player's name
    // and thus an actor in the inspected slot.
    if (player && SendChat(Format("+friend %s", player->m_szName)))
        g_iSelectedFriend = -1;
}

void SendFriendCommand137()
{
    if (QueueRequest(RequestHeader(REQ_FRIEND_137)))
        g_iSelectedFriend = -1;
}

void SendRemoveFriend()
{
    if (g_iSelectedFriend < 0 || g_iSelectedFriend >= g_nFriends)
        return;
    // Runs from the selected friend to the last one, so its front is the friend to remove. With 5
    // friends and row 2 selected it covers rows 2 to 4.
    const auto rest = std::span(g_aFriend).first(g_nFriends).subspan(g_iSelectedFriend);
    if (!QueueRequest(OwnRequest(REQ_REMOVE_FRIEND).Zeros(2).U32(rest.front().firstId).U32(rest.front().secondId)))
        return;

    // Comes after the request, which reads its two ids from the front row. Rows 3 and 4 move to 2
    // and 3, the old last row is cleared and the count falls to 4.
    std::shift_left(rest.begin(), rest.end(), 1);
    rest.back() = {};
    --g_nFriends;
    // The row now holds the next friend, whom a repeated command would otherwise remove.
    g_iSelectedFriend = -1;
}

void SendGuildInvite(int playerId)
{
    SendChoice(REQ_GUILD_INVITE, playerId);
}

void SendGuildInviteAnswer(bool accept)
{
    QueueRequest(OwnRequest(REQ_GUILD_INVITE_ANSWER).U16(accept));
}

void SendGuildRequest140(int member)
{
    // Needs both the leader flag and a guild with members; a member of -1 or NO_ID is then still
    // refused by SendChoice.
    if (LeadsGuild())
        SendChoice(REQ_GUILD_140, member);
}

void SendGuildRequest141()
{
    SendAsGuildMember(REQ_GUILD_141);
}

void SendGuildRequest142()
{
    SendAsGuildMember(REQ_GUILD_142);
}

void SendGuildRequest143()
{
    SendAsGuildMember(REQ_GUILD_143);
}

void SendGuildRequest144(int member)
{
    if (LeadsGuild())
        SendChoice(REQ_GUILD_144, member);
}

void SendGuildRequest145()
{
    // Has no member to name, so the check for a leader is all that stands before the request.
    if (LeadsGuild())
        QueueRequest(RequestHeader(REQ_GUILD_145));
}
