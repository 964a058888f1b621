// The goods list of an NPC or of another player, and the player's own shop.
#pragma once

#include "common/lookup.h"
#include "common/own_limits.h"

#include <array>
#include <span>

struct ShopRow
{
    u8 m_byGrade = 0;
    u8 m_byCount = 0; // held or offered
    u8 m_byStep = 0;
    u16 m_wItemId = 0;
    u16 m_wQuantity = 0; // chosen by the player
    u16 m_wIcon = 0;
    int m_iPrice = 0; // in a sell list, its low half names the row to the server
    int m_iSellPrice = 0;
};

// One table serves whichever list came last.
extern std::array<ShopRow, 64> g_aShopRow;
inline int g_nShopRows = 0;
inline u16 g_iShopSellerId = NO_ID;
inline int g_iShopTotal = 0;

inline std::span<ShopRow> ShopRows()
{
    return std::span(g_aShopRow).first(g_nShopRows);
}

// A row of another player's shop holds goods only when it was filled, is not sold out and has a price that a player can
// set (1..MAX_MONEY); any other row is shown empty, and nothing in it is bought or described.
inline bool IsPlayerShopRowOnSale(const ShopRow& row)
{
    return row.m_wItemId != 0 && row.m_byCount != 0 && row.m_iPrice >= 1 && row.m_iPrice <= MAX_MONEY;
}

// The spinner that is held down in the buy and in the sell list: its visible row + 1, or 0.
inline int g_iSpinUpRow = 0;
inline int g_iSpinDownRow = 0;
inline int g_iSellSpinUpRow = 0;
inline int g_iSellSpinDownRow = 0;

inline void ReleaseShopSpinners()
{
    g_iSpinUpRow = g_iSpinDownRow = g_iSellSpinUpRow = g_iSellSpinDownRow = 0;
}

enum OwnShopState
{
    OWN_SHOP_NONE,
    OWN_SHOP_SETTING_UP,
    OWN_SHOP_OPEN,
};

constexpr int OWN_SHOP_ROWS = 8;

inline OwnShopState g_bOwnShop = OWN_SHOP_NONE;
extern std::array<int, OWN_SHOP_ROWS> g_aiOwnShopSlot; // inventory rows; -1 is free
extern std::array<int, OWN_SHOP_ROWS> g_aiOwnShopPrice;

inline void ResetShops()
{
    g_nShopRows = 0;
    g_iShopTotal = 0;
    g_bOwnShop = OWN_SHOP_NONE;
    ReleaseShopSpinners();
}
