// Tables by model number in which most rows are empty.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

template <typename Entry>
struct NumberedRow
{
    std::size_t number = 0;
    Entry entry{};
};

template <typename Entry, std::size_t SIZE>
consteval std::array<Entry, SIZE> SparseTable(std::initializer_list<NumberedRow<Entry>> rows)
{
    std::array<Entry, SIZE> table;
    table.fill({});
    for (const NumberedRow<Entry>& row : rows)
        table[row.number] = row.entry;
    return table;
}
