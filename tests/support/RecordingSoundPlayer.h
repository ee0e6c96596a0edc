#pragma once

#include <QStringList>

#include "app/SoundPlayer.h"

namespace xj::testing {

// Keeps the names of the sounds the windows asked for, in order, and plays nothing.
class RecordingSoundPlayer : public SoundPlayer {
public:
    void playClick(const QString& fileName) override { played.append(fileName); }
    QStringList played;
};

}  // namespace xj::testing
