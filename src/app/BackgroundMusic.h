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
    // Connecting to the sound system takes a while, so the owner says when the screen is drawn;
    // a track chosen before then starts at this point.
    void setReady();

signals:
    // The file chosen; it plays at once, or once the owner is ready.
    void trackStarted(const QString& path);

private:
    void ensurePlayer();
    void startPending();

    std::filesystem::path m_soundDir;
    TrackChooser m_chooser;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
    QString m_pending;  // chosen, not yet handed to the player
    bool m_ready = false;
};

}  // namespace xj
