/*
 * Plays the sound folder's files one after another. playNextTrack asks the chooser for an index
 * into the name-sorted file list and keeps that path as pending. startPending hands the pending
 * path to a media player, which is created on first use, but only after setReady has been called.
 * When a track reaches its end, the player is stopped and playNextTrack runs again, so playback
 * goes on until stop clears the pending path and stops the player.
 */
#include "app/BackgroundMusic.h"

#include <QAudioOutput>
#include <QDir>
#include <QMediaPlayer>
#include <QUrl>
#include <stdexcept>

namespace xj {

BackgroundMusic::BackgroundMusic(std::filesystem::path soundDir,
                                 TrackChooser::RandomSource random, QObject* parent)
    : QObject(parent), m_soundDir(std::move(soundDir)), m_chooser(std::move(random)) {}

void BackgroundMusic::ensurePlayer() {
    // The player and its output are made once, on first playback, and parented to this object.
    if (m_player) return;
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_output->setVolume(0.6f);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](auto status) {
        // Only the end of a track advances. Other status changes, such as loading or stalling, are
        // ignored.
        if (status != QMediaPlayer::EndOfMedia) return;
        m_player->stop();
        playNextTrack();
    });
}

void BackgroundMusic::playNextTrack() {
    QDir folder(QString::fromStdString(m_soundDir.string()));
    if (!folder.exists())
        throw std::runtime_error("找不到背景音乐文件夹：" + m_soundDir.string());
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    // A negative index leaves nothing pending and starts nothing.
    int pick = m_chooser.next(static_cast<int>(files.size()));
    if (pick < 0) return;
    m_pending = folder.filePath(files[pick]);
    // The signal comes before playback, so listeners hear of a track even while it waits for
    // setReady.
    emit trackStarted(m_pending);
    if (m_ready) startPending();
}

void BackgroundMusic::setReady() {
    m_ready = true;
    if (!m_pending.isEmpty()) startPending();
}

void BackgroundMusic::startPending() {
    ensurePlayer();
    m_player->setSource(QUrl::fromLocalFile(m_pending));
    m_player->play();
    // Clearing the path keeps a later setReady from starting the same track a second time.
    m_pending.clear();
}

void BackgroundMusic::stop() {
    m_pending.clear();
    if (m_player) m_player->stop();
}

}  // namespace xj
