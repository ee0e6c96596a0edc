#include "SoundEffects.h"

#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace xinjing::sounds {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr std::uint64_t kEffectNoiseSeed = 0x636C69636B;  // "click"

std::vector<float> silence(double seconds, int sampleRate)
{
    return std::vector<float>(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0.0f);
}

// A sine whose pitch glides from startHz to endHz over glideSeconds and whose
// level falls off exponentially; it begins `delaySeconds` into the buffer with
// its own short rise, because a later tone starts on top of a sounding one.
void addTone(std::vector<float>& out, int sampleRate, double delaySeconds, double startHz, double endHz,
             double glideSeconds, double amplitude, double decaySeconds)
{
    const double riseSamples = 0.002 * sampleRate;
    const SineTable& sine = SineTable::instance();
    const std::size_t begin = static_cast<std::size_t>(std::lround(delaySeconds * sampleRate));
    const double perSample = std::exp(-1.0 / (decaySeconds * sampleRate));
    const double glideSamples = std::max(1.0, glideSeconds * sampleRate);
    std::uint32_t phase = 0;
    double gain = amplitude;
    for (std::size_t i = begin; i < out.size(); ++i) {
        const double progress = std::min(1.0, static_cast<double>(i - begin) / glideSamples);
        const double frequency = startHz * std::pow(endHz / startHz, progress);
        const double elapsed = static_cast<double>(i - begin);
        const double rise = elapsed < riseSamples ? 0.5 - 0.5 * std::cos(kPi * elapsed / riseSamples) : 1.0;
        out[i] += static_cast<float>(gain * rise) * sine.at(phase);
        phase += SineTable::increment(frequency, sampleRate);
        gain *= perSample;
    }
}

// Raised-cosine attack at the start and release at the end, so the effect
// starts and stops exactly at zero however it was built.
void shapeEdges(std::vector<float>& out, int sampleRate, double attackSeconds, double releaseSeconds)
{
    const auto attack = static_cast<std::size_t>(std::max(1.0, attackSeconds * sampleRate));
    const auto release = static_cast<std::size_t>(std::max(1.0, releaseSeconds * sampleRate));
    const std::size_t n = out.size();
    for (std::size_t i = 0; i < std::min(attack, n); ++i)
        out[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(attack)));
    for (std::size_t i = 0; i < std::min(release, n); ++i)
        out[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(release)));
}

// A soft wooden tap: a short low body with a quicker, brighter top.
std::vector<float> makeClick(int sampleRate)
{
    std::vector<float> out = silence(0.060, sampleRate);
    addTone(out, sampleRate, 0.0, 900.0, 620.0, 0.012, 1.0, 0.011);
    addTone(out, sampleRate, 0.0, 2300.0, 2100.0, 0.006, 0.35, 0.004);
    shapeEdges(out, sampleRate, 0.0012, 0.015);
    return out;
}

// A round mid tone for entering a category button.
std::vector<float> makeMenuEnter(int sampleRate)
{
    std::vector<float> out = silence(0.120, sampleRate);
    const double e5 = midiToFrequency(76);
    addTone(out, sampleRate, 0.0, e5, e5, 0.0, 1.0, 0.045);
    addTone(out, sampleRate, 0.0, 2.0 * e5, 2.0 * e5, 0.0, 0.15, 0.025);
    addTone(out, sampleRate, 0.0, 3.0 * e5, 3.0 * e5, 0.0, 0.04, 0.015);
    shapeEdges(out, sampleRate, 0.010, 0.030);
    return out;
}

// A lighter, higher blip that lifts slightly, for moving onto a test label.
std::vector<float> makeMenuMove(int sampleRate)
{
    std::vector<float> out = silence(0.100, sampleRate);
    const double b5 = midiToFrequency(83);
    addTone(out, sampleRate, 0.0, b5 * 0.96, b5, 0.015, 1.0, 0.028);
    addTone(out, sampleRate, 0.0, 2.0 * b5 * 0.96, 2.0 * b5, 0.015, 0.08, 0.015);
    shapeEdges(out, sampleRate, 0.005, 0.025);
    return out;
}

// A soft falling whoosh: darkened noise through a resonant band-pass sweeping
// down, over a quiet low tick. White noise alone would hiss up to 20 kHz.
std::vector<float> makeClose(int sampleRate)
{
    std::vector<float> out = silence(0.120, sampleRate);
    Rng rng(kEffectNoiseSeed);
    double low = 0.0;
    double band = 0.0;
    double dark = 0.0;
    double darker = 0.0;
    const double darkening = std::exp(-2.0 * kPi * 1500.0 / sampleRate);
    constexpr double kDamping = 0.5;  // 1/Q of the state-variable filter
    const std::size_t n = out.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(n);
        const double centre = 1400.0 * std::pow(300.0 / 1400.0, progress);
        const double f = 2.0 * std::sin(kPi * centre / sampleRate);
        dark = darkening * dark + (1.0 - darkening) * rng.signedUnit();
        darker = darkening * darker + (1.0 - darkening) * dark;
        const double input = darker;
        const double high = input - low - kDamping * band;
        band += f * high;
        low += f * band;
        // Swells over the first quarter, then ebbs away.
        const double swell = progress < 0.25 ? std::sin(0.5 * kPi * progress / 0.25) : std::cos(0.5 * kPi * (progress - 0.25) / 0.75);
        out[i] = static_cast<float>(band * swell * swell);
    }
    addTone(out, sampleRate, 0.0, 200.0, 170.0, 0.03, 0.6, 0.025);
    shapeEdges(out, sampleRate, 0.004, 0.020);
    return out;
}

// Two bell-like notes a fourth apart, rising: "done, and well done".
std::vector<float> makeOk(int sampleRate)
{
    std::vector<float> out = silence(0.280, sampleRate);
    const double first = midiToFrequency(79);   // G5
    const double second = midiToFrequency(84);  // C6
    for (const auto& [delay, frequency, level] : {std::tuple{0.0, first, 0.85}, std::tuple{0.095, second, 1.0}}) {
        addTone(out, sampleRate, delay, frequency, frequency, 0.0, level, 0.11);
        addTone(out, sampleRate, delay, 2.0 * frequency, 2.0 * frequency, 0.0, level * 0.18, 0.05);
        addTone(out, sampleRate, delay, 3.0 * frequency, 3.0 * frequency, 0.0, level * 0.06, 0.025);
    }
    shapeEdges(out, sampleRate, 0.003, 0.040);
    return out;
}

}  // namespace

std::vector<SoundEffect> renderSoundEffects(int sampleRate, double peakDbfs)
{
    const auto mono = [sampleRate](std::vector<float> samples) {
        AudioBuffer audio;
        audio.sampleRate = sampleRate;
        audio.channels = 1;
        audio.samples = std::move(samples);
        return audio;
    };
    std::vector<SoundEffect> effects{
        {"click1.wav", mono(makeClick(sampleRate))},
        {"menu1.wav", mono(makeMenuEnter(sampleRate))},
        {"menu2.wav", mono(makeMenuMove(sampleRate))},
        {"close.wav", mono(makeClose(sampleRate))},
        {"ok.wav", mono(makeOk(sampleRate))},
    };
    for (SoundEffect& effect : effects)
        normalisePeak(effect.audio, peakDbfs);
    return effects;
}

}  // namespace xinjing::sounds
