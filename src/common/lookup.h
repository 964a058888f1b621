// Where an index from outside becomes an entry or nothing.
#pragma once

#include "platform/types.h"

#include <iterator>

// Stands for no slot, no id and no distance.
constexpr int NO_SLOT = 9999;

// An id on the wire that names nobody.
constexpr u16 NO_ID = 0xFFFF;

template <typename Table>
constexpr bool InTable(const Table& table, i64 index)
{
    return index >= 0 && index < std::ssize(table);
}

// Null when the index lies outside the table.
template <typename Table>
constexpr auto* EntryAt(Table& table, i64 index)
{
    return InTable(table, index) ? &table[static_cast<size_t>(index)] : nullptr;
}
