// Where the client stands: the two variables of the state machine, and the time of the current frame.
#pragma once

#include "platform/types.h"

enum ClientPhase
{
    PHASE_BOOT = 0,
    PHASE_LOGIN = 1,
    PHASE_CHARACTER = 2,
    PHASE_ENTER_WORLD = 4,
    PHASE_IN_WORLD = 5,
    PHASE_EXIT = 99,
};

enum ClientScreen
{
    SCREEN_LOGO_INIT = 0,
    SCREEN_LOGO = 1,
    SCREEN_LOGO_END = 2,
    SCREEN_LOGIN_RESET = 5,
    SCREEN_LOGIN_INIT = 6,
    SCREEN_LOGIN_FADE_IN = 7,
    SCREEN_LOGIN = 8,
    SCREEN_LOGIN_MESSAGE = 9,
    SCREEN_LOGIN_SUBMIT = 10,
    SCREEN_LOGIN_WAIT = 11,
    SCREEN_SERVER_LIST = 12,
    SCREEN_SERVER_CONNECT = 13,
    SCREEN_SERVER_RECONNECT = 14,
    SCREEN_CHAR_LIST_WAIT = 20,
    SCREEN_CHAR_SELECT = 21,
    SCREEN_CHAR_DELETE_CONFIRM = 22,
    SCREEN_CHAR_DELETE_WAIT = 23,
    SCREEN_CHAR_MESSAGE = 24,
    SCREEN_CREATE_MESSAGE = 25,
    SCREEN_CHAR_CREATE = 30,
    SCREEN_CHAR_CREATE_WAIT = 31,
    SCREEN_WORLD_LOAD = 40,
    SCREEN_WORLD_LOAD_WAIT = 41,
    SCREEN_WORLD_RELOAD = 42,
    SCREEN_WORLD_RELOAD_WAIT = 43,
    SCREEN_IN_WORLD = 50,
    SCREEN_LOGOUT = 51,
    SCREEN_LOGOUT_FADE = 52,
    SCREEN_QUIT = 95,
    SCREEN_QUIT_DONE = 96,
};

inline ClientPhase g_iClientPhase = PHASE_BOOT;
inline ClientScreen g_iClientScreen = SCREEN_LOGO_INIT;

// The clock when the current frame message arrived.
inline u32 g_dwFrameTime = 0;

// Whole 1/60-second ticks that this frame simulates; at least 1.
inline int g_iFrameTicks = 1;
inline float g_fFrameTicks = 1;

// Counters for periodic effects: 0..120 in the front end and 0..180 in the world; 0..721 in the world.
inline int g_iFrameCycle = 0;
inline int g_iLongFrameCycle = 0;

// Move, cast and flight times count in units of 100 ms: milliseconds times this factor.
constexpr float TIME_UNITS_PER_MS = 0.01f;
