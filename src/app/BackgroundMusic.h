#pragma once

#include <QObject>
#include <QString>
#include <filesystem>

#include "app/TrackChooser.h"

class QMediaPlayer;
class QAudioOutput;

namespace xj {

// The background music: every file of the sound folder, in random order without repeating any of
// the last six, one after another until stopped.
class BackgroundMusic : public QObject {
    Q_OBJECT
public:
    BackgroundMusic(std::filesystem::path soundDir, TrackChooser::RandomSource random,
                    QObject* parent = nullptr);

    // Chooses and starts the next file. An empty folder plays nothing; a missing folder throws
    // std::runtime_error with a description to show.
    void playNextTrack();
    void stop();

signals:
    void trackStarted(const QString& path);

private:
    void ensurePlayer();

    std::filesystem::path m_soundDir;
    TrackChooser m_chooser;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
};

}  // namespace xj
