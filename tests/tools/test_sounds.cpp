// Tests for xinjing-make-sounds' pure parts: the note-file parser, the WAV
// encoder and the synthesiser.

#include "NoteFile.h"
#include "SoundEffects.h"
#include "Synth.h"
#include "WavWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using namespace xinjing::sounds;

namespace {

// Little-endian read. The top byte is widened to 32 bits before shifting by 24, which keeps the
// shift out of the signed int's sign bit.
std::uint32_t readU32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

std::uint16_t readU16(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// Samples start after the 44-byte header, and index counts 16-bit samples across interleaved
// channels. The cast reinterprets the bits, so 0xE000 reads as -8192.
std::int16_t sampleAt(const std::vector<std::uint8_t>& bytes, std::size_t index)
{
    return static_cast<std::int16_t>(readU16(bytes, 44 + 2 * index));
}

// Four ASCII bytes at the given offset, such as a RIFF chunk tag.
std::string tagAt(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

}  // namespace

TEST(NoteFileParser, ReadsDirectivesChordsNoteNamesAndComments)
{
    // Mixes CRLF and LF endings and trailing comments. The last line is a chord of two note names
    // and a bare MIDI number.
    const Score score = parseNoteText("# a piece\r\n"
                                      "tempo 72   # slow\r\n"
                                      "reverb 0.25\n"
                                      "instrument guitar\n"
                                      "0 1 E2 127 # low string\n"
                                      "instrument flute\n"
                                      "1.5 0.5 F#3,Bb3,64 100\n",
                                      "piece.notes");
    EXPECT_DOUBLE_EQ(score.tempoBpm, 72.0);
    EXPECT_DOUBLE_EQ(score.reverbMix, 0.25);
    ASSERT_EQ(score.notes.size(), 4u);
    // E2 is MIDI 40 with C4 at 60: 12×(2+1)+4. Likewise F#3 is 54 and Bb3 is 58.
    EXPECT_EQ(score.notes[0].midiPitch, 40);
    EXPECT_EQ(score.notes[0].instrument, Instrument::Guitar);
    // Velocity 127 maps to 1.0, the top of the range.
    EXPECT_DOUBLE_EQ(score.notes[0].velocity, 1.0);
    // A chord becomes three notes sharing start, length and the instrument set by the latest
    // directive.
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(score.notes[i].instrument, Instrument::Flute);
        EXPECT_DOUBLE_EQ(score.notes[i].startBeat, 1.5);
        EXPECT_DOUBLE_EQ(score.notes[i].lengthBeats, 0.5);
    }
    EXPECT_EQ(score.notes[1].midiPitch, 54);
    EXPECT_EQ(score.notes[2].midiPitch, 58);
    EXPECT_EQ(score.notes[3].midiPitch, 64);
}

struct MalformedNoteFile {
    const char* what;
    const char* text;
    int line;
};

class NoteFileParserRejects : public testing::TestWithParam<MalformedNoteFile> {};

TEST_P(NoteFileParserRejects, NamingFileAndLine)
{
    const MalformedNoteFile& bad = GetParam();
    try {
        parseNoteText(bad.text, "piece.notes");
        FAIL() << "accepted: " << bad.what;
    } catch (const NoteFileError& error) {
        EXPECT_EQ(error.line(), bad.line) << bad.what << ": " << error.what();
        const std::string prefix = bad.line > 0 ? "piece.notes:" + std::to_string(bad.line) + ": " : "piece.notes: ";
        EXPECT_EQ(std::string(error.what()).rfind(prefix, 0), 0u) << error.what();
    }
}

// The blank-line and CRLF rows check that line numbers count every physical line. The "no notes"
// row expects the file-wide form.
INSTANTIATE_TEST_SUITE_P(
    BadLines, NoteFileParserRejects,
    testing::Values(
        MalformedNoteFile{"unknown pitch name", "tempo 60\ninstrument piano\n0 1 C4 64\n1 1 H4 64\n", 4},
        MalformedNoteFile{"missing velocity after a blank line", "tempo 60\ninstrument piano\n\n0 1 C4\n", 4},
        MalformedNoteFile{"velocity above 127", "tempo 60\ninstrument piano\n0 1 C4 128\n", 3},
        MalformedNoteFile{"zero length", "tempo 60\ninstrument piano\n0 0 C4 64\n", 3},
        MalformedNoteFile{"negative start", "tempo 60\ninstrument piano\n-1 1 C4 64\n", 3},
        MalformedNoteFile{"pitch above MIDI range", "tempo 60\ninstrument piano\n0 1 A9 64\n", 3},
        MalformedNoteFile{"bad pitch inside a chord", "tempo 60\ninstrument piano\n0 1 C4,,E4 64\n", 3},
        MalformedNoteFile{"trailing junk after a number", "tempo 60\ninstrument piano\n0 1x C4 64\n", 3},
        MalformedNoteFile{"note before tempo", "instrument piano\n0 1 C4 64\ntempo 60\n", 2},
        MalformedNoteFile{"note before instrument", "tempo 60\n0 1 C4 64\n", 2},
        MalformedNoteFile{"unknown instrument", "tempo 60\ninstrument kazoo\n", 2},
        MalformedNoteFile{"tempo not a number", "tempo fast\n", 1},
        MalformedNoteFile{"reverb out of range", "reverb 2\n", 1},
        MalformedNoteFile{"CRLF lines counted right", "tempo 60\r\ninstrument piano\r\n0 1 C4 64\r\n0 1 C4 64 9\r\n", 4},
        MalformedNoteFile{"no notes at all", "tempo 60\ninstrument piano\n# nothing yet\n", 0}));

TEST(WavWriter, HeaderAndSamplesOfTinyBuffers)
{
    AudioBuffer stereo;
    stereo.sampleRate = 22050;
    stereo.channels = 2;
    // 3 stereo frames make 6 samples, so the data chunk is 6×2 = 12 bytes.
    stereo.samples = {0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -0.25f};  // 3 frames; 2.0 must clamp
    const std::vector<std::uint8_t> bytes = encodeWav16(stereo);

    ASSERT_EQ(bytes.size(), 44u + 12u);
    EXPECT_EQ(tagAt(bytes, 0), "RIFF");
    // The RIFF size excludes the first 8 bytes: 56 − 8 = 48.
    EXPECT_EQ(readU32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(tagAt(bytes, 8), "WAVE");
    EXPECT_EQ(tagAt(bytes, 12), "fmt ");
    EXPECT_EQ(readU32(bytes, 16), 16u);
    EXPECT_EQ(readU16(bytes, 20), 1u);  // PCM
    EXPECT_EQ(readU16(bytes, 22), 2u);
    EXPECT_EQ(readU32(bytes, 24), 22050u);
    // Byte rate is 22050 Hz × 2 channels × 2 bytes = 88200. Block align is 2 × 2 = 4.
    EXPECT_EQ(readU32(bytes, 28), 22050u * 4);
    EXPECT_EQ(readU16(bytes, 32), 4u);
    EXPECT_EQ(readU16(bytes, 34), 16u);
    EXPECT_EQ(tagAt(bytes, 36), "data");
    EXPECT_EQ(readU32(bytes, 40), 12u);
    // Scaling is by 32767 with rounding, so -1.0 gives -32767, not -32768. 0.5×32767 = 16383.5
    // rounds to 16384, 2.0 clamps to 32767, and -0.25 gives -8191.75, which rounds to -8192.
    const std::vector<std::int16_t> expected{0, 32767, -32767, 16384, 32767, -8192};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(sampleAt(bytes, i), expected[i]) << "sample " << i;

    // channels is left at its default, and the header must say mono: byte rate 88200, block align
    // 2.
    AudioBuffer mono;
    mono.sampleRate = 44100;
    mono.samples = {0.1f};
    const std::vector<std::uint8_t> monoBytes = encodeWav16(mono);
    EXPECT_EQ(readU16(monoBytes, 22), 1u);
    EXPECT_EQ(readU32(monoBytes, 28), 44100u * 2);
    EXPECT_EQ(readU16(monoBytes, 32), 2u);
}

TEST(WavWriter, UnwritablePathThrowsNamingIt)
{
    AudioBuffer audio;
    audio.samples = {0.0f};
    // Assumes no folder of that name exists in the temp directory. The message must contain the
    // full path.
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "xinjing-no-such-dir" / "x.wav";
    try {
        writeWavFile(path, audio);
        FAIL() << "wrote into a missing directory";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
}

TEST(Rendering, ScoreWithEveryInstrumentIsRepeatableAndMastered)
{
    const Score score = parseNoteText("tempo 120\n"
                                      "instrument piano\n0 1 C4,E4 90\n"
                                      "instrument pad\n0 2 G3 80\n"
                                      "instrument flute\n1 1 G5 80\n"
                                      "instrument musicbox\n1.5 0.5 C6 80\n"
                                      "instrument guitar\n2 1 E2,B3 90\n"
                                      "instrument bass\n2 1 C2 90\n",
                                      "mix.notes");
    // Two renders of the same score must encode to identical bytes, so rendering cannot depend on
    // time or unseeded randomness.
    const AudioBuffer first = renderScore(score, 22050);
    const AudioBuffer second = renderScore(score, 22050);
    EXPECT_EQ(encodeWav16(first), encodeWav16(second));

    EXPECT_EQ(first.channels, 2);
    // The mix is normalised to a peak of -3 dBFS, which is 10^(-3/20) ≈ 0.7079.
    EXPECT_NEAR(peakOf(first), std::pow(10.0, -3.0 / 20.0), 1e-4);
    // Starts and ends in silence thanks to the fades.
    EXPECT_LT(std::fabs(first.samples.front()), 1e-4);
    EXPECT_LT(std::fabs(first.samples.back()), 1e-4);
}

TEST(Rendering, SoundEffectsAreRepeatableShortQuietAndStartAndEndAtZero)
{
    // Effects are compared by index, so their order must also stay the same between calls.
    const std::vector<SoundEffect> effects = renderSoundEffects();
    const std::vector<SoundEffect> again = renderSoundEffects();
    ASSERT_EQ(effects.size(), 5u);
    ASSERT_EQ(again.size(), 5u);
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const SoundEffect& effect = effects[i];
        SCOPED_TRACE(effect.fileName);
        EXPECT_EQ(encodeWav16(effect.audio), encodeWav16(again[i].audio));
        EXPECT_EQ(effect.audio.channels, 1);
        EXPECT_EQ(effect.audio.sampleRate, 44100);
        EXPECT_GE(effect.audio.durationSeconds(), 0.04);
        EXPECT_LE(effect.audio.durationSeconds(), 0.3);
        // 0.5012 is 10^(-6/20), a -6 dBFS peak.
        EXPECT_NEAR(peakOf(effect.audio), 0.5012, 1e-3);  // -6 dBFS
        EXPECT_LT(std::fabs(effect.audio.samples.front()), 1e-3);
        EXPECT_LT(std::fabs(effect.audio.samples.back()), 1e-3);
    }
}
