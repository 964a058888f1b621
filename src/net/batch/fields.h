// The groups of fields that several messages of a batch carry alike.
#pragma once

#include "common/byte_reader.h"
#include "common/items.h"
#include "common/own_limits.h"
#include "world/actors/actor.h"

constexpr size_t NAME_BYTES = 16;
constexpr size_t GROUP_NAME_BYTES = 24;

// Whole world units.
Vec2 ReadGroundPoint(ByteReader& body);

// Radians, sent in hundredths.
float ReadHeading(ByteReader& body);

struct Appearance
{
    u8 head = 0;
    u8 headVariant = 0;
    u8 body = 0;
    u8 helmet = 0;
    u8 weapon = 0;
};

Appearance ReadAppearance(ByteReader& body);
void SetAppearance(Actor& player, const Appearance& appearance);
void LoadPlayerSprites(const Actor& player);

// Both are in the order of the wire: stats 1, 3, 2 and 4.
struct Stats
{
    std::array<u8, 4> bases{};
    std::array<u8, 4> totals{};
};

Stats ReadStats(ByteReader& body);
bool AreOwnStatsWithin(const Stats& stats);
void SetOwnStats(const Stats& stats);

StateValues ReadStateValues(ByteReader& body);
void SetOwnStateValues(const StateValues& values);

InventorySlot ReadInventorySlot(ByteReader& body);
