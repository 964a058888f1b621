#include "app/audio/sounds.h"

#include "common/byte_reader.h"
#include "common/error_log.h"
#include "common/format.h"
#include "common/lookup.h"
#include "common/options.h"
#include "common/paths.h"
#include "platform/audio.h"
#include "platform/files.h"

namespace
{

// By sound number. Three weapons share one file.
constexpr std::array<std::string_view, SOUND_COUNT> g_aszSoundFile{
    "System01.wav", "System02.wav", "System03.wav", "System04.wav", "System05.wav", "System06.wav", "System07.wav",
    "System08.wav", "Weapon01.wav", "Weapon02.wav", "Weapon02.wav", "Weapon02.wav", "Weapon05.wav", "Weapon06.wav",
    "Weapon07.wav", "Hit01.wav",    "Hit02.wav",    "Hit03.wav",    "Hit04.wav",    "Skill01.wav",  "Skill02.wav",
    "Skill03.wav",  "Skill04.wav",  "Skill05.wav",  "Skill06.wav",  "Skill07.wav",  "Skill08.wav",  "Skill09.wav",
    "Skill10.wav",  "Skill11.wav",  "Skill12.wav",  "Tools01.wav",  "Tools02.wav",  "Tools03.wav",  "Tools04.wav",
    "Tools05.wav",  "Tools06.wav",  "Tools07.wav",  "Tools08.wav",  "Tools09.wav",  "Tools10.wav",  "Tools11.wav",
    "Tools12.wav",  "Tools13.wav",  "Spell11.wav",  "Spell21.wav",  "Spell31.wav",  "Spell32.wav",  "Spell41.wav",
    "Spell42.wav",
};
static_assert(SOUND_COUNT <= AudioOutput::VOICE_COUNT);

constexpr size_t MAX_WAVE_FILE_BYTES = 32 * 1024 * 1024;
constexpr u32 WAVE_FORMAT_BYTES = 18;
constexpr u16 WAVE_TAG_PCM = 1;

// Each sound has the voice of its own number.
std::shared_ptr<AudioOutput> g_output;
std::array<bool, SOUND_COUNT> g_abSoundLoaded{};

struct ChunkHeader
{
    std::string_view id;
    u32 size = 0;

    // Chunks start on even offsets.
    u64 PaddedSize() const { return u64{size} + size % 2; }
};

ChunkHeader ReadChunkHeader(ByteReader& file)
{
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
    ByteReader fields = file.Records(1, WAVE_FORMAT_BYTES);
    if (chunk.size < WAVE_FORMAT_BYTES || !file.Ok())
        return Refuse("Wave Bad #3");
    if (fields.U16() != WAVE_TAG_PCM)
        return Refuse("Wave Bad #4");

    format.channels = fields.U16();
    format.samplesPerSecond = fields.U32();
    fields.Skip(6); // bytes per second and per frame follow from the rest
    format.bitsPerSample = fields.U16();
    file.Skip(chunk.PaddedSize() - WAVE_FORMAT_BYTES);
    return file.Ok() || Refuse("Wave Bad #5");
}

bool ReadWaveSamples(ByteReader& file, std::span<const u8>& samples)
{
    ChunkHeader chunk = ReadChunkHeader(file);
    while (file.Ok() && chunk.id != "data")
    {
        file.Skip(chunk.PaddedSize());
        chunk = ReadChunkHeader(file);
    }
    if (!file.Ok())
        return Refuse("Wave Bad #6");
    samples = file.Bytes(chunk.size);
    return file.Ok() || Refuse("Can't Read Wave");
}

bool LoadWaveFile(std::string_view path, int voice)
{
    const auto bytes = LoadFile(path, MAX_WAVE_FILE_BYTES);
    if (!bytes)
        return false;

    ByteReader file(*bytes);
    PcmFormat format;
    std::span<const u8> samples;
    if (!ReadWaveFormat(file, format) || !ReadWaveSamples(file, samples))
        return false;
    return g_output->LoadVoice(voice, format, samples) || Refuse("DirectSound Alloc Sound Buffer Failed");
}

} // namespace

bool InitDirectSound()
{
    g_output = AudioOutput::Open();
    if (!g_output)
        return Refuse("DirectSound Failed");

    for (int sound = 0; sound < SOUND_COUNT; ++sound)
        g_abSoundLoaded[sound] = LoadWaveFile(Format("%s\\Sound\\%s", g_szBaseDir, g_aszSoundFile[sound]), sound);
    return true;
}

void ReleaseDirectSound()
{
    for (int sound = 0; g_output && sound < SOUND_COUNT; ++sound)
        g_output->UnloadVoice(sound);
    g_abSoundLoaded = {};
    g_output.reset();
}

void PlaySoundEffect(int sound, bool loop)
{
    const bool* loaded = EntryAt(g_abSoundLoaded, sound);
    if (g_bSoundDevice && g_bEnableSound && loaded && *loaded && !g_output->PlayVoice(sound, loop))
        WriteErrorLog(Format("DirectSound Play Sound Buffer %d Failed", sound));
}
