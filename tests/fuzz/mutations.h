// The fuzzer's own mutations, beside libFuzzer's: values that chance would hardly hit, and floods.
#pragma once

#include "fuzz/script.h"

#include <functional>
#include <random>

// Every table size, count limit and message type of the client, and the extremes of each width. A value is tried
// as it is and one either side of it.
std::span<const u32> ExtremeValues();

class Mutator
{
public:
    // libFuzzer's own mutation of the bytes in place, up to maxSize; returns the new size.
    using Mutate = size_t (*)(u8* data, size_t size, size_t maxSize);

    Mutator(unsigned seed, Mutate mutate) : m_random(seed), m_mutate(mutate) {}

    size_t Below(size_t limit) { return limit == 0 ? 0 : m_random() % limit; }

    // The bytes of a file or a message: libFuzzer's change, an extreme value or a slice repeated.
    void MutateBytes(sample::Bytes& bytes, size_t maxSize, size_t firstFreeByte = 0);

    // A list of records: one changed, repeated hundreds or thousands of times, dropped, or taken from the seeds.
    void MutatePieces(Pieces& pieces, size_t maxSize, size_t firstMutable, const Pieces& seedPieces);

    // Overwrites a little-endian field of one, two or four bytes.
    void PutExtreme(sample::Bytes& bytes, size_t firstFreeByte);

    // Replaces a run of decimal digits by an extreme value, for the formats that are text.
    void PutExtremeNumeral(sample::Bytes& bytes);

    // Repeats a slice of up to a record's length, from a few to tens of thousands of times, as room allows.
    void RepeatSlice(sample::Bytes& bytes, size_t maxSize);

    size_t RepeatCount(size_t room);

    // Keeps the first piece, which may stand for the whole input, and a run of the others from a random place, cut
    // to the budget of bytes in all.
    void Shorten(Pieces& pieces, size_t budget);

private:
    std::minstd_rand m_random;
    Mutate m_mutate;
};
