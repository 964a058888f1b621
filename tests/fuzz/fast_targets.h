// Targets that try one reader or decoder of the client on the bytes of an input, thousands of times a second. The
// file readers need no client at all; the link targets share one client that entered its world once.
#pragma once

#include "fuzz/script.h"

struct FastTarget
{
    std::string_view name;

    // The longest input worth trying: the largest file or frame that the reader takes.
    size_t maxLength;

    // An input of pieces is a list of records, messages or frames, which the mutations keep whole.
    bool isPieces;

    void (*run)(std::span<const u8> input);
    std::vector<sample::Bytes> (*seeds)();
};

std::span<const FastTarget> FastTargets();
const FastTarget* FindFastTarget(std::string_view name);

// The readers' targets, and those of the frames and the batch.
std::span<const FastTarget> ReaderTargets();
std::span<const FastTarget> LinkTargets();
