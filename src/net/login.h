// What the servers tell before the world: the server list, the account's characters and the answer to each wait.
#pragma once

#include "common/fixed_text.h"

#include <array>
#include <span>

struct ServerRecord
{
    FixedText<33> name;
    FixedText<33> address;
    u16 port = 0;
    int number = 0; // shown after the name
};

constexpr int MAX_SERVER_RECORDS = 20;

extern std::array<ServerRecord, MAX_SERVER_RECORDS> g_aServerRecord;

// As the server sent it: only 1..MAX_SERVER_RECORDS gets past the login wait.
inline int g_nServerRecords = 0;

// The chosen row. It comes from the settings and from clicks below the list: go through ChosenServer.
inline int g_iServerNumber = 0;

// An empty record when the number names no row.
const ServerRecord& ChosenServer();

// Every number is as the server sent it, unchecked.
struct CharacterSlot
{
    FixedText<17> name;
    FixedText<17> title;
    u8 gender = 0; // 1 or 2; 0 marks an empty slot
    u8 race = 0;
    u8 job = 0;
    u8 level = 0;
    std::array<u8, 4> stats{}; // in the order of the character values panel, which is not the wire's
    u8 zone = 0;
    u8 head = 0;
    u8 headVariant = 0;
    u8 body = 0;
    u8 helmet = 0;
    u16 statPoints = 0;
    u16 skillPoints = 0;
    u16 hp = 0;
    u16 mp = 0;
    u16 st = 0;
    u32 experience = 0;
    u32 money = 0;

    bool IsUsed() const { return gender != 0; }
};

constexpr int CHARACTER_SLOT_COUNT = 3;

extern std::array<CharacterSlot, CHARACTER_SLOT_COUNT> g_aCharacterSlot;
inline int g_iCharacterNumber = 0;

// The first slot when the number, which comes from the settings, names none.
CharacterSlot& ChosenCharacter();

// Values of g_iReplyStatus. Their meaning depends on the wait; 1..9 are the errors of a login.
enum ReplyStatus
{
    REPLY_NONE = 0,
    REPLY_LOGIN_OK = 99,

    REPLY_LIST_REQUESTED = 1,
    REPLY_LIST_RECEIVED = 2,

    REPLY_DELETED = 1,
    REPLY_DELETE_REFUSED = 2,

    REPLY_CREATED = 0,
    REPLY_CREATE_PENDING = 99,
};

inline int g_iReplyStatus = REPLY_NONE;

// Each handles the unscrambled messages of one read. A message that is cut short ends it unhandled.
void HandleLoginMessages(std::span<const u8> stream);
void HandleGameMessages(std::span<const u8> stream);

// Asks for the character in the chosen slot to be created.
void QueueCreateCharacter();
