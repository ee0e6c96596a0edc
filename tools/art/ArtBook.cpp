/*
 * Lists every picture the program loads as a relative path paired with a drawing closure, then
 * writes them all as PNG files under a data folder. artCatalogue only builds the list and paints
 * nothing. writeAllArt first checks the font families, then for each piece creates its folder,
 * draws the image, converts it for saving and writes it. It stops with std::runtime_error at the
 * first failure.
 */
#include "ArtBook.h"

#include "ArtKit.h"
#include "Backgrounds.h"
#include "Icons.h"
#include "Skins.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

#include <stdexcept>

namespace xinjing::art {

namespace {

// Picks the stored format from the image itself: an image already in RGB32, or one with no alpha
// channel, is written without alpha. Any other image becomes straight (non-premultiplied) ARGB32.
QImage forSaving(const QImage& image)
{
    // Opaque pictures are stored without alpha: smaller files, and the skins'
    // mask colour cannot be disturbed by a half-transparent pixel.
    const bool opaque = image.format() == QImage::Format_RGB32 || !image.hasAlphaChannel();
    QImage saved = image.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    // Resetting the ratio makes the saved image plain pixels, so a 1024×768 logical canvas is
    // stored as 2048×1536.
    saved.setDevicePixelRatio(1.0);
    return saved;
}

QImage opaque(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

std::vector<ArtPiece> artCatalogue()
{
    std::vector<ArtPiece> pieces;
    // The data folder keeps the historical file names of the two backgrounds.
    pieces.push_back({QStringLiteral("xlxdata.mdb"), [] { return opaque(drawMainBackground(wideZones())); }});
    pieces.push_back({QStringLiteral("xlxdata.ldb"), [] { return opaque(drawMainBackground(narrowZones())); }});
    pieces.push_back({QStringLiteral("splash.png"), [] { return opaque(drawSplash()); }});

    const auto stateName = [](SkinState state) {
        return state == SkinState::Up ? QStringLiteral("up") : QStringLiteral("over");
    };
    // For each of the two states, one wide and one narrow skin is added per caption; state Up with
    // caption 2 gives skins/menu_up_2.png and skins/menu_n_up_2.png.
    for (const SkinState state : {SkinState::Up, SkinState::Over}) {
        for (int k = 0; k < menuCaptions().size(); ++k) {
            const QString caption = menuCaptions().at(k);
            // The closure copies caption, k and state because it runs later, in writeAllArt, after
            // this loop has ended.
            pieces.push_back({QStringLiteral("skins/menu_%1_%2.png").arg(stateName(state)).arg(k),
                              [=] { return drawCaptionButton(caption, wideMenuButtonSize(k), state); }});
            pieces.push_back({QStringLiteral("skins/menu_n_%1_%2.png").arg(stateName(state)).arg(k),
                              [=] { return drawCaptionButton(caption, kNarrowMenuButtonSize, state); }});
        }
        for (int k = 0; k < categoryCaptions().size(); ++k) {
            const QString caption = categoryCaptions().at(k);
            pieces.push_back({QStringLiteral("skins/cat_%1_%2.png").arg(stateName(state)).arg(k),
                              [=] { return drawCaptionButton(caption, kWideCategoryButtonSize, state); }});
            pieces.push_back({QStringLiteral("skins/cat_n_%1_%2.png").arg(stateName(state)).arg(k),
                              [=] { return drawCaptionButton(caption, kNarrowCategoryButtonSize, state); }});
        }
        pieces.push_back({QStringLiteral("skins/close_%1.png").arg(stateName(state)),
                          [=] { return drawWindowButton(WindowButton::Close, state); }});
        pieces.push_back({QStringLiteral("skins/min_%1.png").arg(stateName(state)),
                          [=] { return drawWindowButton(WindowButton::Minimise, state); }});
    }
    pieces.push_back({QStringLiteral("skins/music_on.png"), [] { return drawMusicIcon(true); }});
    pieces.push_back({QStringLiteral("skins/music_off.png"), [] { return drawMusicIcon(false); }});
    pieces.push_back({QStringLiteral("skins/label_cursor.png"), [] { return drawLabelCursor(); }});
    return pieces;
}

void writeAllArt(const QString& dataDir)
{
    // Checked before the loop, so a missing family stops the run before any file is written.
    if (const QString missing = missingFontFamily(); !missing.isEmpty())
        throw std::runtime_error(QStringLiteral("required font family \"%1\" is not installed").arg(missing).toStdString());

    const QDir root(dataDir);
    for (const ArtPiece& piece : artCatalogue()) {
        const QString path = root.filePath(piece.relativePath);
        // mkpath also succeeds when the folder already exists, and it creates nested folders such
        // as skins in one call.
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            throw std::runtime_error(QStringLiteral("cannot create folder for %1").arg(path).toStdString());
        // The format is fixed to PNG, so the two background files hold PNG data despite their .mdb
        // and .ldb suffixes.
        QImageWriter writer(path, "png");
        // Each picture is painted only here, one at a time; a failure throws after the earlier
        // files have already been written.
        if (!writer.write(forSaving(piece.draw()))) {
            throw std::runtime_error(
                QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()).toStdString());
        }
    }
}

}  // namespace xinjing::art
