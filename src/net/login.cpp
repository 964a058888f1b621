/*
 * Reads the messages of one decoded stream in turn and acts on them. HandleMessages takes a type
 * and passes the same reader to the link's switch, whose handler consumes the body and says
 * whether to go on. The handlers queue answers, fill the server and character tables and leave an
 * outcome in g_iReplyStatus. Both links go through a greeting and an account request, each checked
 * against an expected word, before the lists come.
 */
#include "net/login.h"

#include "app/config.h"
#include "app/flow/flow.h"
#include "app/front_end/server_list.h"
#include "common/byte_reader.h"
#include "common/byte_writer.h"
#include "common/format.h"
#include "common/lookup.h"
#include "common/message_text.h"
#include "net/batch/dispatcher.h"
#include "net/connection.h"
#include "net/debug_lines.h"
#include "world/actors/sprite_sets.h"

// Every handler returns whether the read goes on with the next message.
namespace
{
constexpr int TEXT_SERVER_DISCONNECTS = 200;
constexpr int TEXT_CHARACTER_DELETED = 201;
constexpr int TEXT_DELETE_REFUSED = 202;
constexpr int TEXT_DELETE_REFUSED_NOTICE = 158;

// 32 + 32 bytes of text, a port of 2, 2 skipped and a number of 4.
constexpr u32 SERVER_RECORD_SIZE = 72;
// The sum of what ReadCharacterSlot reads and skips; a change to either has to keep it at 92, or
// the next record starts at the wrong byte.
constexpr u32 CHARACTER_SLOT_SIZE = 92;

// Which of CharacterSlot::stats each of the four stat bytes is.
constexpr std::array WIRE_STAT_ORDER{0, 2, 1, 3};

// They give the reply status 1, 2, 3...
constexpr LoginServerMessage LOGIN_ERRORS[] = {LS_ERROR_10, LS_ERROR_11, LS_ERROR_15, LS_ERROR_17, LS_ERROR_18,
                                               LS_ERROR_19, LS_ERROR_21, LS_ERROR_22, LS_ERROR_23};

// How one error type is reported: debugText as a debug line, panelText in the error panel,
// replyStatus in g_iReplyStatus.
struct GameError
{
    u32 type;
    int debugText;
    int panelText;
    int replyStatus;
};

constexpr GameError GAME_ERRORS[] = {
    {GS_ERROR_15, 186, 186, 3}, {GS_ERROR_17, 188, 189, 4}, {GS_ERROR_18, 187, 187, 5}, {GS_ERROR_19, 194, 194, 6},
    {GS_ERROR_20, 190, 190, 7}, {GS_ERROR_21, 191, 191, 7}, {GS_ERROR_22, 192, 193, 8}, {GS_ERROR_23, 199, 199, 9},
    {GS_ERROR_24, 195, 196, 7}, {GS_ERROR_25, 197, 198, 7},
};

ServerRecord ReadServerRecord(ByteReader& record)
{
    // Members in a braced list are initialized from left to right, so the reads follow the wire's
    // order.
    ServerRecord server{.name = record.Text(32), .address = record.Text(32), .port = record.U16()};
    record.Skip(2);
    server.number = record.I32();
    return server;
}

CharacterSlot ReadCharacterSlot(ByteReader& record)
{
    CharacterSlot slot{.name = record.Text(16), .title = record.Text(16)};
    record.Skip(24);
    for (u8* field : {&slot.gender, &slot.race, &slot.job, &slot.level})
        *field = record.U8();
    // The second stat byte on the wire lands in stats[2] and the third in stats[1].
    for (const int stat : WIRE_STAT_ORDER)
        slot.stats[stat] = record.U8();
    for (u8* field : {&slot.zone, &slot.head, &slot.headVariant, &slot.body})
        *field = record.U8();
    record.Skip(1);
    slot.helmet = record.U8();
    record.Skip(2);
    for (u16* field : {&slot.statPoints, &slot.skillPoints, &slot.hp, &slot.mp, &slot.st})
        *field = record.U16();
    record.Skip(2);
    slot.experience = record.U32();
    slot.money = record.U32();
    return slot;
}

// The mirror of ReadCharacterSlot: same fields, widths and order, with zeros where the reader
// skips. The two must change together.
void WriteCharacterSlot(ByteWriter& record, const CharacterSlot& slot)
{
    record.Text(slot.name, 16).Text(slot.title, 16).Zeros(24);
    record.U8(slot.gender).U8(slot.race).U8(slot.job).U8(slot.level);
    for (const int stat : WIRE_STAT_ORDER)
        record.U8(slot.stats[stat]);
    record.U8(slot.zone).U8(slot.head).U8(slot.headVariant).U8(slot.body).Zeros(1).U8(slot.helmet).Zeros(2);
    record.U16(slot.statPoints).U16(slot.skillPoints).U16(slot.hp).U16(slot.mp).U16(slot.st).Zeros(2);
    record.U32(slot.experience).U32(slot.money);
}

// The two links share the handshake's types and bodies.
static_assert(u32{LC_PONG} == GC_PONG && u32{LC_HELLO} == GC_HELLO && u32{LC_ACCOUNT} == GC_ACCOUNT);

void QueueHello()
{
    // Type 4, tag 12 and three version bytes.
    std::array<u8, 19> buffer;
    ByteWriter message(buffer);
    message.U32(LC_HELLO).Text(g_Protocol.clientTag, 12);
    message.U8(g_byClientVersion1).U8(g_byClientVersion2).U8(g_byClientVersion3);
    QueueMessage(message.Written());
}

void QueueAccount()
{
    // Type 4, account 20 and password 10. Both texts fill fixed fields, whatever their length.
    std::array<u8, 34> message;
    QueueMessage(ByteWriter(message).U32(LC_ACCOUNT).Text(g_szAccount, 20).Text(g_szPassword, 10).Written());
}

// A server that does not say the expected word is not one of ours.
bool OnChallenge(ByteReader& body, std::string_view word, void (*answer)(), void (*close)())
{
    const bool matches = body.Text(word.size()) == word;
    // A body that is cut short ends the read without an answer and without closing the link; only
    // a complete, wrong word closes it.
    if (!body.Ok())
        return false;

    ResetKeepAlive();
    matches ? answer() : close();
    return matches;
}

bool OnPong()
{
    ResetKeepAlive();
    return true;
}

bool OnPing()
{
    // A ping from the server also counts as having heard it, hence the shared ending with OnPong.
    QueueMessage(LC_PONG);
    return OnPong();
}

bool OnServerList(ByteReader& body)
{
    const int count = body.I8();
    // The count is a signed byte. 25 reads 20 records and -1 reads none, yet g_nServerRecords
    // below gets the 25 or the -1 as sent.
    const int kept = std::clamp(count, 0, MAX_SERVER_RECORDS);
    ByteReader records = body.Records(kept, SERVER_RECORD_SIZE);
    if (!body.Ok())
        return false;

    // Clears the rows that a shorter list would leave over from the last one. It comes after the
    // Ok check, so a cut list changes nothing.
    g_aServerRecord = {};
    for (ServerRecord& server : std::span(g_aServerRecord).first(kept))
        server = ReadServerRecord(records);
    g_nServerRecords = count;
    g_iReplyStatus = REPLY_LOGIN_OK;
    CloseLoginConnection();
    ResetServerListView();
    return false;
}

bool OnOtherLoginMessage(u32 type, int streamSize)
{
    const auto* error = std::ranges::find(LOGIN_ERRORS, type);
    if (error == std::end(LOGIN_ERRORS))
    {
        AddDebugFormat("MessageIn Error Code(%d) !", streamSize);
        // Reading goes on after an unknown type, with the next four bytes taken as a type. The
        // game link stops instead.
        return true;
    }
    // The place in the table makes the status: LS_ERROR_15 is at index 2 and gives 3. Reordering
    // LOGIN_ERRORS changes the statuses.
    g_iReplyStatus = 1 + static_cast<int>(error - LOGIN_ERRORS);
    CloseLoginConnection();
    return false;
}

bool HandleLoginMessage(u32 type, ByteReader& body, int streamSize)
{
    switch (type)
    {
    case LS_PING: return OnPing();
    case LS_PONG: return OnPong();
    case LS_DISCONNECT: CloseLoginConnection(); return false;
    case LS_HELLO: return OnChallenge(body, g_Protocol.loginGreeting, QueueHello, CloseLoginConnection);
    case LS_ACCOUNT_REQUEST: return OnChallenge(body, g_Protocol.accountTag, QueueAccount, CloseLoginConnection);
    case LS_SERVER_LIST: return OnServerList(body);
    default: return OnOtherLoginMessage(type, streamSize);
    }
}

bool OnGameDisconnect()
{
    AddDebugLine(MessageText(TEXT_SERVER_DISCONNECTS));
    CloseGameConnection();
    return false;
}

bool OnLoginOk()
{
    g_iReplyStatus = REPLY_LOGIN_OK;
    // From here on a close flushes the queue first.
    g_bLoggedIn = true;
    ResetKeepAlive();
    return true;
}

bool OnCharacterList(ByteReader& body)
{
    // Takes all three records, 276 bytes, at once, so no slot changes when the list is cut short.
    ByteReader records = body.Records(CHARACTER_SLOT_COUNT, CHARACTER_SLOT_SIZE);
    if (!body.Ok())
        return false;

    // A list can come late, in answer to a request repeated while the server was slow. The character that the player
    // is making is the player's, and a creation or deletion asked since waits for its own answer, whose codes a list's
    // would otherwise pass for.
    const bool creating = g_iClientScreen == SCREEN_CHAR_CREATE || g_iClientScreen == SCREEN_CREATE_MESSAGE ||
                          g_iClientScreen == SCREEN_CHAR_CREATE_WAIT;
    const bool answering = g_iClientScreen == SCREEN_CHAR_CREATE_WAIT || g_iClientScreen == SCREEN_CHAR_DELETE_WAIT;
    for (int number = 0; number < CHARACTER_SLOT_COUNT; ++number)
    {
        // Read even if the slot is then skipped, to bring the reader to the next record.
        const CharacterSlot slot = ReadCharacterSlot(records);
        if (creating && number == g_iCharacterNumber)
            continue;
        g_aCharacterSlot[number] = slot;
        if (!slot.IsUsed())
            continue;
        // Only for used slots; the body and head numbers of an empty one are not looked at.
        LoadBodySprites(slot.body);
        LoadHeadSprites(slot.head);
    }
    if (!answering)
        g_iReplyStatus = REPLY_LIST_RECEIVED;
    ResetKeepAlive();
    return true;
}

bool OnCreateResult(ByteReader& body)
{
    const int result = body.I8();
    // The signed byte goes into g_iReplyStatus as it is; 0 is REPLY_CREATED.
    if (body.Ok())
        g_iReplyStatus = result;
    return body.Ok();
}

bool OnDeleted()
{
    AddDebugLine(MessageText(TEXT_CHARACTER_DELETED));
    g_iReplyStatus = REPLY_DELETED;
    return true;
}

// The server does not talk on after a refusal: the link is closed, with the refusal as the reason that the login
// dialog then shows.
bool OnDeleteRefused()
{
    AddDebugLine(MessageText(TEXT_DELETE_REFUSED));
    g_iReplyStatus = REPLY_DELETE_REFUSED;
    CloseGameConnectionBecause(MessageText(TEXT_DELETE_REFUSED_NOTICE));
    return false;
}

// A batch has no length: it is the rest of the read, the types of the frames that follow it included.
bool OnGameBatch(ByteReader& body)
{
    ResetKeepAlive();
    DispatchGameServerMessages(body.Bytes(body.Remaining()));
    return false;
}

bool OnOtherGameMessage(u32 type, int streamSize)
{
    const auto* error = std::ranges::find(GAME_ERRORS, type, &GameError::type);
    if (error == std::end(GAME_ERRORS))
    {
        AddDebugFormat("From Game Server Recv UnKnown Packet, Size %d !", streamSize);
        // Without a known type the length of the body is unknown too, so the rest of the read is
        // given up.
        return false;
    }
    AddDebugLine(MessageText(error->debugText));
    // Several types can share a status; 20, 21, 24 and 25 all give 7 and differ only in their
    // texts.
    g_iReplyStatus = error->replyStatus;
    CloseGameConnectionBecause(MessageText(error->panelText));
    return false;
}

bool HandleGameMessage(u32 type, ByteReader& body, int streamSize)
{
    switch (type)
    {
    case GS_PING: return OnPing();
    case GS_PONG: return OnPong();
    case GS_DISCONNECT: return OnGameDisconnect();
    case GS_HELLO: return OnChallenge(body, g_Protocol.gameGreeting, QueueHello, CloseGameConnection);
    case GS_ACCOUNT_REQUEST: return OnChallenge(body, g_Protocol.accountTag, QueueAccount, CloseGameConnection);
    case GS_LOGIN_OK: return OnLoginOk();
    case GS_CHARACTER_LIST: return OnCharacterList(body);
    case GS_REPLY_STATUS: return OnCreateResult(body);
    case GS_REPLY_STATUS_1: return OnDeleted();
    case GS_REPLY_STATUS_2: return OnDeleteRefused();
    case GS_GAME_BATCH: return OnGameBatch(body);
    default: return OnOtherGameMessage(type, streamSize);
    }
}

// A handler may return true only when it has read exactly its own body, since the next type is
// taken from where it stopped. One that has closed the connection returns false, so nothing after
// it is acted on. At the end of the stream the read of the type fails and the loop ends.
void HandleMessages(std::span<const u8> stream, bool (*handle)(u32 type, ByteReader& body, int streamSize))
{
    ByteReader messages(stream);
    for (;;)
    {
        const u32 type = messages.U32();
        if (!messages.Ok() || !handle(type, messages, static_cast<int>(stream.size())))
            return;
    }
}
} // namespace

const ServerRecord& ChosenServer()
{
    // Static, so that the returned reference outlives the call.
    static constexpr ServerRecord NONE;
    const ServerRecord* server = EntryAt(g_aServerRecord, g_iServerNumber);
    return server ? *server : NONE;
}

CharacterSlot& ChosenCharacter()
{
    // The reference leads into the table itself: writing through it changes the slot.
    CharacterSlot* slot = EntryAt(g_aCharacterSlot, g_iCharacterNumber);
    return slot ? *slot : g_aCharacterSlot.front();
}

void HandleLoginMessages(std::span<const u8> stream)
{
    HandleMessages(stream, HandleLoginMessage);
}

void HandleGameMessages(std::span<const u8> stream)
{
    HandleMessages(stream, HandleGameMessage);
}

void QueueCreateCharacter()
{
    // Type 4 and slot number 1, then the record: 97 bytes.
    std::array<u8, 5 + CHARACTER_SLOT_SIZE> buffer;
    ByteWriter message(buffer);
    WriteCharacterSlot(message.U32(GC_CREATE_CHARACTER).U8(g_iCharacterNumber), ChosenCharacter());
    QueueMessage(message.Written());
}

// Not inline, so that AddressSanitizer guards the ends of these tables.
std::array<ServerRecord, MAX_SERVER_RECORDS> g_aServerRecord;
std::array<CharacterSlot, CHARACTER_SLOT_COUNT> g_aCharacterSlot;
