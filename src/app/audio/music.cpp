/*
 * Chooses the background track for the front end or the current zone, plays it through the shared
 * audio output, and gives access to the output volume. PlayMusicRow looks up the file name and
 * hands the path to the player, which loads the file and passes its bytes on. The volume functions
 * hold a handle of their own, so they work without a player between OpenMixerVolume and
 * CloseMixer.
 */
#include "app/audio/music.h"

#include "common/format.h"
#include "common/lookup.h"
#include "common/options.h"
#include "common/paths.h"
#include "platform/files.h"
#include "world/zone/zone.h"

namespace
{

// The front end's, then one for each zone. A row without a name is silent, and so is one beyond the table.
constexpr std::array<std::string_view, 34> g_aszMusicFile{
    "00.mp3", "",       "",       "",       "18.mp3", "08.mp3", "06.mp3", "29.mp3", "02.mp3",
    "07.mp3", "",       "",       "03.mp3", "19.mp3", "10.mp3", "27.mp3", "26.mp3", "24.mp3",
    "01.mp3", "28.mp3", "09.mp3", "17.mp3", "23.mp3", "22.mp3", "13.mp3", "31.mp3", "25.mp3",
    "",       "05.mp3", "04.mp3", "14.mp3", "33.mp3", "32.mp3", "20.mp3",
};
constexpr int FRONT_END_MUSIC_ROW = 0;
constexpr int g_iZoneMusicRowBase = 1;

constexpr size_t MAX_MUSIC_FILE_BYTES = 64 * 1024 * 1024;

std::shared_ptr<AudioOutput> g_hMixer;

void PlayMusicRow(int row)
{
    // Returns without stopping anything: a track that is already playing when music is switched
    // off goes on until StopMusic is called.
    if (!g_pMusicPlayer || !g_bMusicDevice || !g_bEnableMusic)
        return;
    // A silent row stops the music, or the previous zone's track would carry on.
    if (const std::string_view* name = EntryAt(g_aszMusicFile, row); name && !name->empty())
        g_pMusicPlayer->Play(Format("%s\\BGM\\%s", g_szBaseDir, *name));
    else
        g_pMusicPlayer->Stop();
}

} // namespace

MusicPlayer::~MusicPlayer()
{
    // The output is shared and may outlive the player, so the music has to be ended here.
    Stop();
}

void MusicPlayer::Play(std::string_view path)
{
    // Stopping comes before loading, so a file that fails to load leaves silence and not the old
    // track.
    Stop();
    if (!m_output)
        return;
    if (auto file = LoadFile(path, MAX_MUSIC_FILE_BYTES))
        m_output->PlayMusic(std::move(*file));
}

void MusicPlayer::OnGraphEvent()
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
    PlayMusicRow(FRONT_END_MUSIC_ROW);
}

void PlayZoneMusic()
{
    // Zone 3 uses row 4, "18.mp3".
    PlayMusicRow(g_iZoneMusicRowBase + g_iZone);
}

void StopMusic()
{
    if (g_pMusicPlayer)
        g_pMusicPlayer->Stop();
}

bool OpenMixerVolume()
{
    g_hMixer = AudioOutput::Open();
    return g_hMixer != nullptr;
}

int GetMixerVolume()
{
    return g_hMixer ? g_hMixer->Volume() : 0;
}

void SetMixerVolume(int percent)
{
    if (g_hMixer)
        g_hMixer->SetVolume(percent);
}

void CloseMixer()
{
    g_hMixer.reset();
}
