/*
 * Draws pseudo-random numbers from a ring of 250 words, XORing the current word with the one 103
 * places ahead. InitR250 has to run first, since it fills the ring from a linear congruential
 * generator; on the initial zeros RandomBelow would return 0 every time.
 */
#include "common/random.h"

#include <array>

namespace
{

constexpr int WORD_COUNT = 250;
constexpr int PARTNER_DISTANCE = 103;
constexpr int WORD_BITS = 16;
constexpr u32 WORD_MASK = 0xFFFF;
constexpr u32 TOP_BIT = 0x8000;

std::array<u32, WORD_COUNT> g_adwR250Buffer;
int g_iR250Index = 0;
u32 g_dwLcgSeed = 0;

void SeedLcg(u32 seed)
{
    g_dwLcgSeed = seed;
}

u32 NextLcg()
{
    g_dwLcgSeed = g_dwLcgSeed * 22695477 + 1;
    return g_dwLcgSeed >> 16 & 0x7FFF;
}

u32 NextR250()
{
    const int i = g_iR250Index;
    g_iR250Index = (i + 1) % WORD_COUNT;
    return g_adwR250Buffer[i] ^= g_adwR250Buffer[(i + PARTNER_DISTANCE) % WORD_COUNT];
}

} // namespace

void InitR250(u32 seed)
{
    SeedLcg(seed);
    g_iR250Index = 0;
    for (u32& word : g_adwR250Buffer)
        word = NextLcg();
    for (u32& word : g_adwR250Buffer)
        word |= NextLcg() > TOP_BIT / 2 ? TOP_BIT : 0;

    // A triangle of leading bits makes the sixteen bit columns independent.
    for (int bit = 0; bit < WORD_BITS; ++bit)
    {
        // Bit 0 forces 0x8000 into word 3; bit 1 clears the top bit of word 14 and sets 0x4000.
        u32& word = g_adwR250Buffer[3 + 11 * bit];
        word = (word & WORD_MASK >> bit) | TOP_BIT >> bit;
    }
}

int RandomBelow(int n)
{
    if (n < 1 || n > static_cast<int>(WORD_MASK))
        return 0;

    // Draws from limit upwards are repeated, as they would favour small results: for n = 10 the
    // limit is 65530.
    const u32 limit = WORD_MASK / n * n;
    u32 value = NextR250();
    while (value >= limit)
        value = NextR250();
    return static_cast<int>(value % n);
}
