// The words that both ends must agree on, and what the client may send.
#pragma once

#include <string_view>

namespace sample
{

constexpr std::string_view LOGIN_KEY = "Lumen";
constexpr std::string_view GAME_KEY = "Orvane";
constexpr std::string_view LOGIN_GREETING = "ORVANE-LOGIN-GATE";
constexpr std::string_view GAME_GREETING = "ORVANE-GAME-GATE";
constexpr std::string_view CLIENT_TAG = "ORVANECLIENT";
constexpr std::string_view ACCOUNT_TAG = "WHOAREYOU?";

// The u32 at offset 0.
enum ClientMessage
{
    PING = 0,
    PONG = 1,
    HELLO = 5,
    LOGIN = 7,
    ENTER_GAME = 31,
    CREATE_CHARACTER = 32,
    LIST_CHARACTERS = 33,
    DELETE_CHARACTER = 34,
    WORLD_DATA = 42,
    REENTER_WORLD = 43,
    WORLD_ENTERED = 44,
    REQUEST = 50,
};

// The u32 at offset 4 of a REQUEST, named for what the stand-in takes it to mean.
enum RequestKind
{
    CHAT = 100,
    MOVE,
    ATTACK,
    PICK_UP,
    TALK,
    NPC_CHOICE,
    SHOP_BUY,
    SHOP_SELL,
    USE_ITEM,
    SET_TITLE,
    DESCRIBE_ITEM = 110,
    MOVE_ITEM,
    USE_SKILL,
    RAISE_STAT,
    RAISE_SKILL,
    EMOTE,
    PARTY_INVITE,
    PARTY_ANSWER,
    GUILD_INVITE,
    GUILD_ANSWER,
    PARTY_OPTION_1 = 120,
    PARTY_OPTION_2,
    PARTY_REMOVE,
    COMBINE_PREVIEW,
    COMBINE,
    USE_ITEM_ON,
    TRADE_INVITE,
    TRADE_ANSWER,
    TRADE_CANCEL,
    TRADE_OFFER,
    TRADE_CONFIRM = 130,
    BANK_CLOSE,
    FACE,
    RESPAWN,
    BATTLE_ANSWER,
    INSERT_KEY,
    BANK_LIST,
    FRIEND_REFRESH,
    REMOVE_FRIEND,
    GUILD_EXPEL = 140,
    GUILD_REFRESH,
    GUILD_NOTICE,
    GUILD_LEAVE,
    GUILD_HAND_OVER,
    GUILD_DISBAND,
    STALL_OPEN,
    STALL_CLOSE,
    STALL_VIEW,
    STALL_BUY,
    STALL_DESCRIBE = 150,
};

} // namespace sample
