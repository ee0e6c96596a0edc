/*
 * Turns the plain-text note format into a Score. Each line loses its comment and outer blanks and
 * is split into words: a tempo, instrument or reverb directive, or else a four-word note line
 * 'beat length pitch velocity'. A file-local LineParser keeps the Score being built and the
 * current instrument across lines, so a directive applies to the notes after it, and a tempo and
 * an instrument must both come before the first note. Every problem becomes a NoteFileError naming
 * the source and its 1-based line, and finish() rejects a file without notes. instrumentName reads
 * the same name table the parser uses.
 */
#include "NoteFile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace xinjing::sounds {

namespace {

// Maps each lower-case name the 'instrument' directive accepts to its voice; instrumentName reads
// the same table the other way round.
constexpr std::array<std::pair<std::string_view, Instrument>, 6> kInstrumentNames{{
    {"piano", Instrument::Piano},
    {"pad", Instrument::Pad},
    {"flute", Instrument::Flute},
    {"musicbox", Instrument::MusicBox},
    {"guitar", Instrument::Guitar},
    {"bass", Instrument::Bass},
}};

std::string_view trim(std::string_view text)
{
    // The carriage return is included because loadNoteFile reads in binary mode, so lines from
    // CRLF files still end in '\r'.
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// A '#' starts a comment only at the start of a word, because "F#4" is a pitch.
std::string_view withoutComment(std::string_view line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        // In 'C4 # held' the '#' at index 3 follows a space and the line is cut there; in 'F#4' it
        // follows 'F' and stays part of the word.
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            return line.substr(0, i);
    }
    return line;
}

// Splits on runs of spaces and tabs and never yields an empty word; the views point into the
// caller's line, which must outlive them.
std::vector<std::string_view> splitWords(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
            ++pos;
        const std::size_t begin = pos;
        while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t')
            ++pos;
        if (pos > begin)
            words.push_back(line.substr(begin, pos - begin));
    }
    return words;
}

// from_chars rather than stod: it ignores the locale and rejects trailing junk.
bool parseNumber(std::string_view token, double& value)
{
    const char* end = token.data() + token.size();
    const auto result = std::from_chars(token.data(), end, value);
    // A partial parse such as '1.5x' fails the end check, and an infinity or NaN spelling fails
    // isfinite.
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

class LineParser {
public:
    // Keeps only a reference, so the name passed in must outlive the parser, as it does inside
    // parseNoteText.
    LineParser(const std::string& sourceName) : m_sourceName(sourceName) {}

    void parseLine(std::string_view rawLine, int lineNumber)
    {
        // Stored before dispatch so that any fail() raised while handling this line reports its
        // number.
        m_lineNumber = lineNumber;
        const std::vector<std::string_view> words = splitWords(trim(withoutComment(rawLine)));
        if (words.empty())
            return;
        // Any first word other than the three directives makes this a note line, so a misspelt
        // directive is reported as a bad note line.
        if (words[0] == "tempo")
            parseTempo(words);
        else if (words[0] == "instrument")
            parseInstrument(words);
        else if (words[0] == "reverb")
            parseReverb(words);
        else
            parseNote(words);
    }

    Score finish()
    {
        if (m_score.notes.empty())
            throw NoteFileError(m_sourceName, 0, "the file holds no notes");
        return std::move(m_score);
    }

private:
    [[noreturn]] void fail(const std::string& problem) const
    {
        throw NoteFileError(m_sourceName, m_lineNumber, problem);
    }

    // Shared by tempo and reverb: exactly one value, inside an inclusive range; 'tempo 301' fails
    // with "'tempo' needs a number from 20 to 300, not '301'".
    double numberArgument(const std::vector<std::string_view>& words, double low, double high) const
    {
        const std::string keyword(words[0]);
        if (words.size() != 2)
            fail("'" + keyword + "' takes exactly one value");
        double value = 0.0;
        if (!parseNumber(words[1], value) || value < low || value > high) {
            std::ostringstream message;
            message << "'" << keyword << "' needs a number from " << low << " to " << high << ", not '"
                    << words[1] << "'";
            fail(message.str());
        }
        return value;
    }

    void parseTempo(const std::vector<std::string_view>& words)
    {
        // Every accepted tempo is at least 20, so a tempoBpm still at its 0.0 default tells
        // parseNote that no tempo line came yet.
        m_score.tempoBpm = numberArgument(words, 20.0, 300.0);
    }

    void parseReverb(const std::vector<std::string_view>& words)
    {
        m_score.reverbMix = numberArgument(words, 0.0, 1.0);
    }

    void parseInstrument(const std::vector<std::string_view>& words)
    {
        if (words.size() != 2)
            fail("'instrument' takes exactly one name");
        for (const auto& [name, instrument] : kInstrumentNames) {
            if (words[1] == name) {
                // A later 'instrument' line switches the voice for the notes after it; notes
                // already stored keep the instrument copied into them.
                m_instrument = instrument;
                m_haveInstrument = true;
                return;
            }
        }
        fail("unknown instrument '" + std::string(words[1]) +
             "' (known: piano, pad, flute, musicbox, guitar, bass)");
    }

    void parseNote(const std::vector<std::string_view>& words)
    {
        if (words.size() != 4)
            fail("expected 'beat length pitch velocity' or a directive, got '" + std::string(words[0]) + "...'");
        if (m_score.tempoBpm <= 0.0)
            fail("a 'tempo' line must come before the first note");
        // A separate flag is needed because m_instrument starts as Piano and could not show by
        // itself that no line set it.
        if (!m_haveInstrument)
            fail("an 'instrument' line must come before the first note");

        Note note;
        note.instrument = m_instrument;
        if (!parseNumber(words[0], note.startBeat) || note.startBeat < 0.0)
            fail("start beat must be a number >= 0, not '" + std::string(words[0]) + "'");
        if (!parseNumber(words[1], note.lengthBeats) || note.lengthBeats <= 0.0)
            fail("length must be a number > 0, not '" + std::string(words[1]) + "'");
        double velocity = 0.0;
        if (!parseNumber(words[3], velocity) || velocity < 1.0 || velocity > 127.0)
            fail("velocity must be a number from 1 to 127, not '" + std::string(words[3]) + "'");
        // Maps the file's 1..127 onto the Score's 0..1: 127 gives 1.0 and 64 gives about 0.504.
        note.velocity = velocity / 127.0;

        // Several pitches joined by commas make a chord sharing start, length and velocity.
        std::string_view pitches = words[2];
        // Each comma-separated token pushes its own copy of note, so 'C4,E4,G4' adds three notes;
        // a trailing or doubled comma yields an empty token, which parsePitch rejects.
        while (true) {
            const std::size_t comma = pitches.find(',');
            const std::string_view token = pitches.substr(0, comma);
            try {
                note.midiPitch = parsePitch(token);
            } catch (const std::invalid_argument&) {
                fail("'" + std::string(token) + "' is not a pitch (use e.g. C4, F#3, Bb2 or a MIDI number)");
            }
            m_score.notes.push_back(note);
            if (comma == std::string_view::npos)
                break;
            pitches.remove_prefix(comma + 1);
        }
    }

    const std::string& m_sourceName;
    Score m_score;
    Instrument m_instrument = Instrument::Piano;
    bool m_haveInstrument = false;
    int m_lineNumber = 0;
};

}  // namespace

// The message reads 'name:line: problem', or 'name: problem' when line is 0.
NoteFileError::NoteFileError(std::string sourceName, int line, const std::string& problem)
    : std::runtime_error(sourceName + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + problem)
    , m_sourceName(std::move(sourceName))
    , m_line(line)
    , m_problem(problem)
{
}

int parsePitch(std::string_view token)
{
    if (token.empty())
        throw std::invalid_argument("empty pitch");

    // A leading digit means a plain MIDI number, which must fill the whole token and lie in
    // 0..127.
    if (token.front() >= '0' && token.front() <= '9') {
        int midi = -1;
        const char* end = token.data() + token.size();
        const auto result = std::from_chars(token.data(), end, midi);
        if (result.ec != std::errc() || result.ptr != end || midi < 0 || midi > 127)
            throw std::invalid_argument("bad MIDI number");
        return midi;
    }

    // Semitones above C for the letters A..G.
    constexpr std::array<int, 7> kLetterOffsets{9, 11, 0, 2, 4, 5, 7};
    // Clearing bit 0x20 upper-cases an ASCII letter, so 'a4' equals 'A4'; any character other than
    // a..g or A..G falls outside A..G and is rejected.
    const char letter = static_cast<char>(token.front() & ~0x20);  // upper case
    if (letter < 'A' || letter > 'G')
        throw std::invalid_argument("bad note letter");
    int semitone = kLetterOffsets[static_cast<std::size_t>(letter - 'A')];
    token.remove_prefix(1);
    // At most one accidental, and only '#' or lower-case 'b'; a 'B' here is left for the octave
    // parse and fails there.
    if (!token.empty() && (token.front() == '#' || token.front() == 'b')) {
        semitone += token.front() == '#' ? 1 : -1;
        token.remove_prefix(1);
    }

    int octave = 0;
    const char* end = token.data() + token.size();
    const auto result = std::from_chars(token.data(), end, octave);
    // A bare letter such as 'C' leaves an empty token and is rejected for having no octave.
    if (token.empty() || result.ec != std::errc() || result.ptr != end)
        throw std::invalid_argument("bad octave");
    // Octave 4 starts at 60, so A4 is (4 + 1) * 12 + 9 = 69; C-1 gives 0 and G9 gives 127, the two
    // ends of the range.
    const int midi = (octave + 1) * 12 + semitone;
    if (midi < 0 || midi > 127)
        throw std::invalid_argument("pitch out of range");
    return midi;
}

const char* instrumentName(Instrument instrument)
{
    for (const auto& [name, known] : kInstrumentNames) {
        if (known == instrument)
            return name.data();
    }
    return "unknown";
}

Score parseNoteText(std::string_view text, const std::string& sourceName)
{
    LineParser parser(sourceName);
    int lineNumber = 0;
    // The lineNumber == 0 test makes empty text still run one empty line and reach finish(), which
    // fails it as having no notes; a final newline adds no extra line.
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        const std::size_t newline = text.find('\n');
        parser.parseLine(text.substr(0, newline), lineNumber);
        if (newline == std::string_view::npos)
            break;
        text.remove_prefix(newline + 1);
    }
    return parser.finish();
}

Score loadNoteFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw NoteFileError(path.string(), 0, "cannot open the file for reading");
    std::ostringstream content;
    content << in.rdbuf();
    // Only a hard read error is reported here; an empty file passes on and the parser rejects it
    // as having no notes.
    if (in.bad())
        throw NoteFileError(path.string(), 0, "cannot read the file");
    return parseNoteText(content.str(), path.string());
}

}  // namespace xinjing::sounds
