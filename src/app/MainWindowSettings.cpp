#include "app/MainWindow.h"

namespace xj {

void MainWindow::runSettings(bool) {}

}  // namespace xj
