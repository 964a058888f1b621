/*
 * Loads the sound effects into the voices of the audio output and plays them by number.
 * InitDirectSound opens the output and fills the voices, recording for each number whether that
 * worked. PlaySoundEffect relies on those flags, and ReleaseDirectSound clears them along with the
 * output.
 */
#include "app/audio/sounds.h"

#include "app/audio/wave_file.h"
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
// A sound's number is also its voice index, so the output needs at least as many voices as there
// are sounds.
static_assert(SOUND_COUNT <= AudioOutput::VOICE_COUNT);

constexpr size_t MAX_WAVE_FILE_BYTES = 32 * 1024 * 1024;

// Each sound has the voice of its own number.
std::shared_ptr<AudioOutput> g_output;
// A true flag also means that g_output is set, which PlaySoundEffect counts on.
std::array<bool, SOUND_COUNT> g_abSoundLoaded{};

bool Refuse(std::string_view reason)
{
    WriteErrorLog(reason);
    return false;
}

bool LoadWaveFile(std::string_view path, int voice)
{
    // The samples in wave point into these bytes, so they must stay alive until LoadVoice has
    // returned.
    const auto bytes = LoadFile(path, MAX_WAVE_FILE_BYTES);
    if (!bytes)
        return false;

    WaveSound wave;
    if (!ReadWaveFile(*bytes, wave))
        return false;
    return g_output->LoadVoice(voice, wave.format, wave.samples) || Refuse("DirectSound Alloc Sound Buffer Failed");
}

} // namespace

bool InitDirectSound()
{
    g_output = AudioOutput::Open();
    if (!g_output)
        return Refuse("DirectSound Failed");

    // A failed file leaves its flag false and the loop goes on, so one bad file does not fail the
    // start-up.
    for (int sound = 0; sound < SOUND_COUNT; ++sound)
        g_abSoundLoaded[sound] = LoadWaveFile(Format("%s\\Sound\\%s", g_szBaseDir, g_aszSoundFile[sound]), sound);
    return true;
}

void ReleaseDirectSound()
{
    // Testing g_output in the condition lets this run when the output was never opened. Voices are
    // unloaded one by one because the output is shared and may live on after the reset.
    for (int sound = 0; g_output && sound < SOUND_COUNT; ++sound)
        g_output->UnloadVoice(sound);
    g_abSoundLoaded = {};
    g_output.reset();
}

void PlaySoundEffect(int sound, bool loop)
{
    const bool* loaded = EntryAt(g_abSoundLoaded, sound);
    // The order matters: the flag is tested before g_output is used, so a call before
    // InitDirectSound or after ReleaseDirectSound plays nothing.
    if (g_bSoundDevice && g_bEnableSound && loaded && *loaded && !g_output->PlayVoice(sound, loop))
        WriteErrorLog(Format("DirectSound Play Sound Buffer %d Failed", sound));
}
