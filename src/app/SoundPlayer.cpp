#include "app/SoundPlayer.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace xj {

QtSoundPlayer::~QtSoundPlayer() { qDeleteAll(m_effects); }

void QtSoundPlayer::playClick(const QString& fileName) {
    const QString path = QString::fromStdString((m_dataDir / fileName.toStdString()).string());
    if (!QFileInfo(path).isFile()) {
        QApplication::beep();
        return;
    }
    if (m_playing) m_playing->stop();

    QSoundEffect*& effect = m_effects[fileName];
    if (!effect) {
        effect = new QSoundEffect;
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
            if (effect->status() == QSoundEffect::Error) QApplication::beep();
        });
        effect->setSource(QUrl::fromLocalFile(path));
    }
    m_playing = effect;
    // Until the file is loaded, play() only marks the effect to start once it is ready.
    effect->play();
}

}  // namespace xj
