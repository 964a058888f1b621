// Wave and MP3 files of one channel.
#pragma once

#include "sample/writers/bytes.h"

namespace sample
{

// From -1 to 1.
using Samples = std::vector<float>;

constexpr int SAMPLE_RATE = 22050;

// 16-bit PCM, with the format chunk of 18 bytes that the client insists on.
Bytes WaveFile(const Samples& samples, int rate = SAMPLE_RATE);

Bytes Mp3File(const Samples& samples);

} // namespace sample
