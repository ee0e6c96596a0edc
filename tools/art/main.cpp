// xinjing-make-art: draws all of 心镜's pictures into the program's data folder.
//
//   xinjing-make-art --out DIR
//
// Output depends only on this code and the installed fonts, so running it
// twice gives byte-identical files.

#include "ArtBook.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <string_view>

namespace {

QtMessageHandler g_defaultMessageHandler = nullptr;

// Without a session, Qt warns that XDG_RUNTIME_DIR is unset; that is normal
// for a build step and would drown our one-line error, so it is dropped.
void quietMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    g_defaultMessageHandler(type, context, message);
}

int fail(const QString& message)
{
    std::fprintf(stderr, "xinjing-make-art: %s\n", message.toLocal8Bit().constData());
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    QString outDir;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--out" && i + 1 < argc) {
            outDir = QString::fromLocal8Bit(argv[++i]);
        } else if (arg.starts_with("--out=")) {
            outDir = QString::fromLocal8Bit(arg.substr(6).data());
        } else {
            return fail(QStringLiteral("unexpected argument \"%1\"; usage: xinjing-make-art --out DIR")
                            .arg(QString::fromLocal8Bit(argv[i])));
        }
    }
    if (outDir.isEmpty())
        return fail(QStringLiteral("usage: xinjing-make-art --out DIR"));

    // No display is needed, and none may be available on a build machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_defaultMessageHandler = qInstallMessageHandler(quietMessageHandler);
    QGuiApplication app(argc, argv);

    try {
        xinjing::art::writeAllArt(outDir);
    } catch (const std::exception& error) {
        return fail(QString::fromUtf8(error.what()));
    }
    return 0;
}
