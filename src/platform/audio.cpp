#include "platform/audio.h"

#include "platform/messages.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstdarg>

namespace
{

constexpr int OUTPUT_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int OUTPUT_BUFFER_FRAMES = 1024;

// Together these bound what a sound can grow to when it is converted.
constexpr u32 MIN_SAMPLE_RATE = 100;
constexpr u32 MAX_SAMPLE_RATE = 200000;
constexpr u64 MAX_SOUND_SECONDS = 120;

bool IsPlayable(const PcmFormat& format)
{
    return (format.channels == 1 || format.channels == 2) &&
           (format.bitsPerSample == 8 || format.bitsPerSample == 16) && format.samplesPerSecond >= MIN_SAMPLE_RATE &&
           format.samplesPerSecond <= MAX_SAMPLE_RATE;
}

// The whole frames among the samples; none for a sound that cannot be played.
std::span<const u8> PlayablePart(const PcmFormat& format, std::span<const u8> samples)
{
    if (!IsPlayable(format))
        return {};
    const size_t frameSize = size_t{format.channels} * format.bitsPerSample / 8;
    const size_t frames = samples.size() / frameSize;
    return samples.first(frames <= MAX_SOUND_SECONDS * format.samplesPerSecond ? frames * frameSize : 0);
}

// Empty on failure.
std::vector<u8> ConvertForOutput(const PcmFormat& format, std::span<const u8> samples)
{
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB,
                          static_cast<u8>(format.channels), static_cast<int>(format.samplesPerSecond), AUDIO_S16SYS,
                          OUTPUT_CHANNELS, OUTPUT_RATE) < 0)
        return {};

    std::vector<u8> work(samples.size() * conversion.len_mult);
    std::ranges::copy(samples, work.begin());
    conversion.buf = work.data();
    conversion.len = static_cast<int>(samples.size());
    if (SDL_ConvertAudio(&conversion) != 0)
        return {};
    return {work.begin(), work.begin() + conversion.len_cvt};
}

// The error handler of the sound library that SDL uses on Linux, which otherwise writes each failed step of finding a
// device to the terminal. A missing device is the caller's to report, once.
using SoundLibraryErrorHandler = void (*)(const char*, int, const char*, int, const char*, va_list);
using SetSoundLibraryErrorHandler = SoundLibraryErrorHandler (*)(SoundLibraryErrorHandler);

void IgnoreSoundLibraryError(const char*, int, const char*, int, const char*, va_list) {}

// Quiets the library on this thread, for as long as the object lives. The library stays loaded, so that SDL finds
// the same one.
class QuietSoundLibrary
{
public:
    QuietSoundLibrary()
    {
        static void* const library = dlopen("libasound.so.2", RTLD_NOW);
        if (library)
            m_set = reinterpret_cast<SetSoundLibraryErrorHandler>(dlsym(library, "snd_lib_error_set_local"));
        if (m_set)
            m_previous = m_set(IgnoreSoundLibraryError);
    }
    ~QuietSoundLibrary()
    {
        if (m_set)
            m_set(m_previous);
    }
    QuietSoundLibrary(const QuietSoundLibrary&) = delete;
    QuietSoundLibrary& operator=(const QuietSoundLibrary&) = delete;

private:
    SetSoundLibraryErrorHandler m_set = nullptr;
    SoundLibraryErrorHandler m_previous = nullptr;
};

// Runs on the mixer's thread.
void PostMusicEnded()
{
    PostWindowMessage({.type = MessageType::Music});
}

} // namespace

struct AudioOutput::State
{
    // Its samples are converted, and get their chunk, when they are first played: doing all at once delays start-up.
    struct Voice
    {
        PcmFormat format;
        std::vector<u8> samples;
        Mix_Chunk* chunk = nullptr;
    };

    std::array<Voice, VOICE_COUNT> voices;
    std::vector<u8> musicFile; // decoded from here while it plays
    Mix_Music* music = nullptr;
    int volume = 100;
};

std::shared_ptr<AudioOutput> AudioOutput::Open()
{
    static std::weak_ptr<AudioOutput> shared;
    if (auto output = shared.lock())
        return output;

    const QuietSoundLibrary quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    if (Mix_OpenAudioDevice(OUTPUT_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, OUTPUT_BUFFER_FRAMES, nullptr, 0) != 0)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::shared_ptr<AudioOutput> output(new AudioOutput);
    shared = output;
    return output;
}

AudioOutput::AudioOutput() : m_state(std::make_unique<State>())
{
    Mix_AllocateChannels(VOICE_COUNT);
    Mix_HookMusicFinished(PostMusicEnded);
    SetVolume(m_state->volume);
}

AudioOutput::~AudioOutput()
{
    Mix_HookMusicFinished(nullptr);
    StopMusic();
    for (int voice = 0; voice < VOICE_COUNT; ++voice)
        UnloadVoice(voice);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::LoadVoice(int voice, const PcmFormat& format, std::span<const u8> samples)
{
    UnloadVoice(voice);
    samples = PlayablePart(format, samples);
    m_state->voices[voice] = {format, {samples.begin(), samples.end()}};
    return !samples.empty();
}

void AudioOutput::UnloadVoice(int voice)
{
    // Freeing a chunk also halts it.
    Mix_FreeChunk(m_state->voices[voice].chunk);
    m_state->voices[voice] = {};
}

bool AudioOutput::PlayVoice(int voice, bool loop)
{
    auto& [format, samples, chunk] = m_state->voices[voice];
    if (!chunk && !samples.empty())
    {
        samples = ConvertForOutput(format, samples);
        if (!samples.empty())
            chunk = Mix_QuickLoad_RAW(samples.data(), static_cast<u32>(samples.size()));
    }
    return Mix_PlayChannel(voice, chunk, loop ? -1 : 0) == voice;
}

bool AudioOutput::PlayMusic(std::vector<u8> file)
{
    StopMusic();
    m_state->musicFile = std::move(file);
    if (SDL_RWops* source = SDL_RWFromConstMem(m_state->musicFile.data(), static_cast<int>(m_state->musicFile.size())))
        m_state->music = Mix_LoadMUSType_RW(source, MUS_MP3, SDL_TRUE);
    return RestartMusic();
}

bool AudioOutput::HasMusicEnded() const
{
    return m_state->music && !Mix_PlayingMusic();
}

bool AudioOutput::RestartMusic()
{
    return m_state->music && Mix_PlayMusic(m_state->music, 1) == 0;
}

void AudioOutput::StopMusic()
{
    Mix_FreeMusic(m_state->music);
    m_state->music = nullptr;
    m_state->musicFile = {};
}

int AudioOutput::Volume() const
{
    return m_state->volume;
}

void AudioOutput::SetVolume(int percent)
{
    m_state->volume = std::clamp(percent, 0, 100);
    const int level = m_state->volume * MIX_MAX_VOLUME / 100;
    Mix_Volume(-1, level);
    Mix_VolumeMusic(level);
}
