/*
 * Renders a Score into an interleaved stereo AudioBuffer. renderScore sizes the buffer from the
 * latest note end plus a tail, then for each note draws a small timing and velocity deviation from
 * one fixed-seed Rng and passes the note to renderNote, which builds a mono voice for its
 * instrument and mixes it in with an equal-power pan. The finished mix gets the stereo reverb, a
 * low-pass and fades, then is interleaved and scaled to the requested peak. The same Rng also
 * feeds the flute's breath, the guitar's excitation and the pad's LFO start, so each draw shifts
 * all later ones, and the same score and sample rate give the same samples.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace xinjing::sounds {

namespace {

constexpr double kPi = std::numbers::pi;

// Ends every voice with a short ramp so no note ever stops on a non-zero sample.
constexpr double kVoiceEdgeSeconds = 0.008;
// Room after the last note for the reverb and the last release to die away.
constexpr double kTailSeconds = 4.0;
// Whole-mix ramps applied by applyFades after the reverb and low-pass.
constexpr double kFadeInSeconds = 1.5;
constexpr double kFadeOutSeconds = 4.5;
// Small deviations so repeated figures do not sound like a drum machine.
constexpr double kTimingJitterSeconds = 0.007;
// Each note's velocity is scaled by a random factor within plus or minus 6 percent.
constexpr double kVelocityJitter = 0.06;
// A fixed seed, so repeated renders of one score draw the same deviations.
constexpr std::uint64_t kHumaniseSeed = 0x78696E6A696E67ull;  // "xinjing"

// Holds references to renderScore's two channel vectors, so passing it by value still writes into
// them.
struct StereoTarget {
    std::vector<float>& left;
    std::vector<float>& right;
};

struct VoiceContext {
    int sampleRate;
    double frequency;
    double velocity;
    double holdSeconds;  // how long the key is held
    // A reference to the renderer's one generator, so voices that draw noise advance the same
    // sequence as the humanising draws.
    Rng& rng;
};

// Raised-cosine ramp from 0 to 1 over `length` samples.
float riseAt(std::size_t index, std::size_t length)
{
    // Past the ramp the factor is 1; at index 0 it is 0, so with length 4 the factors are 0,
    // 0.146, 0.5 and 0.854.
    if (index >= length)
        return 1.0f;
    return static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(index) / static_cast<double>(length)));
}

std::size_t secondsToSamples(double seconds, int sampleRate)
{
    // Rounds up and clamps negatives to 0: 0.008 s at 44100 Hz is 352.8, hence 353 samples.
    return static_cast<std::size_t>(std::max(0.0, std::ceil(seconds * sampleRate)));
}

// Shapes the voice's start and end so neither produces a click.
void applyVoiceEdges(std::vector<float>& voice, double attackSeconds, int sampleRate)
{
    // Both ramps are at least one sample long; on a voice shorter than a ramp the loops stop at
    // its end, and overlapping ramps multiply.
    const std::size_t attack = std::max<std::size_t>(1, secondsToSamples(attackSeconds, sampleRate));
    const std::size_t edge = std::max<std::size_t>(1, secondsToSamples(kVoiceEdgeSeconds, sampleRate));
    const std::size_t n = voice.size();
    for (std::size_t i = 0; i < std::min(attack, n); ++i)
        voice[i] *= riseAt(i, attack);
    // Counts back from the last sample, which gets riseAt(0) = 0, so every voice ends exactly at
    // zero.
    for (std::size_t i = 0; i < std::min(edge, n); ++i)
        voice[n - 1 - i] *= riseAt(i, edge);
}

// Every voice ends the same way: soft edges against clicks, then its level for the velocity.
void finishVoice(std::vector<float>& voice, double edgeSeconds, double gain, int sampleRate)
{
    applyVoiceEdges(voice, edgeSeconds, sampleRate);
    for (float& sample : voice)
        sample *= static_cast<float>(gain);
}

// Exponential release that starts when the key is let go.
void applyRelease(std::vector<float>& voice, std::size_t releaseStart, double releaseSeconds, int sampleRate)
{
    // Gain falls by a factor of e every releaseSeconds; after five release times it is about e^-5,
    // roughly 0.0067, which is why several voices add five release times to their length.
    const double perSample = std::exp(-1.0 / (releaseSeconds * sampleRate));
    double gain = 1.0;
    for (std::size_t i = releaseStart; i < voice.size(); ++i) {
        voice[i] *= static_cast<float>(gain);
        gain *= perSample;
    }
}

// Adds decaying sine partials; decaySeconds <= 0 means the partial does not decay.
void addPartial(std::vector<float>& voice, double frequency, double amplitude, double decaySeconds, int sampleRate)
{
    // Partials at or above 0.45 of the sample rate (19845 Hz at 44100) are skipped, since
    // frequencies above half the rate cannot be represented.
    if (frequency >= 0.45 * sampleRate || amplitude <= 0.0)
        return;
    const SineTable& sine = SineTable::instance();
    const std::uint32_t step = SineTable::increment(frequency, sampleRate);
    const double perSample = decaySeconds > 0.0 ? std::exp(-1.0 / (decaySeconds * sampleRate)) : 1.0;
    std::uint32_t phase = 0;
    double gain = amplitude;
    for (float& sample : voice) {
        sample += static_cast<float>(gain) * sine.at(phase);
        phase += step;
        gain *= perSample;
        // Once a decaying partial drops below 1e-5 the rest of the voice is left untouched; a
        // non-decaying partial keeps its amplitude and runs to the end.
        if (gain < 1e-5)
            break;
    }
}

// Attack / decay / sustain / release as one multiplier per sample.
void applyAdsr(std::vector<float>& voice, double attack, double decay, double sustain, std::size_t releaseStart,
               double release, int sampleRate)
{
    // A raised-cosine attack, then a level that starts at 1 and decays toward sustain; at
    // releaseStart the last level keeps shrinking. With sustain 0.75 and a 1.2 s decay, 1.2 s
    // after the attack the level is 0.75 + 0.25 / e, about 0.842.
    const double attackSamples = std::max(1.0, attack * sampleRate);
    const double decayPerSample = std::exp(-1.0 / (decay * sampleRate));
    const double releasePerSample = std::exp(-1.0 / (release * sampleRate));
    double level = 0.0;
    double decaying = 1.0 - sustain;  // the part above sustain that decays away
    for (std::size_t i = 0; i < voice.size(); ++i) {
        if (i < releaseStart) {
            if (static_cast<double>(i) < attackSamples) {
                level = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / attackSamples);
            } else {
                level = sustain + decaying;
                decaying *= decayPerSample;
            }
        } else {
            // A release that starts during the attack continues from the partly risen level, not
            // from 1.
            level *= releasePerSample;
        }
        voice[i] *= static_cast<float>(level);
    }
}

// A hammered string: slightly stretched partials, upper partials dying first,
// and the lowest ones doubled a hair apart for the slow beating of real unisons.
std::vector<float> renderPiano(const VoiceContext& v)
{
    // Lower notes ring longer: 2.6 s near 261.6 Hz, about 1.95 s at 440 Hz, clamped to 0.7..7 s.
    const double ringSeconds = std::clamp(2.6 * std::pow(261.6 / v.frequency, 0.55), 0.7, 7.0);
    const double releaseSeconds = 0.11;
    // The key's hold is capped at six ring times, and five release times are added for the release
    // to die away.
    const double lengthSeconds = std::min(v.holdSeconds, ringSeconds * 6.0) + releaseSeconds * 5.0;
    std::vector<float> voice(secondsToSamples(lengthSeconds, v.sampleRate), 0.0f);

    constexpr double kInharmonicity = 0.00018;
    // Runs from about 1.3 at full velocity to 1.9 at the softest; the higher exponent weakens the
    // upper partials, e.g. partial 4 is 4^-1.3, about 0.165, against 4^-1.6, about 0.109, at
    // velocity 0.5.
    const double softness = 1.9 - 0.6 * v.velocity;  // softer touch, darker tone
    for (int n = 1; n <= 12; ++n) {
        // Stretches partial n by sqrt(1 + 0.00018 n^2): partial 12 comes out about 1.3 percent
        // sharp of 12 times the fundamental.
        const double frequency = v.frequency * n * std::sqrt(1.0 + kInharmonicity * n * n);
        const double amplitude = std::pow(static_cast<double>(n), -softness) * (n == 2 ? 0.8 : 1.0);
        // Partial 12 decays in ringSeconds / 5.95, the fundamental in the full ringSeconds.
        const double decay = ringSeconds / (1.0 + 0.45 * (n - 1));
        if (n <= 3) {
            // Each of the first three partials is split into two half-amplitude copies 0.04
            // percent either side, the flatter one decaying 1.3 times slower.
            addPartial(voice, frequency * 1.0004, amplitude * 0.5, decay, v.sampleRate);
            addPartial(voice, frequency * 0.9996, amplitude * 0.5, decay * 1.3, v.sampleRate);
        } else {
            addPartial(voice, frequency, amplitude, decay, v.sampleRate);
        }
    }
    applyRelease(voice, secondsToSamples(v.holdSeconds, v.sampleRate), releaseSeconds, v.sampleRate);
    // Level grows faster than velocity: 0.22 at full velocity, about 0.084 at 0.5.
    finishVoice(voice, 0.004, 0.22 * std::pow(v.velocity, 1.4), v.sampleRate);
    return voice;
}

// A soft, slowly breathing pad; the two detuned layers go to opposite sides,
// which gives width without a chorus effect.
std::vector<float> renderPadLayer(const VoiceContext& v, double detune, double lfoStartCycle)
{
    const double releaseSeconds = 1.6;
    // The partials never decay, so the voice's length and ADSR alone decide when it ends.
    const double lengthSeconds = v.holdSeconds + releaseSeconds * 4.0;
    std::vector<float> voice(secondsToSamples(lengthSeconds, v.sampleRate), 0.0f);
    for (int n = 1; n <= 10; ++n)
        addPartial(voice, v.frequency * detune * n, std::pow(static_cast<double>(n), -1.9), 0.0, v.sampleRate);

    const SineTable& sine = SineTable::instance();
    // A 0.17 Hz swell of plus or minus 12 percent in amplitude.
    const std::uint32_t lfoStep = SineTable::increment(0.17, v.sampleRate);
    // The fractional part of the start cycle becomes a 32-bit phase, so a start of 1.1 behaves as
    // 0.1.
    auto lfo = static_cast<std::uint32_t>(std::fmod(lfoStartCycle, 1.0) * 4294967296.0);
    for (float& sample : voice) {
        sample *= 1.0f + 0.12f * sine.at(lfo);
        lfo += lfoStep;
    }
    // A slow 1.4 s attack and a 1.2 s settle to 75 percent, released when the key is let go.
    applyAdsr(voice, 1.4, 1.2, 0.75, secondsToSamples(v.holdSeconds, v.sampleRate), releaseSeconds, v.sampleRate);
    finishVoice(voice, 0.01, 0.075 * v.velocity, v.sampleRate);
    return voice;
}

// A breathy, nearly pure tone with vibrato that arrives a moment after the attack.
std::vector<float> renderFlute(const VoiceContext& v)
{
    const double releaseSeconds = 0.3;
    const double lengthSeconds = v.holdSeconds + releaseSeconds * 5.0;
    std::vector<float> voice(secondsToSamples(lengthSeconds, v.sampleRate), 0.0f);

    const SineTable& sine = SineTable::instance();
    constexpr std::array<double, 4> kHarmonicLevels{1.0, 0.2, 0.07, 0.025};
    std::array<std::uint32_t, 4> phases{};
    std::array<double, 4> steps{};
    for (std::size_t h = 0; h < kHarmonicLevels.size(); ++h)
        steps[h] = static_cast<double>(SineTable::increment(v.frequency * static_cast<double>(h + 1), v.sampleRate));

    const std::uint32_t vibratoStep = SineTable::increment(5.1, v.sampleRate);
    std::uint32_t vibratoPhase = 0;
    const double chiffDecay = std::exp(-1.0 / (0.06 * v.sampleRate));
    // The breath starts at three times its settled strength and falls back with a 0.06 s time
    // constant.
    double chiff = 2.0;
    // Breath noise, darkened by two low-pass stages; a little stronger in the
    // first moments, where a real player's air is heard before the tone settles.
    double breath = 0.0;
    double breathDarker = 0.0;
    const double breathSmoothing = std::exp(-2.0 * kPi * 1200.0 / v.sampleRate);
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const double t = static_cast<double>(i) / v.sampleRate;
        // Vibrato depth is zero until 0.35 s and reaches 0.35 percent of the pitch, about six
        // cents, at 0.95 s.
        const double vibratoDepth = 0.0035 * std::clamp((t - 0.35) / 0.6, 0.0, 1.0);
        const double bend = 1.0 + vibratoDepth * sine.at(vibratoPhase);
        vibratoPhase += vibratoStep;
        double sample = 0.0;
        for (std::size_t h = 0; h < kHarmonicLevels.size(); ++h) {
            // Harmonics only get higher, so the first one at or above 0.45 of the rate ends the
            // loop for this sample.
            if (v.frequency * static_cast<double>(h + 1) >= 0.45 * v.sampleRate)
                break;
            sample += kHarmonicLevels[h] * sine.at(phases[h]);
            phases[h] += static_cast<std::uint32_t>(steps[h] * bend);
        }
        // Two one-pole low-passes near 1200 Hz darken the white noise before it is added.
        breath = breathSmoothing * breath + (1.0 - breathSmoothing) * v.rng.signedUnit();
        breathDarker = breathSmoothing * breathDarker + (1.0 - breathSmoothing) * breath;
        voice[i] = static_cast<float>(sample + 0.08 * (1.0 + chiff) * breathDarker);
        chiff *= chiffDecay;
    }
    applyAdsr(voice, 0.09, 0.25, 0.85, secondsToSamples(v.holdSeconds, v.sampleRate), releaseSeconds, v.sampleRate);
    finishVoice(voice, 0.01, 0.2 * v.velocity, v.sampleRate);
    return voice;
}

// A plucked steel tine: a long fundamental, a slightly mistuned twin that makes
// it shimmer, and the tine's high inharmonic mode that is gone almost at once.
std::vector<float> renderMusicBox(const VoiceContext& v)
{
    const double ringSeconds = std::clamp(1.5 * std::pow(880.0 / v.frequency, 0.5), 0.5, 3.0);
    // Uses the larger of hold and six ring times, so a short hold never cuts the ring; there is no
    // release stage.
    const double lengthSeconds = std::max(v.holdSeconds, ringSeconds * 6.0) + 0.1;
    std::vector<float> voice(secondsToSamples(lengthSeconds, v.sampleRate), 0.0f);
    addPartial(voice, v.frequency, 1.0, ringSeconds, v.sampleRate);
    addPartial(voice, v.frequency * 1.0021, 0.3, ringSeconds * 0.8, v.sampleRate);
    addPartial(voice, v.frequency * 2.0, 0.12, ringSeconds * 0.3, v.sampleRate);
    // The high modes at 5.4 and 8.9 times the fundamental last 0.06 s and 0.025 s.
    addPartial(voice, v.frequency * 5.4, 0.25, 0.06, v.sampleRate);
    addPartial(voice, v.frequency * 8.9, 0.08, 0.025, v.sampleRate);
    finishVoice(voice, 0.0015, 0.2 * v.velocity, v.sampleRate);
    return voice;
}

// Karplus-Strong: a noise burst circulating in a tuned delay line whose loop
// filter takes the highs away first, as a real string does.
std::vector<float> renderGuitar(const VoiceContext& v)
{
    // Lower strings ring longer: 4.5 s at 110 Hz, clamped to 1..6 s.
    const double ringSeconds = std::clamp(4.5 * std::pow(110.0 / v.frequency, 0.45), 1.0, 6.0);
    const double dampedSeconds = 0.25;
    // The string rings for the hold, at most ringSeconds, then gets three damped times to stop.
    const double lengthSeconds = std::min(v.holdSeconds, ringSeconds) + dampedSeconds * 3.0;
    std::vector<float> voice(secondsToSamples(lengthSeconds, v.sampleRate), 0.0f);

    // The averaging filter adds half a sample of delay; an all-pass supplies the fraction.
    const double period = v.sampleRate / v.frequency;
    // At 44100 Hz and 110 Hz the period is 400.909 samples: a 400-sample line, fraction 0.409 and
    // an all-pass coefficient of 0.591 / 1.409, about 0.42.
    const auto delay = static_cast<std::size_t>(std::max(2.0, std::floor(period - 0.5)));
    const double fraction = std::max(0.05, period - 0.5 - static_cast<double>(delay));
    const double allpass = (1.0 - fraction) / (1.0 + fraction);

    // Excitation: noise darkened more for soft plucks, then a comb for the pluck position.
    std::vector<double> excitation(delay);
    // From about 0.85 for the softest pluck to 0.55 at full velocity, so harder plucks keep more
    // highs.
    const double smoothing = 0.85 - 0.3 * v.velocity;
    double state = 0.0;
    for (double& x : excitation) {
        state = smoothing * state + (1.0 - smoothing) * v.rng.signedUnit();
        x = state;
    }
    // Subtracting the noise delayed by a fifth of the line mimics plucking a fifth of the way
    // along the string.
    const std::size_t pluckOffset = std::max<std::size_t>(1, delay / 5);
    std::vector<double> line(delay);
    double mean = 0.0;
    for (std::size_t i = 0; i < delay; ++i) {
        line[i] = excitation[i] - (i >= pluckOffset ? excitation[i - pluckOffset] : 0.0);
        mean += line[i];
    }
    mean /= static_cast<double>(delay);
    // The mean is removed so no constant offset circulates in the loop.
    for (double& x : line)
        x -= mean;

    // Per-pass gain that brings the string to 0.001 after t60 seconds, since it passes the loop
    // frequency * t60 times: 110 Hz over 4.5 s is 495 passes, gain about 0.9861.
    const auto loopGain = [&](double t60) { return std::pow(0.001, 1.0 / (v.frequency * t60)); };
    const double ringingGain = loopGain(ringSeconds);
    const double dampedGain = loopGain(dampedSeconds);
    // From this sample on the loop uses the damped gain, as if the string were muted.
    const std::size_t releaseStart = secondsToSamples(std::min(v.holdSeconds, ringSeconds), v.sampleRate);

    // The body and a fingertip (not a pick) soften the attack's top end.
    const double toneCutoff = 2000.0 + 2500.0 * v.velocity;
    // A one-pole low-pass on the output only, between 2000 and 4500 Hz by velocity; it does not
    // touch the loop.
    const double toneSmoothing = std::exp(-2.0 * kPi * toneCutoff / v.sampleRate);
    double tone = 0.0;

    std::size_t position = 0;
    double previous = 0.0;
    double allpassIn = 0.0;
    double allpassOut = 0.0;
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const double current = line[position];
        const double averaged = 0.5 * (current + previous);
        previous = current;
        const double tuned = allpass * averaged + allpassIn - allpass * allpassOut;
        allpassIn = averaged;
        allpassOut = tuned;
        // The filtered, tuned value goes back into the line, scaled so the string decays.
        line[position] = tuned * (i < releaseStart ? ringingGain : dampedGain);
        position = position + 1 == delay ? 0 : position + 1;
        // The output is the sample read from the line before the loop filters, then smoothed by
        // the tone filter.
        tone = toneSmoothing * tone + (1.0 - toneSmoothing) * current;
        voice[i] = static_cast<float>(tone);
    }
    finishVoice(voice, 0.002, 0.5 * v.velocity, v.sampleRate);
    return voice;
}

// A round, felt-like low tone that sits under the harmony without buzzing.
std::vector<float> renderBass(const VoiceContext& v)
{
    const double releaseSeconds = 0.35;
    const double lengthSeconds = v.holdSeconds + releaseSeconds * 5.0;
    std::vector<float> voice(secondsToSamples(lengthSeconds, v.sampleRate), 0.0f);
    // The fundamental never decays; the second and third harmonics fade within 1.2 s and 0.5 s,
    // leaving a rounder tone.
    addPartial(voice, v.frequency, 1.0, 0.0, v.sampleRate);
    addPartial(voice, v.frequency * 2.0, 0.3, 1.2, v.sampleRate);
    addPartial(voice, v.frequency * 3.0, 0.1, 0.5, v.sampleRate);
    // Short attack, settling to 60 percent over about a second, 0.35 s release.
    applyAdsr(voice, 0.03, 1.0, 0.6, secondsToSamples(v.holdSeconds, v.sampleRate), releaseSeconds, v.sampleRate);
    finishVoice(voice, 0.01, 0.3 * v.velocity, v.sampleRate);
    return voice;
}

void mixInto(StereoTarget target, const std::vector<float>& voice, std::size_t offset, double gainLeft,
             double gainRight)
{
    // Writes stop at the buffer end: samples of a voice beyond it are dropped, and a start offset
    // past the end writes nothing.
    const std::size_t count = std::min(voice.size(), target.left.size() - std::min(offset, target.left.size()));
    for (std::size_t i = 0; i < count; ++i) {
        target.left[offset + i] += static_cast<float>(gainLeft) * voice[i];
        target.right[offset + i] += static_cast<float>(gainRight) * voice[i];
    }
}

// Equal-power pan, -1 = left, +1 = right.
void mixPanned(StereoTarget target, const std::vector<float>& voice, std::size_t offset, double pan)
{
    // Maps pan -1..1 to 0..pi/2: -1 gives gains 1 and 0, centre gives 0.707 on both sides, so
    // total power stays constant.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    mixInto(target, voice, offset, std::cos(angle), std::sin(angle));
}

double panFor(const Note& note)
{
    const double p = note.midiPitch;
    switch (note.instrument) {
    case Instrument::Piano: return std::clamp((p - 62.0) / 40.0, -0.45, 0.45);
    case Instrument::Flute: return 0.15;
    case Instrument::MusicBox: return std::clamp((p - 78.0) / 30.0, -0.4, 0.4);
    case Instrument::Guitar: return -0.1 + std::clamp((p - 55.0) / 40.0, -0.3, 0.3);
    case Instrument::Pad:
    case Instrument::Bass: return 0.0;
    }
    // Reached only for a value outside the listed enumerators.
    return 0.0;
}

void renderNote(const Note& note, double startSeconds, double holdSeconds, double velocity, int sampleRate, Rng& rng,
                StereoTarget target)
{
    const VoiceContext context{sampleRate, midiToFrequency(note.midiPitch), velocity, holdSeconds, rng};
    // The note starts at the first sample at or after its start time.
    const std::size_t offset = secondsToSamples(startSeconds, sampleRate);
    switch (note.instrument) {
    case Instrument::Piano: mixPanned(target, renderPiano(context), offset, panFor(note)); break;
    case Instrument::Flute: mixPanned(target, renderFlute(context), offset, panFor(note)); break;
    case Instrument::MusicBox: mixPanned(target, renderMusicBox(context), offset, panFor(note)); break;
    case Instrument::Guitar: mixPanned(target, renderGuitar(context), offset, panFor(note)); break;
    case Instrument::Bass: mixPanned(target, renderBass(context), offset, panFor(note)); break;
    case Instrument::Pad: {
        // The layers breathe out of step, so the sound drifts gently between the sides.
        const double lfoStartCycle = rng.unit();
        mixPanned(target, renderPadLayer(context, 1.0029, lfoStartCycle), offset, -0.6);
        mixPanned(target, renderPadLayer(context, 0.9971, lfoStartCycle + 0.27), offset, 0.6);
        break;
    }
    }
}

// A Schroeder/Moorer reverb in the well-known "parallel damped combs, then
// series all-passes" shape, with the right channel's delays slightly longer so
// the two sides decorrelate into a wide, soft room.
class StereoReverb {
public:
    // Delays are given for 44100 Hz and scaled to the rate, the right side 23 samples longer
    // before scaling; at 48000 Hz a 1116-sample comb becomes 1215 samples.
    explicit StereoReverb(int sampleRate)
    {
        constexpr std::array<int, 8> kCombDelays{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        constexpr std::array<int, 4> kAllpassDelays{556, 441, 341, 225};
        constexpr int kStereoSpread = 23;
        const double scale = sampleRate / 44100.0;
        const auto scaled = [scale](int delay) {
            return std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(delay * scale)));
        };
        for (int side = 0; side < 2; ++side) {
            for (int delay : kCombDelays)
                m_combs[side].push_back(Comb{std::vector<float>(scaled(delay + side * kStereoSpread), 0.0f)});
            for (int delay : kAllpassDelays)
                m_allpasses[side].push_back(Allpass{std::vector<float>(scaled(delay + side * kStereoSpread), 0.0f)});
        }
    }

    // Returns the wet signal for one side of one input sample.
    float process(int side, float input)
    {
        float sum = 0.0f;
        // Each comb reads its oldest sample, low-passes it into filtered, and writes the input
        // plus that filtered value times the feedback; the eight outputs are summed.
        for (Comb& comb : m_combs[side]) {
            const float out = comb.buffer[comb.position];
            comb.filtered = out * (1.0f - kDamping) + comb.filtered * kDamping;
            comb.buffer[comb.position] = input + comb.filtered * kFeedback;
            comb.position = comb.position + 1 == comb.buffer.size() ? 0 : comb.position + 1;
            sum += out;
        }
        // The summed combs pass through the four all-passes in series, each output feeding the
        // next.
        for (Allpass& allpass : m_allpasses[side]) {
            const float delayed = allpass.buffer[allpass.position];
            allpass.buffer[allpass.position] = sum + delayed * 0.5f;
            allpass.position = allpass.position + 1 == allpass.buffer.size() ? 0 : allpass.position + 1;
            sum = delayed - sum;
        }
        return sum;
    }

private:
    static constexpr float kFeedback = 0.86f;  // a fairly large, calm room
    static constexpr float kDamping = 0.35f;   // walls soak up the highs

    struct Comb {
        std::vector<float> buffer;
        std::size_t position = 0;
        float filtered = 0.0f;
    };
    struct Allpass {
        std::vector<float> buffer;
        std::size_t position = 0;
    };
    std::array<std::vector<Comb>, 2> m_combs;
    std::array<std::vector<Allpass>, 2> m_allpasses;
};

// A mix of zero or less leaves the channels exactly as they are.
void addReverb(std::vector<float>& left, std::vector<float>& right, double mix, int sampleRate)
{
    if (mix <= 0.0)
        return;
    StereoReverb reverb(sampleRate);
    const std::size_t preDelay = secondsToSamples(0.025, sampleRate);
    // Both channels are summed into one quiet mono feed; each side's own delays give the stereo
    // width.
    constexpr float kInputGain = 0.015f;
    const auto wetGain = static_cast<float>(2.2 * mix);
    // At the default mix of 0.3 the wet gain is 0.66 and the dry gain 0.85.
    const auto dryGain = static_cast<float>(1.0 - 0.5 * mix);
    // The pre-delay reads dry samples that the loop below overwrites, so keep a copy.
    const std::vector<float> dryLeft = left;
    const std::vector<float> dryRight = right;
    for (std::size_t i = 0; i < left.size(); ++i) {
        const float input =
            i >= preDelay ? kInputGain * (dryLeft[i - preDelay] + dryRight[i - preDelay]) : 0.0f;
        // Side 0 and side 1 keep separate delay lines, so calling both for each sample advances
        // them in step.
        const float wetLeft = reverb.process(0, input);
        const float wetRight = reverb.process(1, input);
        left[i] = dryGain * dryLeft[i] + wetGain * wetLeft;
        right[i] = dryGain * dryRight[i] + wetGain * wetRight;
    }
}

// Second-order Butterworth low-pass: takes the edge off the brightest partials
// and the reverb's hiss without dulling the music.
void lowPass(std::vector<float>& channel, double cutoffHz, int sampleRate)
{
    // The cutoff is capped at 0.42 of the rate; 7000 Hz at 44100 stays below the 18522 Hz cap.
    const double w0 = 2.0 * kPi * std::min(cutoffHz, 0.42 * sampleRate) / sampleRate;
    constexpr double kButterworthQ = 1.0 / std::numbers::sqrt2;
    const double alpha = std::sin(w0) / (2.0 * kButterworthQ);
    const double cosW0 = std::cos(w0);
    // Every coefficient is divided by a0 so the difference equation below needs no leading factor.
    const double a0 = 1.0 + alpha;
    const double b0 = (1.0 - cosW0) / 2.0 / a0;
    const double b1 = (1.0 - cosW0) / a0;
    const double b2 = b0;
    const double a1 = -2.0 * cosW0 / a0;
    const double a2 = (1.0 - alpha) / a0;
    // The last two inputs and outputs, starting at zero, so the first samples see a silent past.
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    for (float& sample : channel) {
        const double x0 = sample;
        const double y0 = b0 * x0 + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x0;
        y2 = y1;
        y1 = y0;
        sample = static_cast<float>(y0);
    }
}

void applyFades(std::vector<float>& channel, int sampleRate)
{
    const std::size_t n = channel.size();
    // In a buffer shorter than a fade, that fade covers the whole buffer and overlaps the other.
    const std::size_t fadeIn = std::min(n, secondsToSamples(kFadeInSeconds, sampleRate));
    const std::size_t fadeOut = std::min(n, secondsToSamples(kFadeOutSeconds, sampleRate));
    for (std::size_t i = 0; i < fadeIn; ++i)
        channel[i] *= riseAt(i, fadeIn);
    for (std::size_t i = 0; i < fadeOut; ++i)
        channel[n - 1 - i] *= riseAt(i, fadeOut);
}

}  // namespace

std::uint64_t Rng::next()
{
    // Each call adds a fixed odd constant to the state and scrambles a copy with xor-shifts and
    // multiplies; the state itself only ever steps by the constant.
    m_state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::unit()
{
    // The top 53 bits scaled by 2^-53 give a value in [0, 1).
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

double Rng::signedUnit()
{
    // Maps [0, 1) to [-1, 1).
    return 2.0 * unit() - 1.0;
}

const SineTable& SineTable::instance()
{
    // Built once on first use and shared by every oscillator.
    static const SineTable table;
    return table;
}

SineTable::SineTable()
{
    constexpr int size = 1 << kBits;
    // Writes 2^kBits + 1 entries, the last at the cycle's end, so at() can read index + 1 at the
    // last index without wrapping.
    for (int i = 0; i <= size; ++i)
        m_values[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(2.0 * kPi * i / size));
}

float SineTable::at(std::uint32_t phase) const
{
    constexpr int fractionBits = 32 - kBits;
    // The top kBits of the phase pick the entry and the remaining bits give the fraction for
    // linear interpolation to the next one.
    const std::uint32_t index = phase >> fractionBits;
    const float fraction = static_cast<float>(phase & ((1u << fractionBits) - 1)) * (1.0f / (1u << fractionBits));
    const float a = m_values[index];
    const float b = m_values[index + 1];
    return a + (b - a) * fraction;
}

std::uint32_t SineTable::increment(double frequencyHz, int sampleRate)
{
    // Cycles per sample, with negative frequencies clamped to 0 and whole cycles dropped; 440 Hz
    // at 44100 Hz is 0.00998 cycles, about 42.85 million per sample, and uint32 addition wraps the
    // phase each cycle.
    const double cycles = std::fmod(std::max(0.0, frequencyHz) / sampleRate, 1.0);
    // The mask turns a value that rounds up to exactly 2^32 into 0.
    return static_cast<std::uint32_t>(std::llround(cycles * 4294967296.0) & 0xFFFFFFFFll);
}

double midiToFrequency(double midiPitch)
{
    // Pitch 69 gives 440 Hz and each 12 steps double it, so 60 is about 261.63 Hz.
    return 440.0 * std::pow(2.0, (midiPitch - 69.0) / 12.0);
}

AudioBuffer renderScore(const Score& score, int sampleRate, double peakDbfs)
{
    // The parser only accepts tempos of 20 or more, so this never divides by zero for a parsed
    // score; 120 bpm gives 0.5 s per beat.
    const double secondsPerBeat = 60.0 / score.tempoBpm;
    double lastEnd = 0.0;
    for (const Note& note : score.notes)
        lastEnd = std::max(lastEnd, (note.startBeat + note.lengthBeats) * secondsPerBeat);
    // Buffer length is the latest unjittered note end plus the four-second tail, rounded up to
    // whole samples.
    const std::size_t frames = secondsToSamples(lastEnd + kTailSeconds, sampleRate);

    std::vector<float> left(frames, 0.0f);
    std::vector<float> right(frames, 0.0f);
    Rng rng(kHumaniseSeed);
    for (const Note& note : score.notes) {
        // Two draws per note, in this order, before the note renders; the start moves by up to 7
        // ms and is clamped at 0.
        const double start = std::max(0.0, note.startBeat * secondsPerBeat + kTimingJitterSeconds * rng.signedUnit());
        const double velocity = std::clamp(note.velocity * (1.0 + kVelocityJitter * rng.signedUnit()), 0.01, 1.0);
        // The hold comes from the note's length in beats, unjittered.
        renderNote(note, start, note.lengthBeats * secondsPerBeat, velocity, sampleRate, rng, {left, right});
    }

    // Reverb runs before the low-pass so its tail is filtered too, and the fades run last so the
    // file starts and ends at zero.
    addReverb(left, right, score.reverbMix, sampleRate);
    for (std::vector<float>* channel : {&left, &right}) {
        lowPass(*channel, 7000.0, sampleRate);
        applyFades(*channel, sampleRate);
    }

    AudioBuffer audio;
    audio.sampleRate = sampleRate;
    audio.channels = 2;
    // Interleaved left, right, left, right: frame i is at 2i and 2i + 1.
    audio.samples.resize(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        audio.samples[2 * i] = left[i];
        audio.samples[2 * i + 1] = right[i];
    }
    normalisePeak(audio, peakDbfs);
    return audio;
}

float peakOf(const AudioBuffer& audio)
{
    float peak = 0.0f;
    // The largest absolute sample, or 0 for an empty buffer.
    for (const float sample : audio.samples)
        peak = std::max(peak, std::fabs(sample));
    return peak;
}

void normalisePeak(AudioBuffer& audio, double peakDbfs)
{
    const float peak = peakOf(audio);
    // Silent or empty audio is left unchanged, which also avoids dividing by zero.
    if (peak <= 0.0f)
        return;
    // The target peak in linear terms over the current peak: -6 dBFS is about 0.501, so a peak of
    // 0.25 is scaled by about 2.
    const auto gain = static_cast<float>(std::pow(10.0, peakDbfs / 20.0) / peak);
    for (float& sample : audio.samples)
        sample *= gain;
}

}  // namespace xinjing::sounds
