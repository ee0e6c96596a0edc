#pragma once

#include "NoteFile.h"
#include "WavWriter.h"

#include <array>
#include <cstdint>
#include <vector>

namespace xinjing::sounds {

// Our own generator and number shaping, because std:: distributions differ
// between standard libraries and the output must be the same bytes everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next();      // splitmix64
    double unit();             // [0, 1)
    double signedUnit();       // [-1, 1)

private:
    std::uint64_t m_state;
};

// A lookup table sine driven by a 32-bit phase accumulator: wraps exactly,
// costs a fraction of std::sin, and gives identical results on every run.
class SineTable {
public:
    static const SineTable& instance();
    float at(std::uint32_t phase) const;
    static std::uint32_t increment(double frequencyHz, int sampleRate);

private:
    SineTable();
    static constexpr int kBits = 12;
    std::array<float, (1 << kBits) + 1> m_values{};
};

double midiToFrequency(double midiPitch);

// Renders a whole score to stereo at sampleRate: voices, reverb, a gentle
// low-pass, fade-in and fade-out, then a peak of peakDbfs.
AudioBuffer renderScore(const Score& score, int sampleRate, double peakDbfs = -3.0);

// Largest absolute sample value.
float peakOf(const AudioBuffer& audio);

// Scales so the largest absolute sample sits at peakDbfs (silence stays silent).
void normalisePeak(AudioBuffer& audio, double peakDbfs);

}  // namespace xinjing::sounds
