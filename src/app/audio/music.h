// Background music, and the output volume.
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
    void OnGraphEvent();

    void Stop();

private:
    std::shared_ptr<AudioOutput> m_output = AudioOutput::Open();
};

inline std::unique_ptr<MusicPlayer> g_pMusicPlayer;

// These three are safe without a player; the first two do nothing while music is switched off.
void PlayFrontEndMusic();
void PlayZoneMusic();
void StopMusic();

// False when there is no mixer; the volume, in percent, then reads as 0 and cannot be set.
bool OpenMixerVolume();
int GetMixerVolume();
void SetMixerVolume(int percent);
void CloseMixer();
