// The integer widths and the screen geometry that every layer speaks.
#pragma once

#include <cstddef>
#include <cstdint>

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;
using i8 = std::int8_t;
using i16 = std::int16_t;
using i32 = std::int32_t;
using i64 = std::int64_t;
using std::size_t;

// The picture has this size whatever the window's; every 2D position is in its pixels.
constexpr int PICTURE_WIDTH = 800;
constexpr int PICTURE_HEIGHT = 600;

struct Point
{
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

// A hit rectangle: both ends of each range are inside.
struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr bool operator==(const Rect&) const = default;
    constexpr bool Contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    constexpr Rect MovedBy(Point p) const { return {left + p.x, top + p.y, right + p.x, bottom + p.y}; }
};
