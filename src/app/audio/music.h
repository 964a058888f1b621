// Background music, and the output volume that is put back at exit.
#pragma once

#include "platform/audio.h"

#include <memory>
#include <string_view>

// Plays one file at a time, over and over.
class MusicPlayer
{
public:
    ~MusicPlayer();

    // Replaces what is playing. A file that is missing or cannot be decoded plays nothing.
    void Play(std::string_view path);

    // Handles MessageType::Music: a file that has ended starts again.
    void OnMusicEvent();

    void Stop();

private:
    std::shared_ptr<AudioOutput> m_output = AudioOutput::Open();
};

inline std::unique_ptr<MusicPlayer> g_pMusicPlayer;

// These three are safe without a player; the first two do nothing while music is switched off.
void PlayFrontEndMusic();
void PlayZoneMusic();
void StopMusic();

// Remembers the output volume. False when there is no mixer.
bool SaveMixerVolume();

// Puts back the remembered volume, if there is one, and closes the mixer.
void RestoreMixerVolume();
