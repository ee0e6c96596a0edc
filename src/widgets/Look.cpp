#include "widgets/Look.h"

#include <QImageReader>

namespace xj {

namespace look {

namespace {

QFont face(const char* family, double pointSize) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(pointSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace

QFont brushFont(double pointSize) { return face("AR PL UKai CN", pointSize); }
QFont serifFont(double pointSize) { return face("Noto Serif CJK SC", pointSize); }
QFont sansFont(double pointSize) { return face("Noto Sans CJK SC", pointSize); }

}  // namespace look

QPixmap loadPicture(const std::filesystem::path& file) {
    // The names do not always tell the format (the backgrounds end in .mdb and .ldb), so let
    // the reader look at the content.
    QImageReader reader(QString::fromStdString(file.string()));
    reader.setDecideFormatFromContent(true);
    QPixmap picture = QPixmap::fromImage(reader.read());
    if (!picture.isNull()) picture.setDevicePixelRatio(2.0);
    return picture;
}

}  // namespace xj
