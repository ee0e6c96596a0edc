/*
 * Maps a test id to one of three profile windows and runs that window modally. makeWindow returns
 * null for any other id, and run turns null into −1. The unique_ptr destroys the window once exec
 * returns. The saved-row overload first checks the id and sets showSavedResult, so the window
 * opens in saved-row mode.
 */
#include "interpret/ProfileWindows.h"

#include <memory>

#include "app/AppContext.h"
#include "interpret/Profile301Window.h"
#include "interpret/Profile605Window.h"
#include "interpret/Profile701Window.h"

namespace xj {

namespace {

std::unique_ptr<ResultWindow> makeWindow(AppContext& context, QWidget* owner,
                                         std::string_view testId,
                                         const std::optional<SavedResult>& row) {
    if (testId == "test301") return std::make_unique<Profile301Window>(context, owner, row);
    if (testId == "test605") return std::make_unique<Profile605Window>(context, owner, row);
    if (testId == "test701") return std::make_unique<Profile701Window>(context, owner, row);
    return nullptr;
}

int run(std::unique_ptr<ResultWindow> window) {
    if (!window) return -1;
    // Returns exec's code, which is kDeleted after a delete.
    return window->exec();
}

}  // namespace

bool hasProfileWindow(std::string_view testId) {
    // Must name the same ids that makeWindow handles, or the saved-row overload would set
    // showSavedResult for a window it cannot build.
    return testId == "test301" || testId == "test605" || testId == "test701";
}

int showProfileWindow(AppContext& context, QWidget* owner, std::string_view testId) {
    return run(makeWindow(context, owner, testId, std::nullopt));
}

int showProfileWindow(AppContext& context, QWidget* owner, const SavedResult& row) {
    if (!hasProfileWindow(row.testId)) return -1;
    context.state.showSavedResult = true;
    return run(makeWindow(context, owner, row.testId, row));
}

}  // namespace xj
