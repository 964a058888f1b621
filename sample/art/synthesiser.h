// A few instruments, enough for the sample game's sounds and music. Times are seconds.
#pragma once

#include "sample/writers/audio.h"

namespace sample
{

// A struck or plucked tone: a fundamental and one overtone that dies away sooner.
struct Instrument
{
    double attack = 0;
    double overtoneRatio = 2;
    double overtoneLevel = 0;
};

constexpr Instrument HARP{0.004, 2, 0.5};
constexpr Instrument BELL{0.002, 2.76, 0.35};
constexpr Instrument FLUTE{0.07, 3, 0.1};
constexpr Instrument DRUM{0.001, 1.6, 0.4};

// Pitches are MIDI note numbers: 60 is middle C, and a semitone is 1.
struct Note
{
    double start = 0;
    double length = 0;
    double pitch = 0;
    double glide = 0; // semitones over its length
    double level = 1;
};

// Grows to hold whatever is played into it.
class Track
{
public:
    Track& Play(const Instrument& instrument, const Note& note);

    // Noise around the note's pitch. The swell is the share of the length that it takes to rise.
    Track& Rush(const Note& note, double swell);

    // One note after the other, that many semitones above the first.
    Track& Run(const Instrument& instrument, Note note, double step, std::initializer_list<int> intervals);

    Track& Echo(double delay, double level);

    // Scaled so that the loudest sample has that level.
    Samples Mixed(double peak) const;

private:
    template <typename Wave>
    Track& Add(const Note& note, double attack, Wave wave);

    Samples m_samples;
};

} // namespace sample
