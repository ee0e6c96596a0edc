#pragma once

#include <QHash>
#include <QString>
#include <filesystem>

class QSoundEffect;

namespace xj {

// Short sounds of the user interface. Windows only ask for a sound by file name; tests put a
// recording player in its place.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays data/<fileName> without waiting; a new sound cuts off one still playing. Never fails:
    // a sound that cannot be played gives the system beep.
    virtual void playClick(const QString& fileName) = 0;
};

class QtSoundPlayer : public SoundPlayer {
public:
    explicit QtSoundPlayer(std::filesystem::path dataDir) : m_dataDir(std::move(dataDir)) {}
    ~QtSoundPlayer() override;
    void playClick(const QString& fileName) override;

private:
    std::filesystem::path m_dataDir;
    QHash<QString, QSoundEffect*> m_effects;  // loaded once, kept for the run
    QSoundEffect* m_playing = nullptr;
};

}  // namespace xj
