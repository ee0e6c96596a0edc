#pragma once

#include <QString>

class QWidget;

namespace xj {

struct AppContext;

// Starts the test with that display name: sets the running test in the shared state and shows
// its window modally over owner, returning when it closes. A name outside the catalogue changes
// only the current test name.
void OpenTestByName(AppContext& context, QWidget* owner, const QString& name);

}  // namespace xj
