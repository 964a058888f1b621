/*
 * Reads a PCM wave file from memory without copying its samples. ReadWaveFormat checks the form's
 * header and takes the format, leaving the reader at the next chunk. ReadWaveSamples goes on from
 * there to the "data" chunk, so the two must run in that order on the same reader.
 */
#include "app/audio/wave_file.h"

#include "common/byte_reader.h"
#include "common/error_log.h"

#include <string_view>

namespace
{

constexpr u32 WAVE_FORMAT_BYTES = 18;
constexpr u16 WAVE_TAG_PCM = 1;

struct ChunkHeader
{
    std::string_view id;
    u32 size = 0;

    // Chunks start on even offsets.
    u64 PaddedSize() const { return u64{size} + size % 2; }
};

ChunkHeader ReadChunkHeader(ByteReader& file)
{
    // Braced initialisers are evaluated left to right, so the id is read before the size.
    return {.id = file.Text(4), .size = file.U32()};
}

bool Refuse(std::string_view reason)
{
    WriteErrorLog(reason);
    return false;
}

// The first chunk of the form is taken for the format, whatever it is called.
bool ReadWaveFormat(ByteReader& file, PcmFormat& format)
{
    if (ReadChunkHeader(file).id != "RIFF" || file.Text(4) != "WAVE")
        return Refuse("Wave Bad #1");
    const ChunkHeader chunk = ReadChunkHeader(file);
    if (!file.Ok())
        return Refuse("Wave Bad #2");
    // A reader of its own for the 18 format bytes; the main reader has then moved past them. The
    // last 2 of the 18 are not read.
    ByteReader fields = file.Records(1, WAVE_FORMAT_BYTES);
    if (chunk.size < WAVE_FORMAT_BYTES || !file.Ok())
        return Refuse("Wave Bad #3");
    if (fields.U16() != WAVE_TAG_PCM)
        return Refuse("Wave Bad #4");

    format.channels = fields.U16();
    format.samplesPerSecond = fields.U32();
    fields.Skip(6); // bytes per second and per frame follow from the rest
    format.bitsPerSample = fields.U16();
    // The size was checked to be at least 18, or this unsigned subtraction would wrap. A chunk of
    // 18 bytes skips nothing more, one of 40 skips 22.
    file.Skip(chunk.PaddedSize() - WAVE_FORMAT_BYTES);
    return file.Ok() || Refuse("Wave Bad #5");
}

bool ReadWaveSamples(ByteReader& file, std::span<const u8>& samples)
{
    ChunkHeader chunk = ReadChunkHeader(file);
    // Other chunks are passed over with their padding: one of 5 bytes skips 6. Without a "data"
    // chunk the loop ends when the reader runs out.
    while (file.Ok() && chunk.id != "data")
    {
        file.Skip(chunk.PaddedSize());
        chunk = ReadChunkHeader(file);
    }
    if (!file.Ok())
        return Refuse("Wave Bad #6");
    // The plain size, without padding, so a missing pad byte at the end of the file does no harm.
    samples = file.Bytes(chunk.size);
    return file.Ok() || Refuse("Can't Read Wave");
}

} // namespace

bool ReadWaveFile(std::span<const u8> file, WaveSound& wave)
{
    ByteReader reader(file);
    return ReadWaveFormat(reader, wave.format) && ReadWaveSamples(reader, wave.samples);
}
