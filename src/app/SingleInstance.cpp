#include "app/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace xj {

SingleInstance::SingleInstance(const QString& lockDir)
    : m_lock(std::make_unique<QLockFile>(QDir(lockDir).filePath("xinjing.lock"))) {
    // The holder stays alive for the whole run, so only a dead holder makes a lock stale.
    m_lock->setStaleLockTime(0);
}

bool SingleInstance::acquire() {
    QDir().mkpath(QFileInfo(m_lock->fileName()).absolutePath());
    return m_lock->tryLock(0);
}

QString defaultLockDir() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return dir.isEmpty() ? QDir::tempPath() : dir;
}

}  // namespace xj
