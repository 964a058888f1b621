// The limits of the own character's values. Every place that takes one of them in (the world entry, the messages that
// change it and the check after a map change) holds it to these and to no others, so that a value taken in one place
// is never refused in another. Beyond them a value is taken for a garbled one.
#pragma once

#include "platform/types.h"

#include <algorithm>
#include <array>
#include <initializer_list>

constexpr int MAX_MONEY = 99'999'999;
constexpr int MAX_EXPERIENCE = 49'999'999; // also for the experience that the next level needs
constexpr int MAX_OWN_GAUGE = 49'999;      // HP, MP and ST, and their maxima
constexpr int MAX_OWN_ATTACK_SPEED = 2000;
constexpr int MAX_OWN_STAT = 199; // the four stats and their second values
constexpr int MAX_OWN_SERVER_VALUE = 30;
constexpr int MAX_SKILL_CAPACITY = 30;

using StateValues = std::array<int, 7>;

constexpr StateValues MAX_STATE_VALUES{10'000, 100, 255, 100, 255, 10'000, 10'000};

// Where the own actor may stand.
constexpr int MAX_OWN_ZONE = 33;
constexpr float MIN_OWN_COORDINATE = 1;
constexpr float MAX_OWN_COORDINATE = 1000;

// Each of the values lies in 0..limit.
constexpr bool AllWithin(i64 limit, std::initializer_list<i64> values)
{
    return std::ranges::all_of(values, [limit](i64 value) { return value >= 0 && value <= limit; });
}

constexpr bool AreStateValuesWithin(const StateValues& values)
{
    return std::ranges::equal(values, MAX_STATE_VALUES, [](int value, int limit) { return AllWithin(limit, {value}); });
}

constexpr bool IsOnOwnMap(float x, float y)
{
    const auto onMap = [](float coordinate)
    { return coordinate >= MIN_OWN_COORDINATE && coordinate <= MAX_OWN_COORDINATE; };
    return onMap(x) && onMap(y);
}
