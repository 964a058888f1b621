// The lists from which the world frame draws actors, ground items and skill effects back to front.
#pragma once

#include "platform/maths.h"

#include <array>
#include <cstddef>
#include <span>

struct DrawSortEntry
{
    int index = 0;   // of the record in its table
    float depth = 0; // larger is farther from the eye
};

// A depth that is not a number counts as 0.
void SortFarthestFirst(std::span<DrawSortEntry> entries);

template <std::size_t CAPACITY>
class DrawList
{
public:
    void Clear() { m_count = 0; }

    // A full list takes no more.
    void Add(int index, float depth)
    {
        if (m_count < CAPACITY)
            m_entries[m_count++] = {index, depth};
    }

    void Sort() { SortFarthestFirst({m_entries.data(), m_count}); }

    bool Empty() const { return m_count == 0; }
    int Count() const { return static_cast<int>(m_count); }
    const DrawSortEntry* begin() const { return m_entries.data(); }
    const DrawSortEntry* end() const { return m_entries.data() + m_count; }

private:
    std::array<DrawSortEntry, CAPACITY> m_entries{};
    std::size_t m_count = 0;
};

// Their owners refill them every world frame; the depth is Dot(g_vCameraDir, position).
inline DrawList<400> g_aActorDrawList;
inline DrawList<200> g_aGroundItemDrawList;
inline DrawList<128> g_aEffectDrawList;

// Lets the terrain cull its chunks, then sorts the three lists.
void SortDrawLists();
