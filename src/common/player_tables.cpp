// The player's own tables, which the server's messages fill and index. They are defined here, in one source file and
// not inline in their headers, so that AddressSanitizer guards both ends of each.
#include "common/friends.h"
#include "common/guild.h"
#include "common/items.h"
#include "common/npc_event.h"
#include "common/party.h"
#include "common/shop.h"
#include "common/skills.h"
#include "common/trade.h"

std::array<InventorySlot, INVENTORY_ROWS> g_aInventory;
std::array<InventorySlot, EQUIPMENT_ROWS> g_aEquipment;
std::array<InventorySlot, BANK_ROWS> g_aBank;
std::array<int, BANK_ROWS> g_aiBankIndex{};
std::array<bool, INVENTORY_ROWS> g_abCompositeSelect{};

std::array<SkillSlot, SKILL_ROWS> g_aSkill;
std::array<int, SKILL_ROWS> g_aiSkillLevel = []
{
    std::array<int, SKILL_ROWS> levels;
    levels.fill(1);
    return levels;
}();

std::array<ShopRow, 64> g_aShopRow;
std::array<int, OWN_SHOP_ROWS> g_aiOwnShopSlot{};
std::array<int, OWN_SHOP_ROWS> g_aiOwnShopPrice{};

std::array<InventorySlot, TRADE_INVENTORY_ROWS> g_aTradeInventory;
std::array<u16, TRADE_INVENTORY_ROWS> g_awTradeInventorySlot{};
std::array<InventorySlot, TRADE_OFFER_CELLS> g_aTradeOffer;
std::array<u16, TRADE_OFFER_CELLS> g_awTradeOfferSlot{};
std::array<InventorySlot, TRADE_OFFER_CELLS> g_aTradePartnerOffer;

std::array<FriendEntry, MAX_FRIENDS> g_aFriend;
PartyInfo g_Party;
GuildInfo g_Guild;
std::array<u16, 5> g_awEventChoice{};
