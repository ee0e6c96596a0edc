#include "widgets/Look.h"

#include <QImageReader>

namespace xj {

namespace look {

namespace {

QFont face(const QString& family, double pointSize) {
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace

QFont brushFont(double pointSize) { return face(palette::kBrushFamily, pointSize); }
QFont serifFont(double pointSize) { return face(palette::kSerifFamily, pointSize); }
QFont sansFont(double pointSize) { return face(palette::kSansFamily, pointSize); }

}  // namespace look

namespace {

QImage readImage(const std::filesystem::path& file) {
    // The names do not always tell the format (the backgrounds end in .mdb and .ldb), so let
    // the reader look at the content.
    QImageReader reader(QString::fromStdString(file.string()));
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

}  // namespace

QImage loadImageForScreen(const std::filesystem::path& file, QSize logicalSize,
                          double devicePixelRatio) {
    QImage image = readImage(file);
    if (image.isNull()) return image;
    const QSize pixels = (QSizeF(logicalSize) * devicePixelRatio).toSize();
    if (image.size() != pixels)
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QPixmap loadPicture(const std::filesystem::path& file) {
    QPixmap picture = QPixmap::fromImage(readImage(file));
    if (!picture.isNull()) picture.setDevicePixelRatio(2.0);
    return picture;
}

}  // namespace xj
