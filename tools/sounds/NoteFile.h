#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace xinjing::sounds {

// The voices the synthesiser knows; a note file names them in lower case.
enum class Instrument { Piano, Pad, Flute, MusicBox, Guitar, Bass };

struct Note {
    double startBeat = 0.0;
    double lengthBeats = 0.0;
    int midiPitch = 60;
    double velocity = 0.5;  // 0..1, from the file's 1..127
    Instrument instrument = Instrument::Piano;
};

struct Score {
    double tempoBpm = 0.0;
    double reverbMix = 0.3;  // 0 = dry, 1 = only reverb
    std::vector<Note> notes;
};

// Thrown for anything a note file gets wrong. line() is 1-based; 0 means the
// problem concerns the file as a whole (for instance: it holds no notes).
class NoteFileError : public std::runtime_error {
public:
    NoteFileError(std::string sourceName, int line, const std::string& problem);

    const std::string& sourceName() const { return m_sourceName; }
    int line() const { return m_line; }
    const std::string& problem() const { return m_problem; }

private:
    std::string m_sourceName;
    int m_line;
    std::string m_problem;
};

// sourceName only appears in error messages.
Score parseNoteText(std::string_view text, const std::string& sourceName);

// Reads and parses a file; an unreadable file is a NoteFileError at line 0.
Score loadNoteFile(const std::filesystem::path& path);

// "C4" is 60, "F#3" is 54, "Bb2" is 46; a plain number is taken as a MIDI
// pitch. Throws std::invalid_argument for anything else.
int parsePitch(std::string_view token);

const char* instrumentName(Instrument instrument);

}  // namespace xinjing::sounds
