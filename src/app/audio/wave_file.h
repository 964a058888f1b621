// The wave files of the sound effects: a RIFF form whose first chunk is the PCM format, with a "data" chunk after it.
#pragma once

#include "platform/audio.h"

#include <span>

struct WaveSound
{
    PcmFormat format;
    std::span<const u8> samples; // points into the file
};

// False, after logging why, for a file that is no PCM wave or is cut short.
bool ReadWaveFile(std::span<const u8> file, WaveSound& wave);
