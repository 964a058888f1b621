/*
 * Checks sound effects and music by what reaches the mixer's output. SDL's disk driver writes the
 * mixed samples to output.raw, and ListenUntil returns what was added since the last call, so the
 * order of the listening calls matters. The tests that expect silence also expect something
 * audible before or after it, so that a dead output cannot pass them.
 */
#include "app/audio/music.h"
#include "app/audio/sounds.h"
#include "common/error_log.h"
#include "common/message_text.h"
#include "common/options.h"
#include "platform/clock.h"
#include "sample/content/zones.h"
#include "sample/writers/audio.h"
#include "support/client_test.h"
#include "world/zone/zone.h"

#include <algorithm>

namespace
{

using Output = std::vector<i16>;
using Lines = std::vector<std::string>;

constexpr int OUTPUT_RATE = 44100;
// Two channels make 88200 values a second, so Listen waits for half a second by default.
constexpr size_t SECOND = 2 * OUTPUT_RATE; // output samples

size_t CountLoud(const Output& output)
{
    // Values up to 100 either way pass as silence.
    return std::ranges::count_if(output, [](i16 sample) { return std::abs(sample) > 100; });
}

// The mixer writes into a file, a few times faster than it would play.
class AudioTest : public testing::Test
{
protected:
    AudioTest()
    {
        // SDL reads these when the audio output is opened, so they have to be set before a test
        // does that.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "output.raw", 1);
        setenv("SDL_DISKAUDIODELAY", "4", 1);
        LoadMessageTexts("Data\\Message.txt");
        ResetErrorLog("Error.Log");
    }

    ~AudioTest() override
    {
        g_pMusicPlayer.reset();
        ReleaseDirectSound();
    }

    // What comes out from now on, until it is enough.
    Output ListenUntil(const std::function<bool(const Output&)>& enough)
    {
        Output output;
        // After 30 seconds it returns what there is, so that a missing sound fails the caller's
        // check instead of hanging the test.
        for (const u32 start = NowMs(); !enough(output) && NowMs() - start < 30'000; SleepMs(5))
        {
            // This loop stands in for the game's own message handling; without it the player would
            // not get its music events.
            while (const auto message = PollWindowMessage())
                if (message->type == MessageType::Music && g_pMusicPlayer)
                    g_pMusicPlayer->OnGraphEvent();
            const std::string bytes = ReadText("output.raw").substr(m_heard);
            // The file may end in the middle of a sample. Of 7 new bytes, 3 samples are used and
            // m_heard moves by 6, so the last byte is read again next time.
            output.resize(bytes.size() / 2);
            std::copy_n(bytes.begin(), 2 * output.size(), reinterpret_cast<char*>(output.data()));
        }
        m_heard += 2 * output.size();
        return output;
    }

    Output Listen(size_t samples = SECOND / 2)
    {
        return ListenUntil([=](const Output& output) { return output.size() >= samples; });
    }

    bool HearsSomething()
    {
        return CountLoud(ListenUntil([](const Output& output) { return CountLoud(output) > 0; })) > 0;
    }

    // First lets out what was mixed before.
    bool FallsSilent()
    {
        Listen();
        return CountLoud(Listen()) == 0;
    }

    GameFolder folder;

private:
    // Counted in bytes, not samples.
    size_t m_heard = 0;
};

TEST_F(AudioTest, PlayingAnEffectAgainRestartsIt)
{
    // The sound lasts 20 seconds, so the first playing is still going when the second starts. With
    // two voices the opening would reach only -8192 + 4096 = -4096, and the body would rise to
    // 8192.
    constexpr i16 OPENING = -8192;
    constexpr i16 BODY = 4096;
    sample::Samples sound(20 * OUTPUT_RATE, BODY / 32767.0f);
    sound.front() = OPENING / 32767.0f;
    sample::Save("Sound/System01.wav", sample::WaveFile(sound, OUTPUT_RATE));
    ASSERT_TRUE(InitDirectSound());

    // A second voice would add the opening to the body.
    const auto opens = [](const Output& output)
    { return std::ranges::any_of(output, [](i16 sample) { return sample < 0; }); };
    for (int time = 0; time < 2; ++time)
    {
        PlaySoundEffect(SOUND_CLICK);
        EXPECT_NEAR(std::ranges::min(ListenUntil(opens)), OPENING, 2);
        EXPECT_NEAR(std::ranges::max(Listen()), BODY, 2);
    }
}

TEST_F(AudioTest, TheSampleSoundsLoadAndTheSwitchSilencesThem)
{
    ASSERT_TRUE(InitDirectSound());
    EXPECT_EQ(folder.LoggedLines(), Lines{});
    for (const int unknown : {-1, 50, 1 << 30})
        PlaySoundEffect(unknown);
    g_bEnableSound = false;
    PlaySoundEffect(SOUND_SPELL_42, true);
    EXPECT_TRUE(FallsSilent());

    // Hearing the same effect now shows that the silence came from the switch.
    g_bEnableSound = true;
    PlaySoundEffect(SOUND_SPELL_42);
    EXPECT_TRUE(HearsSomething());
}

TEST_F(AudioTest, ABrokenWaveFileSilencesOnlyItsOwnNumber)
{
    const auto wave = [] { return sample::WaveFile(sample::Samples(2000, 0.5f)); };
    // Each entry starts from a fresh wave file and spoils it in one place. Offset 8 holds the form
    // type, 16 the size of the format chunk, 20 the format tag and 22 the channel count.
    const sample::Bytes broken[]{wave().Text(8, "AVI "), wave().Slice(0, 15), wave().U32(16, 16),
                                 wave().U16(20, 2),      wave().U32(16, -1),  wave().Text(38, "junk"),
                                 wave().Slice(0, 100),   wave().U32(22, 0)};
    for (size_t n = 0; n < std::size(broken); ++n)
        sample::Save("Sound/System0" + std::to_string(n + 1) + ".wav", broken[n]);
    std::filesystem::remove("Sound/Weapon01.wav");

    ASSERT_TRUE(InitDirectSound());
    EXPECT_EQ(folder.LoggedLines(), (Lines{"Wave Bad #1", "Wave Bad #2", "Wave Bad #3", "Wave Bad #4", "Wave Bad #5",
                                           "Wave Bad #6", "Can't Read Wave", "DirectSound Alloc Sound Buffer Failed"}));
    for (int sound = 0; sound <= SOUND_DAGGER; ++sound)
        PlaySoundEffect(sound, true);
    EXPECT_TRUE(FallsSilent());
    // The next number must still play, which shows that the bad files did not stop the loading of
    // the rest.
    PlaySoundEffect(SOUND_DAGGER + 1);
    EXPECT_TRUE(HearsSomething());
}

TEST_F(AudioTest, MusicGoesOnPastTheEndOfItsFile)
{
    // A quarter of a second in stereo gives about 22050 output samples, far fewer than the 88200
    // loud ones asked for below, so the count is reached only if the file repeats.
    sample::Samples tone(sample::SAMPLE_RATE / 4);
    for (size_t n = 0; n < tone.size(); ++n)
        tone[n] = n / 25 % 2 ? 0.4f : -0.4f;
    sample::Save("BGM/00.mp3", sample::Mp3File(tone));

    g_pMusicPlayer = std::make_unique<MusicPlayer>();
    PlayFrontEndMusic();
    EXPECT_GT(CountLoud(ListenUntil([](const Output& output) { return CountLoud(output) > SECOND; })), SECOND);
    StopMusic();
    EXPECT_TRUE(FallsSilent());

    g_bEnableMusic = false;
    PlayFrontEndMusic();
    EXPECT_TRUE(FallsSilent());
}

TEST_F(AudioTest, AZoneWithoutPlayableMusicEndsTheLastZones)
{
    WriteText("BGM/07.mp3", std::string(5000, 'x'));
    WriteText("BGM/02.mp3", "");
    g_pMusicPlayer = std::make_unique<MusicPlayer>();

    // Broken, empty, missing, none named, beyond the table.
    for (const int silentZone : {8, 7, 3, 9, 127})
    {
        // Zone 8 follows the meadow and the other four follow the village. Music has to be heard
        // first, or the silence after the change would prove nothing.
        g_iZone = (silentZone % 2 ? sample::VILLAGE_ZONE : sample::MEADOW_ZONE).number;
        PlayZoneMusic();
        EXPECT_TRUE(HearsSomething());
        g_iZone = silentZone;
        PlayZoneMusic();
        EXPECT_TRUE(FallsSilent()) << silentZone;
    }
}

TEST_F(ClientTest, RunsSilentWithoutAnAudioDevice)
{
    // The test uses ClientTest because the constructor of AudioTest would select the disk driver.
    // The variable must be set before GoToWorld starts the client.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    GoToWorld();
    PlaySoundEffect(SOUND_CLICK);
    RunFrames(2);
    EXPECT_TRUE(IsRunning());
    // Exactly one line is expected, so the effect played after the failed start must not log it
    // again.
    EXPECT_EQ(std::ranges::count(folder.LoggedLines(), "DirectSound Failed"), 1);
}

} // namespace
