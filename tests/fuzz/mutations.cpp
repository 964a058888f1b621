/*
 * Collects one table of boundary values and mutates fuzz input with it. MutatePieces edits a list
 * of records or hands one record to MutateBytes, which either calls the mutator given at
 * construction or uses the table and the slice repeater. Shorten cuts a list down to a byte
 * budget. The random choices in the mutators go through Below and so share and advance one
 * generator.
 */
#include "fuzz/mutations.h"

#include "app/tables/tables.h"
#include "common/friends.h"
#include "common/guild.h"
#include "common/items.h"
#include "common/party.h"
#include "common/shop.h"
#include "common/skills.h"
#include "common/trade.h"
#include "fuzz/seeds.h"
#include "net/frame.h"
#include "net/login.h"
#include "net/protocol.h"
#include "render/images/decoding.h"
#include "ui/panel_manager.h"
#include "ui/ui_sprites.h"
#include "world/actors/actor.h"
#include "world/actors/sprite_names.h"
#include "world/effects/projectiles.h"
#include "world/effects/skill_effects.h"
#include "world/ground_items.h"
#include "world/zone/map_geometry.h"
#include "world/zone/zone.h"

#include <algorithm>

using sample::Bytes;

namespace
{

// Limits that the client's headers do not name, from the formats and messages themselves.
constexpr std::array<u32, 34> OTHER_LIMITS{
    3,      5,      8,      16,     20,      23,        24,        25,         33,         100,        199,    200,
    255,    456,    511,    1000,   1024,    2000,      2048,      9999,       10'000,     16'384,     32'768, 40'000,
    49'999, 50'000, 58'368, 19'200, 100'000, 1'440'000, 2'097'152, 50'000'000, 99'999'999, 100'000'000};

// The extremes of each width, as integers and as floats.
constexpr std::array<u32, 14> WIDTH_EXTREMES{0,           1,           0x7F,        0x80,        0xFFFF,
                                             0x7FFF,      0xFFFF'FFFF, 0x7FFF'FFFF, 0x8000'0000, 0x7F80'0000,
                                             0xFF80'0000, 0x7F7F'FFFF, 0xFF7F'FFFF, 0x4F80'0000};

std::vector<u32> CollectExtremes()
{
    std::vector<u32> values(WIDTH_EXTREMES.begin(), WIDTH_EXTREMES.end());
    values.insert(values.end(), OTHER_LIMITS.begin(), OTHER_LIMITS.end());
    // A braced list in a loop needs a single element type, hence the casts to size_t.
    for (const size_t limit : {size_t(INVENTORY_ROWS),    size_t(EQUIPMENT_ROWS),     size_t(BANK_ROWS),
                               size_t(SKILL_ROWS),        size_t(MAX_SKILL_ID),       size_t(MAX_SKILL_LEVEL),
                               size_t(MAX_FRIENDS),       size_t(MAX_PARTY_MEMBERS),  size_t(MAX_GUILD_MEMBERS),
                               g_aShopRow.size(),         size_t(OWN_SHOP_ROWS),      size_t(TRADE_INVENTORY_ROWS),
                               size_t(TRADE_OFFER_CELLS), size_t(MAX_ZONE_POINTS),    size_t(ZONE_NUMBER_COUNT),
                               size_t(ACTOR_SLOT_COUNT),  size_t(ACTOR_ID_COUNT),     size_t(GROUND_ITEM_SLOTS),
                               size_t(GROUND_ITEM_IDS),   size_t(MAX_PROJECTILES),    size_t(MAX_SKILL_EFFECTS),
                               size_t(ITEM_ID_COUNT),     size_t(ITEM_ICON_COUNT),    size_t(SKILL_ID_COUNT),
                               size_t(NPC_TEXT_ID_COUNT), size_t(MAX_SERVER_RECORDS), size_t(CHARACTER_SLOT_COUNT),
                               size_t(BODY_MODEL_COUNT),  size_t(HEAD_MODEL_COUNT),   size_t(MONSTER_ROW_COUNT),
                               size_t(PANEL_COUNT),       MAX_FRAME_PAYLOAD,          MAX_MAP_FILE_BYTES,
                               IMAGE_BUFFER_SIZE,         size_t(NO_MAP_TEXTURE)})
        values.push_back(static_cast<u32>(limit));

    // The types of both links and of the batch.
    for (const u32 type : {LS_PING, LS_DISCONNECT, LS_HELLO, LS_ACCOUNT_REQUEST, LS_ERROR_10, LS_SERVER_LIST})
        values.push_back(type);
    for (const u32 type : {GS_ERROR_15, GS_LOGIN_OK, GS_ERROR_25, GS_CHARACTER_LIST, GS_REPLY_STATUS, GS_REPLY_STATUS_1,
                           GS_REPLY_STATUS_2, GS_GAME_BATCH})
        values.push_back(type);
    // The type is the first four bytes of a message, so the batch types come from the messages
    // themselves and need no list here.
    for (const Bytes& message : EveryBatchMessage())
        values.push_back(message.U32At(0));

    // The order matters twice: unique drops only neighbouring duplicates, and PutExtreme searches
    // the table by halves.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

} // namespace

std::span<const u32> ExtremeValues()
{
    // Built on the first call and not changed afterwards, so the returned span stays valid.
    static const std::vector<u32> values = CollectExtremes();
    return values;
}

void Mutator::PutExtreme(Bytes& bytes, size_t firstFreeByte)
{
    constexpr int PLACES_TO_TRY = 8;
    constexpr u32 SMALL_NUMBER = 0x400;
    if (bytes.size() <= firstFreeByte)
        return;

    // Counts and indices mostly hold small numbers, and wider fields mostly lie at even offsets.
    const size_t width = std::min(bytes.size() - firstFreeByte, size_t{1} << Below(3));
    // A field wider than one byte is judged by the two bytes at its offset. Width can also be
    // three, when four is drawn but only three free bytes remain.
    const auto fieldAt = [&](size_t at) { return width == 1 ? u32(bytes.U8At(at)) : bytes.U16At(at); };
    size_t offset = 0;
    for (int tries = 0; tries < PLACES_TO_TRY; ++tries)
    {
        // The + 1 makes the last position reachable: with 10 bytes, 4 of them protected, and width
        // 2, the offset runs from 4 to 8.
        offset = firstFreeByte + Below(bytes.size() - firstFreeByte - width + 1);
        // Stepping back to an even offset must not enter the protected bytes, so an odd
        // firstFreeByte itself stays a possible place.
        if (width > 1 && offset % 2 == 1 && offset > firstFreeByte)
            --offset;
        // If no try finds a small number, the last place tried is used. A single byte is below the
        // bound, so its first place is taken.
        if (fieldAt(offset) < SMALL_NUMBER)
            break;
    }

    // Half the time a value that fits the field.
    const std::span<const u32> values = ExtremeValues();
    // Shifting a u32 by 32 bits is undefined, so the full width has its own case. Width 2 gives
    // 0xFFFF.
    const u32 widest = width >= 4 ? 0xFFFF'FFFF : (u32{1} << (8 * width)) - 1;
    // The number of table values up to widest. It is at least one, because the table holds 0.
    const auto fitting = std::upper_bound(values.begin(), values.end(), widest) - values.begin();
    const size_t choices = Below(2) == 0 ? static_cast<size_t>(fitting) : values.size();
    // Gives the value, one less or one more, in unsigned arithmetic: 0 less one becomes
    // 0xFFFFFFFF.
    const u32 value = values[Below(choices)] + static_cast<u32>(Below(3)) - 1;
    // Lowest byte first; bits beyond the width are dropped, so 256 in a one-byte field is written
    // as 0.
    for (size_t i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<u8>(value >> (8 * i));
}

void Mutator::PutExtremeNumeral(Bytes& bytes)
{
    const auto isDigit = [](u8 byte) { return byte >= '0' && byte <= '9'; };
    // The search does not wrap round to earlier digits. Starting inside a run replaces only its
    // tail: from the third digit of 1234, the 12 stays.
    const auto from =
        std::find_if(bytes.begin() + static_cast<std::ptrdiff_t>(Below(bytes.size())), bytes.end(), isDigit);
    if (from == bytes.end())
        return;
    const std::span<const u32> values = ExtremeValues();
    const u32 value = values[Below(values.size())] + static_cast<u32>(Below(3)) - 1;
    // Read as signed, values from 0x80000000 up turn negative: 0xFFFFFFFF becomes -1 instead of
    // 4294967295.
    const std::string numeral = Below(4) == 0 ? std::to_string(static_cast<i32>(value)) : std::to_string(value);
    bytes.insert(bytes.erase(from, std::find_if_not(from, bytes.end(), isDigit)), numeral.begin(), numeral.end());
}

size_t Mutator::RepeatCount(size_t room)
{
    // Mostly a few; one time in eight hundreds, one in thirty-two tens of thousands, as room allows. The floods are
    // rare enough that the average input stays short, and the corpus keeps those that reach something new.
    constexpr size_t FEW = 8;
    constexpr size_t HUNDREDS = 1000;
    constexpr size_t TENS_OF_THOUSANDS = 30'000;
    const size_t roll = Below(32);
    const size_t scale = roll == 0 ? TENS_OF_THOUSANDS : roll <= 4 ? HUNDREDS : FEW;
    // At least two unless room is smaller; a room of 0 gives 0, and the callers then insert
    // nothing.
    return std::min(room, 2 + Below(scale));
}

void Mutator::RepeatSlice(Bytes& bytes, size_t maxSize)
{
    constexpr size_t LONGEST_RECORD = 160;
    if (bytes.empty() || bytes.size() >= maxSize)
        return;
    const size_t length = 1 + Below(std::min(bytes.size(), LONGEST_RECORD));
    const size_t from = Below(bytes.size() - length + 1);
    // The check above keeps the subtraction from wrapping. With maxSize 1000, 400 bytes and length
    // 160, there is room for 3 copies.
    const size_t count = RepeatCount((maxSize - bytes.size()) / length);
    const Bytes slice = bytes.Slice(from, length);
    Bytes repeated;
    repeated.reserve(count * length);
    for (size_t i = 0; i < count; ++i)
        repeated.Append(slice);
    // The copies follow the original slice directly, and one insertion moves the tail only once.
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(from + length), repeated.begin(), repeated.end());
}

void Mutator::Shorten(Pieces& pieces, size_t budget)
{
    if (pieces.empty())
        return;
    Pieces kept{pieces.front().Slice(0, std::min(pieces.front().size(), budget))};
    size_t left = budget - kept.front().size();
    // Below(0) is 0, so a lone piece starts the loop at 1 and ends it at once. With five pieces
    // the run starts at index 1 to 4.
    for (size_t i = 1 + Below(pieces.size() - 1); i < pieces.size() && left > 0; ++i)
    {
        // The last piece kept may be cut in its middle; the cap also keeps left from wrapping
        // below zero.
        kept.push_back(pieces[i].Slice(0, std::min(pieces[i].size(), left)));
        left -= kept.back().size();
    }
    pieces = std::move(kept);
}

void Mutator::MutateBytes(Bytes& bytes, size_t maxSize, size_t firstFreeByte)
{
    constexpr size_t ROOM_TO_GROW = 300;
    // Three draws in twelve write an extreme, one repeats a slice, one changes a numeral and seven
    // go to m_mutate. Only PutExtreme is given firstFreeByte.
    switch (Below(12))
    {
    case 0:
    case 1:
    case 2: return PutExtreme(bytes, firstFreeByte);
    case 3: return RepeatSlice(bytes, maxSize);
    case 4: return PutExtremeNumeral(bytes);
    default:
    {
        const size_t size = bytes.size();
        // The mutator works in place, so space to grow must exist before the call. Empty input
        // gets it each time, other input one time in four.
        bytes.resize(std::min(maxSize, size + (size == 0 || Below(4) == 0 ? ROOM_TO_GROW : 0)));
        // The old size is passed as the data's length, so the added zeros count as capacity, and
        // the returned size trims what is unused.
        bytes.resize(m_mutate(bytes.data(), std::min(size, bytes.size()), bytes.size()));
    }
    }
}

void Mutator::MutatePieces(Pieces& pieces, size_t maxSize, size_t firstMutable, const Pieces& seedPieces)
{
    // Adds empty pieces if needed, so that at least one mutable piece exists. The iterator is
    // taken afterwards, since resizing may move the elements.
    pieces.resize(std::max(pieces.size(), firstMutable + 1));
    const size_t place = firstMutable + Below(pieces.size() - firstMutable);
    const auto at = pieces.begin() + static_cast<std::ptrdiff_t>(place);
    size_t total = 0;
    // Each piece is counted with four bytes on top of its own, as in the division below, which
    // therefore cannot divide by zero.
    for (const Bytes& piece : pieces)
        total += piece.size() + 4;
    const size_t room = maxSize > total ? maxSize - total : 0;
    switch (Below(16))
    {
    case 0:
        // The last mutable piece is not dropped.
        if (pieces.size() > firstMutable + 1)
            pieces.erase(at);
        return;
    case 1:
    {
        const Bytes piece = *at;
        pieces.insert(at, RepeatCount(room / (piece.size() + 4)), piece);
        return;
    }
    case 2:
    case 3:
        if (!seedPieces.empty())
            pieces.insert(at, seedPieces[Below(seedPieces.size())]);
        return;
    // Twelve draws in sixteen change the one piece, which may grow by all the room left.
    default:
        // A message keeps its type more often than not.
        return MutateBytes(*at, at->size() + room, Below(4) == 0 ? 0 : std::min<size_t>(4, at->size()));
    }
}
