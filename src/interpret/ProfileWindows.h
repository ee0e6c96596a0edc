#pragma once

#include <string_view>

#include "store/Store.h"

class QWidget;

namespace xj {

struct AppContext;

// Whether the test's result is shown in a profile window of its own (16PF, emotional
// stability, career values) rather than as a text.
bool hasProfileWindow(std::string_view testId);

// Shows the test's profile window modally over owner for the result in context.state (fresh
// when state.showSavedResult is false). Returns what exec() returned (ResultWindow::kDeleted
// after a delete), or -1 when the test has no profile window.
int showProfileWindow(AppContext& context, QWidget* owner, std::string_view testId);

// The same for a saved row reopened from the result query.
int showProfileWindow(AppContext& context, QWidget* owner, const SavedResult& row);

}  // namespace xj
