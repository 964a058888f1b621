#include "app/audio/music.h"

#include "common/format.h"
#include "common/lookup.h"
#include "common/options.h"
#include "common/paths.h"
#include "platform/files.h"
#include "world/zone/zone.h"

namespace
{

constexpr std::string_view FRONT_END_MUSIC = "00.mp3";

// By zone number; zones without a name here are silent.
constexpr std::array<std::string_view, 33> ZONE_MUSIC{
    "",       "",       "",       "18.mp3", "08.mp3", "06.mp3", "29.mp3", "02.mp3", "07.mp3", "",       "",
    "03.mp3", "19.mp3", "10.mp3", "27.mp3", "26.mp3", "24.mp3", "01.mp3", "28.mp3", "09.mp3", "17.mp3", "23.mp3",
    "22.mp3", "13.mp3", "31.mp3", "25.mp3", "",       "05.mp3", "04.mp3", "14.mp3", "33.mp3", "32.mp3", "20.mp3",
};

constexpr size_t MAX_MUSIC_FILE_BYTES = 64 * 1024 * 1024;

std::shared_ptr<AudioOutput> g_mixer;
int g_iSavedVolume = 0;

void PlayMusicFile(std::string_view name)
{
    if (!g_pMusicPlayer || !g_bMusicDevice || !g_bEnableMusic)
        return;
    if (name.empty())
        g_pMusicPlayer->Stop();
    else
        g_pMusicPlayer->Play(Format("%s\\BGM\\%s", g_szBaseDir, name));
}

} // namespace

MusicPlayer::~MusicPlayer()
{
    Stop();
}

void MusicPlayer::Play(std::string_view path)
{
    Stop();
    if (!m_output)
        return;
    if (auto file = LoadFile(path, MAX_MUSIC_FILE_BYTES))
        m_output->PlayMusic(std::move(*file));
}

void MusicPlayer::OnMusicEvent()
{
    // The message may be about a file that has been replaced since.
    if (m_output && m_output->HasMusicEnded() && !m_output->RestartMusic())
        Stop();
}

void MusicPlayer::Stop()
{
    if (m_output)
        m_output->StopMusic();
}

void PlayFrontEndMusic()
{
    PlayMusicFile(FRONT_END_MUSIC);
}

void PlayZoneMusic()
{
    const std::string_view* name = EntryAt(ZONE_MUSIC, g_iZone);
    PlayMusicFile(name ? *name : "");
}

void StopMusic()
{
    if (g_pMusicPlayer)
        g_pMusicPlayer->Stop();
}

bool SaveMixerVolume()
{
    g_mixer = AudioOutput::Open();
    g_iSavedVolume = g_mixer ? g_mixer->Volume() : 0;
    return g_mixer != nullptr;
}

void RestoreMixerVolume()
{
    if (g_mixer && g_iSavedVolume != 0)
        g_mixer->SetVolume(g_iSavedVolume);
    g_mixer.reset();
}
