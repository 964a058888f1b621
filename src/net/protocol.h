// The outer messages of both links. Each is a u32 type and a body whose size the type fixes.
#pragma once

#include "platform/types.h"

// Types have a meaning only together with their link: 16 is the server list here but the accepted
// login on the game link, so each link has its own switch.
enum LoginServerMessage : u32
{
    LS_PING = 0,
    LS_PONG = 1,
    LS_DISCONNECT = 2,
    LS_HELLO = 5,
    LS_ACCOUNT_REQUEST = 6,
    LS_ERROR_10 = 10,
    LS_ERROR_11 = 11,
    LS_ERROR_15 = 15,
    LS_SERVER_LIST = 16,
    LS_ERROR_17 = 17,
    LS_ERROR_18 = 18,
    LS_ERROR_19 = 19,
    LS_ERROR_21 = 21,
    LS_ERROR_22 = 22,
    LS_ERROR_23 = 23,
};

// The answers to the handshake. Their values must equal the GC_ ones, because both links send them
// through the same functions.
enum LoginClientMessage : u32
{
    LC_PONG = 1,
    LC_HELLO = 5,
    LC_ACCOUNT = 7,
};

// GS_GAME_BATCH differs from the rest in having no fixed size.
enum GameServerMessage : u32
{
    GS_PING = 0,
    GS_PONG = 1,
    GS_DISCONNECT = 2,
    GS_HELLO = 5,
    GS_ACCOUNT_REQUEST = 6,
    GS_ERROR_15 = 15,
    GS_LOGIN_OK = 16,
    GS_ERROR_17 = 17,
    GS_ERROR_18 = 18,
    GS_ERROR_19 = 19,
    GS_ERROR_20 = 20,
    GS_ERROR_21 = 21,
    GS_ERROR_22 = 22,
    GS_ERROR_23 = 23,
    GS_ERROR_24 = 24,
    GS_ERROR_25 = 25,
    GS_CHARACTER_LIST = 30,
    GS_REPLY_STATUS = 35,
    GS_REPLY_STATUS_1 = 38,
    GS_REPLY_STATUS_2 = 39,
    GS_GAME_BATCH = 51,
};

// GC_REQUEST wraps a second u32, the request type, ahead of its body.
enum GameClientMessage : u32
{
    GC_PING = 0,
    GC_PONG = 1,
    GC_HELLO = 5,
    GC_ACCOUNT = 7,
    GC_ENTER_GAME = 31,
    GC_CREATE_CHARACTER = 32,
    GC_CHARACTER_LIST_REQUEST = 33,
    GC_DELETE_CHARACTER = 34,
    GC_WORLD_DATA_REQUEST = 42,
    GC_REENTER_WORLD_REQUEST = 43,
    GC_WORLD_ENTERED = 44,
    GC_REQUEST = 50,
};
