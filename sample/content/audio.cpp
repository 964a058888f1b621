/*
 * Composes the game's sound effects and music from notes and saves them as wave and MP3 files. For
 * an effect, WriteSounds passes a number to its family's function, which returns a Track; the
 * track is mixed to a peak level, encoded and saved under the family's name and that number. For
 * music, Perform walks through a tune's eight bars, laying a harp accompaniment under the lead
 * instrument, and WriteMusic mixes and saves the result.
 */
#include "sample/content/audio.h"

#include "sample/art/synthesiser.h"

#include <array>

namespace sample
{
namespace
{

// Low enough for a few effects and the music to mix without clipping.
constexpr double EFFECT_PEAK = 0.3;
constexpr double MUSIC_PEAK = 0.25;

// A family's sounds differ by their number, which mostly picks a pitch from a scale on which nothing clashes.
double Pentatonic(double root, int degree)
{
    // Each five degrees climb an octave: degree 7 gives 12 for the octave and 4 from the list, so
    // root + 16. The degree must not be negative, as its remainder is the index.
    return root + 12 * (degree / 5) + std::array{0, 2, 4, 7, 9}[degree % 5];
}

Track Signal(int number)
{
    if (number == 1)
        return Track().Play(HARP, {0, 0.07, 84, -5});
    if (number == 8)
        return Track().Play(DRUM, {0, 0.5, 48, -14}).Rush({0, 0.45, 72, -20}, 0);
    return Track().Run(BELL, {0, 0.45, Pentatonic(70, number)}, 0.08, {0, number % 2 ? 5 : 7, 12});
}

Track Weapon(int number)
{
    if (number == 1)
        return Track().Play(HARP, {0, 0.2, 52, 3}).Rush({0.02, 0.2, 98, -10, 0.5}, 0.2);
    // Higher numbers swing longer and lower: 2 lasts 0.19 at pitch 96, 7 lasts 0.265 at pitch 86.
    // The 100.0 keeps the pitch a double, since a brace list refuses to narrow a computed int.
    return Track().Rush({0, 0.16 + 0.015 * number, 100.0 - 2 * number, -18}, 0.5);
}

Track Hit(int number)
{
    if (number == 1)
        return Track().Rush({0, 0.22, 80, 14}, 0.6);
    return Track().Play(DRUM, {0, 0.18, 50.0 + 2 * number, -16}).Rush({0, 0.08, 82.0 + 3 * number, -12, 0.8}, 0);
}

Track Skill(int number)
{
    // Number 5 starts the second octave, at 57 + 12 = 69. The rush lies an octave above the tune,
    // which odd numbers give to the harp and even ones to the bell.
    const double pitch = Pentatonic(57, number);
    Track track;
    track.Rush({0, 0.4, pitch + 12, 12, 0.5}, 0.5);
    return track.Run(number % 2 ? HARP : BELL, {0.08, 0.5, pitch}, 0.06, {0, 7, 12, 14}).Echo(0.13, 0.3);
}

// The first eight bubble like a draught; the others rustle like a scroll.
Track Tool(int number)
{
    const double pitch = Pentatonic(58, number);
    if (number <= 8)
        return Track().Run(HARP, {0, 0.11, pitch, 9}, 0.09, {0, 3, 1, 6});
    return Track().Rush({0, 0.2, 102, -4}, 0.3).Run(BELL, {0.15, 0.5, pitch, 0, 0.5}, 0.07, {0, 7});
}

// The tens give the element: ice, fire, lightning, earth.
Track Spell(int number)
{
    // The units digit raises the pitch by three semitones a step, so 32 sounds above 31. Only
    // lightning and earth use it: a second ice or fire number would sound just like the first.
    const double shift = 3 * (number % 10);
    Track track;
    if (number < 20)
        track.Run(BELL, {0, 0.4, 96}, 0.045, {0, -5, 2, -3, -8, -1}).Rush({0, 0.5, 104, -6, 0.4}, 0.3);
    else if (number < 30)
        track.Rush({0, 0.9, 76, -18}, 0.15).Play(DRUM, {0.08, 0.6, 43, -8});
    else if (number < 40)
        track.Rush({0, 0.15, 104, -10}, 0).Play(HARP, {0, 0.2, 92 + shift, -40}).Rush({0.08, 0.8, 55, -10}, 0.1);
    else
        track.Run(DRUM, {0, 0.3, 38 + shift, -6}, 0.1, {0, 4, -2, 2}).Rush({0, 0.8, 52 + shift, -8}, 0.2);
    return track.Echo(0.17, 0.3);
}

struct Family
{
    std::string name;
    Track (*play)(int number);
    std::vector<int> numbers;
};

// A bar of three beats, in semitones above the key note.
struct Bar
{
    int root = 0;
    // 4 makes the chord major, 3 minor.
    int third = 4;
    // One entry for each beat, counted from the tune's key and not from this bar's root.
    std::array<int, 3> melody{};
};

// In a melody: the last note rings on.
constexpr int HOLD = 99;

struct Tune
{
    const char* file;
    Instrument lead;
    double key = 0;
    double beat = 0; // seconds
    std::array<Bar, 8> bars;
};

// clang-format off
constexpr Tune TUNES[]{
    {"00.mp3", BELL, 62, 0.5,
     {{{0, 4, {7, HOLD, 12}}, {-5, 4, {11, HOLD, 7}}, {-3, 3, {9, 12, 16}}, {-8, 3, {11, HOLD, HOLD}},
       {-7, 4, {9, HOLD, 12}}, {0, 4, {7, 4, 0}}, {-5, 4, {2, 7, 11}}, {0, 4, {12, HOLD, HOLD}}}}},
    {"13.mp3", FLUTE, 67, 0.38,
     {{{0, 4, {4, 7, 12}}, {-7, 4, {9, HOLD, 5}}, {0, 4, {7, 4, 0}}, {-5, 4, {2, HOLD, 7}},
       {-3, 3, {4, 9, 12}}, {-7, 4, {12, 9, 5}}, {-5, 4, {7, 11, 14}}, {0, 4, {12, HOLD, HOLD}}}}},
    {"14.mp3", FLUTE, 64, 0.52,
     {{{0, 3, {7, HOLD, 3}}, {-2, 4, {5, HOLD, 2}}, {-4, 4, {3, 8, 12}}, {-2, 4, {10, HOLD, HOLD}},
       {-9, 4, {7, 10, 15}}, {-7, 3, {12, HOLD, 8}}, {-5, 3, {7, 5, 2}}, {0, 3, {0, HOLD, HOLD}}}}},
};
// clang-format on

// The last bar rings out, which hides the moment in which the client rewinds.
Track Perform(const Tune& tune)
{
    Track track;
    double time = 0;
    for (const Bar& bar : tune.bars)
    {
        // The harp plays an octave below the key: with key 62 and root -5, the chord starts from
        // 45.
        const Note chord{.start = time, .length = 2 * tune.beat, .pitch = tune.key - 12 + bar.root, .level = 0.4};
        // The address tells the last bar from one with equal contents, so the loop must go by
        // reference. Six notes at half a beat fill a bar; the last bar has three and then falls
        // silent.
        if (&bar == &tune.bars.back())
            track.Run(HARP, chord, tune.beat / 2, {0, 7, 12});
        else
            track.Run(HARP, chord, tune.beat / 2, {0, 7, 12, 12 + bar.third, 12, 7});
        for (const int note : bar.melody)
        {
            // A held beat strikes nothing but still moves the time on, which keeps the melody in
            // step with the harp.
            if (note != HOLD)
                track.Play(tune.lead, {.start = time, .length = 3 * tune.beat, .pitch = tune.key + note});
            time += tune.beat;
        }
    }
    return track.Echo(tune.beat / 2, 0.25);
}

} // namespace

void WriteSounds(const std::filesystem::path& folder)
{
    const Family families[]{
        {"System", Signal, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"Weapon", Weapon, {1, 2, 5, 6, 7}},
        {"Hit", Hit, {1, 2, 3, 4}},
        {"Skill", Skill, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"Tools", Tool, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"Spell", Spell, {11, 21, 31, 32, 41, 42}},
    };
    // Numbers below 10 get a leading zero, as in Skill09.wav and Skill10.wav.
    for (const auto& [name, play, numbers] : families)
        for (const int number : numbers)
            Save(folder / "Sound" / (name + (number < 10 ? "0" : "") + std::to_string(number) + ".wav"),
                 WaveFile(play(number).Mixed(EFFECT_PEAK)));
}

void WriteMusic(const std::filesystem::path& folder)
{
    for (const Tune& tune : TUNES)
        Save(folder / "BGM" / tune.file, Mp3File(Perform(tune).Mixed(MUSIC_PEAK)));
}

} // namespace sample
