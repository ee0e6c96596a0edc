/*
 * Starts a catalogue test by its display name. It looks the name up in the catalogue, copies the
 * test's name, id and item count into the shared state, then shows a modal window. Questionnaire
 * tests get a QuestionnaireWindow; the other two runners get a placeholder dialog that only shows
 * the title.
 */
#include "catalogue/TestLauncher.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "catalogue/Catalogue.h"
#include "questionnaire/QuestionnaireWindow.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"

namespace xj {

namespace {

// Gives the placeholder dialog its object name. Questionnaire, and any value outside the three
// enumerators, falls through to test209.
const char* windowName(TestRunner runner) {
    switch (runner) {
        case TestRunner::PictureMatrix: return "test102";
        case TestRunner::IntelligenceSelfTest: return "test103";
        case TestRunner::Questionnaire: break;
    }
    return "test209";
}

// Stands in for a test window that is not built yet: it names the test and can be closed.
void showPlaceholder(QWidget* owner, const char* name, const QString& title) {
    QDialog window(owner);
    window.setObjectName(name);
    window.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(title, &window);
    label->setFont(look::brushFont(18));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    window.resize(420, 200);
    window.exec();
}

}  // namespace

void OpenTestByName(AppContext& context, QWidget* owner, const QString& name) {
    SharedState& state = context.state;
    // The name is stored before the lookup, so an unknown name still replaces the current name
    // while the id and item count keep their old values.
    state.currentTestName = name.toStdString();
    const CatalogueEntry* entry = findTestByName(state.currentTestName);
    if (!entry) return;
    state.currentTestId = std::string(entry->id);
    state.itemCount = static_cast<std::int16_t>(entry->itemCount);
    if (entry->runner != TestRunner::Questionnaire) {
        showPlaceholder(owner, windowName(entry->runner), name);
        return;
    }
    // The window reports a load failure through loadError() instead of failing to construct. In
    // that case the user sees an information box and the window is never run.
    QuestionnaireWindow window(context, owner);
    if (!window.loadError().isEmpty()) {
        context.dialogs->inform(owner, window.loadError(), Dialogs::Icon::Information);
        return;
    }
    window.exec();
}

}  // namespace xj
