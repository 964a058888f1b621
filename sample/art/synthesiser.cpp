/*
 * Builds sounds by adding notes into one growing buffer of samples. Play and Rush each supply a
 * wave to Add, which handles timing, glide and envelope; Run repeats Play. Sums may go beyond full
 * level until Mixed scales a copy.
 */
#include "sample/art/synthesiser.h"

#include "sample/art/canvas.h"

#include <algorithm>
#include <cmath>

namespace sample
{
namespace
{

size_t SamplesIn(double seconds)
{
    return static_cast<size_t>(seconds * SAMPLE_RATE);
}

double RadiansPerSample(double pitch)
{
    return TURN * 440 * std::exp2((pitch - 69) / 12) / SAMPLE_RATE;
}

} // namespace

// The wave is given its radians per sample and the share of the note that is still to come.
template <typename Wave>
Track& Track::Add(const Note& note, double attack, Wave wave)
{
    const size_t first = SamplesIn(note.start);
    const size_t count = SamplesIn(note.length);
    m_samples.resize(std::max(m_samples.size(), first + count));

    // Multiplied in once per sample, this adds up to the whole glide: 12 semitones double the step
    // by the end.
    const double glide = std::exp2(note.glide / 12 / static_cast<double>(count));
    double step = RadiansPerSample(note.pitch);
    for (size_t n = 0; n < count; ++n, step *= glide)
    {
        const double time = static_cast<double>(n) / SAMPLE_RATE;
        const double left = 1 - time / note.length;
        m_samples[first + n] += static_cast<float>(note.level * std::min(1.0, time / attack) * left * wave(step, left));
    }
    return *this;
}

Track& Track::Play(const Instrument& instrument, const Note& note)
{
    const auto wave = [&, phase = 0.0](double step, double left) mutable
    {
        // Phase is summed because the step changes during a glide. With the envelope in Add, the
        // fundamental fades as the cube of what is left and the overtone as its fifth power.
        phase += step;
        const double overtone = instrument.overtoneLevel * left * left * std::sin(phase * instrument.overtoneRatio);
        return left * left * (std::sin(phase) + overtone);
    };
    return Add(note, instrument.attack, wave);
}

Track& Track::Rush(const Note& note, double swell)
{
    // A state-variable band-pass filter, which is stable while its step stays below 1.
    const auto wave = [dice = Dice(1), low = 0.0, band = 0.0](double step, double left) mutable
    {
        step = std::min(step, 0.9);
        low += step * band;
        band += step * (dice.Between(-1, 1) - low - 0.6 * band);
        // A lower pitch lets less noise through; this evens out the loudness.
        return left * band / std::sqrt(step);
    };
    return Add(note, std::max(0.001, swell * note.length), wave);
}

Track& Track::Run(const Instrument& instrument, Note note, double step, std::initializer_list<int> intervals)
{
    const double root = note.pitch;
    for (const int interval : intervals)
    {
        // Intervals count from the first pitch: 60 with 0, 4, 7 plays 60, 64, 67.
        note.pitch = root + interval;
        Play(instrument, note);
        note.start += step;
    }
    return *this;
}

Track& Track::Echo(double delay, double level)
{
    const size_t lag = SamplesIn(delay);
    m_samples.resize(m_samples.size() + lag);
    // Running backwards reads samples not yet changed, giving one echo instead of a chain.
    for (size_t n = m_samples.size() - 1; n >= lag; --n)
        m_samples[n] += static_cast<float>(level) * m_samples[n - lag];
    return *this;
}

Samples Track::Mixed(double peak) const
{
    // Starting above zero avoids dividing by zero on silence.
    float loudest = 1e-6f;
    for (const float sample : m_samples)
        loudest = std::max(loudest, std::abs(sample));
    Samples mixed = m_samples;
    for (float& sample : mixed)
        sample *= static_cast<float>(peak) / loudest;
    return mixed;
}

} // namespace sample
