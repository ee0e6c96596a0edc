// The yardstick for start-up: a bare Qt window that exits right after its first paint and
// prints the milliseconds since its process started, as `xinjing --exit-after-startup` does.

#include <QApplication>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include "app/ProcessClock.h"

class FirstPaintWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (m_painted) return;
        m_painted = true;
        QTimer::singleShot(0, [] {
            QTextStream(stderr) << xj::msSinceProcessStart() << "\n";
            QApplication::exit(0);
        });
    }

private:
    bool m_painted = false;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstPaintWindow window;
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
