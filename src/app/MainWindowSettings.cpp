/*
 * Opens the settings window modally, in its first-run flow or with its explanation shown.
 */
#include "app/MainWindow.h"
#include "settings/SettingsWindow.h"

namespace xj {

void MainWindow::runSettings(bool firstRun) {
    SettingsWindow settings(m_context, this);
    if (firstRun)
        settings.startFirstRun();
    else
        settings.showExplanation();
    settings.exec();
}

}  // namespace xj
