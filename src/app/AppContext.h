#pragma once

#include <QDateTime>
#include <functional>
#include <memory>

#include "app/ProgramPaths.h"
#include "app/SharedState.h"
#include "store/Store.h"

namespace xj {

class Dialogs;
class SoundPlayer;

// What every window works with: the program's folder, the shared state, the database, and the
// services that tests replace (boxes, sounds, the clock, randomness).
struct AppContext {
    ProgramPaths paths;
    SharedState state;
    std::unique_ptr<Store> store;  // opened by the splash; null before
    Dialogs* dialogs = nullptr;
    SoundPlayer* sounds = nullptr;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    std::function<double()> random;  // 0 <= r < 1
};

}  // namespace xj
