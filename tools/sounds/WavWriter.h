#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace xinjing::sounds {

// Float samples in -1..1, channels interleaved (L R L R ... for stereo).
struct AudioBuffer {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;

    std::size_t frameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double durationSeconds() const { return static_cast<double>(frameCount()) / sampleRate; }
};

// A canonical 44-byte-header RIFF/WAVE file with 16-bit PCM, the plainest form
// every player (QSoundEffect included) accepts. Samples beyond -1..1 are clamped.
std::vector<std::uint8_t> encodeWav16(const AudioBuffer& audio);

// Throws std::runtime_error naming the path when the file cannot be written.
void writeWavFile(const std::filesystem::path& path, const AudioBuffer& audio);

}  // namespace xinjing::sounds
