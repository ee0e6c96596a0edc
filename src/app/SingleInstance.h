#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace xj {

// Keeps a second copy of the program from running for the same user. A lock file in the user's
// runtime folder decides: it is released when the process ends in any way, and a lock left by a
// killed process is recognised as stale, so a crash never blocks the next start.
class SingleInstance {
public:
    // lockDir: the user's runtime folder.
    explicit SingleInstance(const QString& lockDir);
    // True when this process now holds the lock, false when another live copy holds it.
    bool acquire();

private:
    std::unique_ptr<QLockFile> m_lock;
};

QString defaultLockDir();

}  // namespace xj
