/*
 * Turns float samples into complete one-channel files in memory: the wave file is laid out by
 * hand, the MP3 comes from LAME.
 */
#include "sample/writers/audio.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace sample
{

Bytes WaveFile(const Samples& samples, int rate)
{
    // 12 bytes of RIFF head, 26 of format chunk and 8 of data head. With 100 samples the file has
    // 246 bytes and the RIFF size says 238, as it leaves out the first 8.
    constexpr int HEADER_BYTES = 46;
    const auto dataBytes = 2 * std::ssize(samples);
    Bytes file(HEADER_BYTES + dataBytes);
    file.Text(0, "RIFF").U32(4, std::ssize(file) - 8).Text(8, "WAVE");
    file.Text(12, "fmt ").U32(16, 18).U16(20, 1).U16(22, 1).U32(24, rate).U32(28, 2 * rate).U16(32, 2).U16(34, 16);
    file.Text(38, "data").U32(42, dataBytes);
    // Without the clamp a sample of 1.5 would overflow 16 bits and wrap round.
    for (size_t n = 0; n < samples.size(); ++n)
        file.U16(HEADER_BYTES + 2 * n, std::lround(std::clamp(samples[n], -1.0f, 1.0f) * 32767));
    return file;
}

Bytes Mp3File(const Samples& samples)
{
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, SAMPLE_RATE);
    lame_set_brate(lame, 64);
    lame_set_bWriteVbrTag(lame, 0);
    if (lame_init_params(lame) < 0)
        throw std::runtime_error("the MP3 encoder refused its settings");

    // The most that the encoder can write, by its own reckoning.
    const int count = static_cast<int>(samples.size());
    // One 7200 is for the encoding call, the other for the flush.
    const int room = count * 5 / 4 + 2 * 7200;
    Bytes file(room);
    const int size = lame_encode_buffer_ieee_float(lame, samples.data(), nullptr, count, file.data(), room);
    // A failed encoding skips the flush and hands its negative code on to the check below.
    const int rest = size < 0 ? size : lame_encode_flush(lame, file.data() + size, room - size);
    if (rest < 0)
        throw std::runtime_error("MP3 encoding failed");
    file.resize(size + rest);
    return file;
}

} // namespace sample
