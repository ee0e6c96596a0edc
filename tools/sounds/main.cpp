// xinjing-make-sounds: synthesises every sound the program plays, from code
// and the note files in content/music, so no audio asset has to be drawn,
// recorded or licensed, and a rebuild always yields the same bytes.

#include "NoteFile.h"
#include "SoundEffects.h"
#include "Synth.h"
#include "WavWriter.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace xinjing::sounds;

namespace {

constexpr const char* kUsage =
    "usage: xinjing-make-sounds --data DIR --sound DIR --notes DIR [--music-rate 22050|44100]";

// Half the CD rate keeps the pieces at half the size; the music is low-passed
// well below 11 kHz anyway, so nothing audible is lost.
constexpr int kDefaultMusicRate = 22050;
constexpr int kEffectRate = 44100;

struct Options {
    fs::path dataDir;
    fs::path soundDir;
    fs::path notesDir;
    int musicRate = kDefaultMusicRate;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Options parseArguments(int argc, char** argv)
{
    std::map<std::string, std::string> values;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name != "--data" && name != "--sound" && name != "--notes" && name != "--music-rate")
            throw UsageError("unknown argument '" + name + "'");
        if (i + 1 >= argc)
            throw UsageError(name + " needs a value");
        values[name] = argv[++i];
    }
    for (const char* required : {"--data", "--sound", "--notes"}) {
        if (values.count(required) == 0)
            throw UsageError(std::string("missing ") + required);
    }

    Options options;
    options.dataDir = values["--data"];
    options.soundDir = values["--sound"];
    options.notesDir = values["--notes"];
    if (values.count("--music-rate") != 0) {
        const std::string& text = values["--music-rate"];
        const auto result = std::from_chars(text.data(), text.data() + text.size(), options.musicRate);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size() ||
            (options.musicRate != 22050 && options.musicRate != 44100))
            throw UsageError("--music-rate must be 22050 or 44100");
    }
    return options;
}

std::vector<fs::path> findNoteFiles(const fs::path& notesDir)
{
    std::error_code error;
    if (!fs::is_directory(notesDir, error))
        throw std::runtime_error(notesDir.string() + ": not a readable directory");
    std::vector<fs::path> files;
    for (fs::directory_iterator it(notesDir, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() == ".notes")
            files.push_back(it->path());
    }
    if (error)
        throw std::runtime_error(notesDir.string() + ": " + error.message());
    if (files.empty())
        throw std::runtime_error(notesDir.string() + ": no .notes files");
    std::sort(files.begin(), files.end());
    return files;
}

void ensureDirectory(const fs::path& dir)
{
    std::error_code error;
    fs::create_directories(dir, error);
    if (error || !fs::is_directory(dir))
        throw std::runtime_error(dir.string() + ": cannot create directory" +
                                 (error ? " (" + error.message() + ")" : std::string()));
}

void run(const Options& options)
{
    // Parse everything first, so a typo in one piece leaves no half-written output.
    const std::vector<fs::path> noteFiles = findNoteFiles(options.notesDir);
    std::vector<Score> scores;
    for (const fs::path& file : noteFiles)
        scores.push_back(loadNoteFile(file));

    ensureDirectory(options.dataDir);
    ensureDirectory(options.soundDir);

    for (const SoundEffect& effect : renderSoundEffects(kEffectRate))
        writeWavFile(options.dataDir / effect.fileName, effect.audio);

    // Each piece is independent and rendered in one thread, so running them
    // side by side changes nothing in the output.
    std::vector<std::future<AudioBuffer>> pieces;
    for (const Score& score : scores)
        pieces.push_back(std::async(std::launch::async, [&score, &options] { return renderScore(score, options.musicRate); }));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const fs::path output = options.soundDir / noteFiles[i].filename().replace_extension(".wav");
        writeWavFile(output, pieces[i].get());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        run(parseArguments(argc, argv));
    } catch (const UsageError& error) {
        std::cerr << "xinjing-make-sounds: " << error.what() << " (" << kUsage << ")\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "xinjing-make-sounds: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
