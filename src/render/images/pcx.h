// PCX files of three planes: each row is a red, a green and a blue line, run-length coded.
#pragma once

#include "platform/types.h"

constexpr size_t PCX_HEADER_SIZE = 128;
constexpr int PCX_PLANES = 3;

// A byte from this value on is a count, followed by the value to repeat.
constexpr u8 PCX_RUN_MARK = 192;
constexpr int PCX_LONGEST_RUN = 63;
