#pragma once

#include <QDateTime>

#include "RecordingSoundPlayer.h"
#include "ScriptedDialogs.h"
#include "TempProgram.h"
#include "app/AppContext.h"

namespace xj::testing {

// Everything a window needs, none of it the user's: a program folder with a copy of the
// database, message boxes answered from a script, sounds recorded instead of played, and a
// fixed clock.
struct WindowTestBed {
    explicit WindowTestBed(QDateTime now = QDateTime(QDate(2024, 6, 1), QTime(10, 0))) {
        context.paths.dir = program.dir();
        context.store = std::make_unique<Store>(program.openStore());
        context.dialogs = &dialogs;
        context.sounds = &sounds;
        context.now = [now] { return now; };
        context.random = [] { return 0.5; };
    }

    TempProgram program;
    ScriptedDialogs dialogs;
    RecordingSoundPlayer sounds;
    AppContext context;
};

}  // namespace xj::testing
