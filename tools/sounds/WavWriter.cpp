/*
 * Turns an AudioBuffer of float samples into the bytes of a 16-bit PCM WAV file and writes them to
 * disk. encodeWav16 checks the buffer's shape, builds the 44-byte header with fixed little-endian
 * helpers, then appends each sample clamped and rounded to a signed 16-bit value. writeWavFile
 * encodes first, so a bad buffer throws before the file is opened or truncated.
 */
#include "WavWriter.h"

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace xinjing::sounds {

namespace {

// Explicit little-endian writes so the bytes do not depend on the host.
void appendU16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    // The high byte goes second, so 0x1234 is pushed as 0x34 then 0x12.
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void appendU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

void appendTag(std::vector<std::uint8_t>& out, const char (&tag)[5])
{
    // Copies only the four letters and leaves out the literal's terminating null.
    out.insert(out.end(), tag, tag + 4);
}

std::int16_t toPcm16(float sample)
{
    const double clamped = std::fmax(-1.0, std::fmin(1.0, static_cast<double>(sample)));
    // Scales by 32767, so -1.0 maps to -32767 and both ends stay symmetric; 0.5 gives 16383.5,
    // which rounds to 16384.
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0));
}

}  // namespace

std::vector<std::uint8_t> encodeWav16(const AudioBuffer& audio)
{
    if (audio.channels < 1 || audio.channels > 2 || audio.sampleRate <= 0)
        throw std::invalid_argument("WAV output needs 1 or 2 channels and a positive sample rate");
    if (audio.samples.size() % static_cast<std::size_t>(audio.channels) != 0)
        throw std::invalid_argument("sample count is not a whole number of frames");

    constexpr std::uint16_t kBitsPerSample = 16;
    const auto channels = static_cast<std::uint16_t>(audio.channels);
    const std::uint16_t blockAlign = channels * (kBitsPerSample / 8);
    const std::uint64_t dataBytes = audio.samples.size() * 2;
    // The RIFF size field stores 36 + dataBytes in 32 bits, so the data must leave room for those
    // 36 bytes.
    if (dataBytes > 0xFFFFFFFFull - 36)
        throw std::invalid_argument("audio too long for a WAV file");

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    appendTag(out, "RIFF");
    appendU32(out, static_cast<std::uint32_t>(36 + dataBytes));
    appendTag(out, "WAVE");
    appendTag(out, "fmt ");
    appendU32(out, 16);  // size of the PCM fmt chunk
    appendU16(out, 1);   // format tag: integer PCM
    appendU16(out, channels);
    appendU32(out, static_cast<std::uint32_t>(audio.sampleRate));
    // This is the byte rate: stereo at 44100 Hz has blockAlign 4, giving 176400.
    appendU32(out, static_cast<std::uint32_t>(audio.sampleRate) * blockAlign);
    appendU16(out, blockAlign);
    appendU16(out, kBitsPerSample);
    appendTag(out, "data");
    appendU32(out, static_cast<std::uint32_t>(dataBytes));
    for (const float sample : audio.samples)
        appendU16(out, static_cast<std::uint16_t>(toPcm16(sample)));
    return out;
}

void writeWavFile(const std::filesystem::path& path, const AudioBuffer& audio)
{
    const std::vector<std::uint8_t> bytes = encodeWav16(audio);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error(path.string() + ": cannot open for writing");
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the stream, so a failed write shows up in the check after it.
    out.close();
    if (!out)
        throw std::runtime_error(path.string() + ": write failed");
}

}  // namespace xinjing::sounds
