// A trade with another player. Items move between these lists locally until the offer is sent.
#pragma once

#include "common/items.h"

enum TradeState
{
    TRADE_NONE,
    TRADE_OPEN,
    TRADE_OFFERED,
    TRADE_CONFIRMED,
};

constexpr int TRADE_INVENTORY_ROWS = 50;
constexpr int TRADE_OFFER_CELLS = 15;

inline TradeState g_iTradeState = TRADE_NONE;
inline TradeState g_iTradePartnerState = TRADE_NONE; // never beyond TRADE_OFFERED

// Each list of the own side has a companion with the inventory row that every entry came from.
extern std::array<InventorySlot, TRADE_INVENTORY_ROWS> g_aTradeInventory;
extern std::array<u16, TRADE_INVENTORY_ROWS> g_awTradeInventorySlot;
extern std::array<InventorySlot, TRADE_OFFER_CELLS> g_aTradeOffer;
extern std::array<u16, TRADE_OFFER_CELLS> g_awTradeOfferSlot;
extern std::array<InventorySlot, TRADE_OFFER_CELLS> g_aTradePartnerOffer;

inline int g_iTradeMoney = 0;
inline u32 g_iTradePartnerMoney = 0;

inline FixedText<17> g_szTradeInviter;

inline void ClearTrade()
{
    g_iTradeState = g_iTradePartnerState = TRADE_NONE;
    g_aTradeInventory = {};
    g_awTradeInventorySlot = {};
    g_aTradeOffer = g_aTradePartnerOffer = {};
    g_awTradeOfferSlot = {};
    g_iTradeMoney = 0;
    g_iTradePartnerMoney = 0;
}

// Forgets the invitation as well.
inline void ResetTrade()
{
    ClearTrade();
    g_szTradeInviter.Clear();
}
