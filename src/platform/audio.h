// Sound effects and one music stream, mixed into this program's own output.
#pragma once

#include "platform/types.h"

#include <memory>
#include <span>
#include <vector>

// Interleaved little-endian samples; those of 8 bits are unsigned.
struct PcmFormat
{
    u16 channels = 0;
    u32 samplesPerSecond = 0;
    u16 bitsPerSample = 0;
};

// The audio device stays open for as long as anybody holds it.
class AudioOutput
{
public:
    static constexpr int VOICE_COUNT = 64;

    // Every caller shares the one output. Null when there is no audio device.
    static std::shared_ptr<AudioOutput> Open();
    ~AudioOutput();

    // Gives a voice, below VOICE_COUNT, its sound. False for a format that cannot be played.
    bool LoadVoice(int voice, const PcmFormat& format, std::span<const u8> samples);
    void UnloadVoice(int voice);

    // Plays from the beginning, cutting off what the voice was playing.
    bool PlayVoice(int voice, bool loop);

    // Plays an MP3 file once, in place of the last one; MessageType::Music is posted when it ends.
    bool PlayMusic(std::vector<u8> file);
    bool HasMusicEnded() const;
    bool RestartMusic();
    void StopMusic();

    // In percent. It is this program's volume, never the desktop's.
    int Volume() const;
    void SetVolume(int percent);

private:
    struct State;

    AudioOutput();

    std::unique_ptr<State> m_state;
};
