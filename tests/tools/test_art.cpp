// Checks the properties of the generated artwork that the program relies on:
// skins whose outside is exactly mask blue with no blue fringe, and every
// file present at twice its logical size.

#include "ArtBook.h"
#include "ArtKit.h"
#include "Skins.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace art = xinjing::art;

namespace {

// Compares only the low 24 bits (the RGB part), so any alpha byte is ignored when matching the
// mask colour.
bool isMaskBlue(QRgb pixel)
{
    return (pixel & 0xFFFFFF) == (art::palette::maskBlue & 0xFFFFFF);
}

// A covered pixel that leans towards blue would show as a blue fringe once
// the program cuts the mask colour out.
bool leansBlue(QRgb pixel)
{
    // Blue must beat both red and green by more than 40. For example (100,100,141) leans blue, but
    // (100,100,140) does not.
    return qBlue(pixel) > qRed(pixel) + 40 && qBlue(pixel) > qGreen(pixel) + 40;
}

// A freshly drawn skin with its size in logical pixels; the image itself is expected at twice that
// size.
struct SkinCase {
    const char* name;
    QImage image;
    QSize logicalSize;
};

// Draws every skin again on each call. It covers wide and narrow menu and category buttons in both
// states, plus the close and minimise buttons. The two wide menu cases use indexes 0 and 1 because
// wide menu widths depend on the index.
std::vector<SkinCase> skinCases()
{
    using art::SkinState;
    return {
        {"wide menu up", art::drawCaptionButton(QStringLiteral("心理测试"), art::wideMenuButtonSize(0), SkinState::Up),
         art::wideMenuButtonSize(0)},
        {"wide menu over", art::drawCaptionButton(QStringLiteral("结果查询"), art::wideMenuButtonSize(1), SkinState::Over),
         art::wideMenuButtonSize(1)},
        {"narrow menu over", art::drawCaptionButton(QStringLiteral("退出系统"), art::kNarrowMenuButtonSize, SkinState::Over),
         art::kNarrowMenuButtonSize},
        {"wide category up", art::drawCaptionButton(QStringLiteral("创造与智力"), art::kWideCategoryButtonSize, SkinState::Up),
         art::kWideCategoryButtonSize},
        {"narrow category over", art::drawCaptionButton(QStringLiteral("创造与智力"), art::kNarrowCategoryButtonSize, SkinState::Over),
         art::kNarrowCategoryButtonSize},
        {"close over", art::drawWindowButton(art::WindowButton::Close, SkinState::Over), art::kWindowButtonSize},
        {"minimise up", art::drawWindowButton(art::WindowButton::Minimise, SkinState::Up), art::kWindowButtonSize},
    };
}

}  // namespace

TEST(ArtSkins, OutsideIsExactMaskBlueAndInsideHasNoBlue)
{
    for (const SkinCase& skin : skinCases()) {
        SCOPED_TRACE(skin.name);
        const QImage& image = skin.image;
        // An ASSERT here returns from the whole test, so a wrong size stops the check of every
        // later skin too.
        ASSERT_EQ(image.size(), skin.logicalSize * 2);
        // The outside is marked by colour alone, so the skin must carry no alpha.
        EXPECT_FALSE(image.hasAlphaChannel());

        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        // All four corners lie outside the rounded body and must be exact mask blue.
        for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            EXPECT_TRUE(isMaskBlue(image.pixel(corner))) << "corner " << corner.x() << "," << corner.y();

        // The middle band of the button is solid face: never masked.
        const int middleY = image.height() / 2;
        // Scans the middle row from one eighth to seven eighths of the width. For a 218-pixel
        // image, x runs from 27 to 189.
        for (int x = image.width() / 8; x < image.width() * 7 / 8; ++x)
            ASSERT_FALSE(isMaskBlue(image.pixel(x, middleY))) << "hole at x=" << x;

        // Scans every pixel. Only covered pixels, meaning those that are not mask blue, are tested
        // for a blue tint.
        int fringePixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!isMaskBlue(image.pixel(x, y)) && leansBlue(image.pixel(x, y)))
                    ++fringePixels;
        EXPECT_EQ(fringePixels, 0);
    }
}

TEST(ArtSkins, FlatteningKeepsFaintCoverageOffTheMaskColour)
{
    // A pixel with the faintest coverage must still be kept by the mask, and
    // a pixel drawn in pure blue must not be mistaken for the outside.
    QImage drawing(3, 1, QImage::Format_ARGB32_Premultiplied);
    // A fully transparent pixel must become mask blue.
    drawing.setPixel(0, 0, qRgba(0, 0, 0, 0));
    // Alpha 1 is the faintest coverage possible; it must not come out as the mask colour.
    drawing.setPixel(1, 0, qRgba(0, 0, 0, 1));
    // An opaque pure blue pixel must be moved off the exact mask colour.
    drawing.setPixel(2, 0, qRgba(0, 0, 255, 255));
    const QImage skin = art::flattenOntoMaskBlue(drawing);
    EXPECT_TRUE(isMaskBlue(skin.pixel(0, 0)));
    EXPECT_FALSE(isMaskBlue(skin.pixel(1, 0)));
    EXPECT_FALSE(isMaskBlue(skin.pixel(2, 0)));
}

TEST(ArtBook, WritesEveryFileTheProgramLoadsAtDoubleSize)
{
    QTemporaryDir dataDir;
    ASSERT_TRUE(dataDir.isValid());
    // writeAllArt throwing fails the test here, before any file is looked for.
    ASSERT_NO_THROW(art::writeAllArt(dataDir.path()));

    struct Expected {
        QString path;
        QSize logicalSize;
        bool transparent;
    };
    // Fixed files with their logical sizes; only the three icon-like skins are transparent.
    std::vector<Expected> expected{
        {"xlxdata.mdb", {1024, 768}, false},
        {"xlxdata.ldb", {800, 600}, false},
        {"splash.png", {400, 300}, false},
        {"skins/close_up.png", {21, 19}, false},
        {"skins/close_over.png", {21, 19}, false},
        {"skins/min_up.png", {21, 19}, false},
        {"skins/min_over.png", {21, 19}, false},
        {"skins/music_on.png", {24, 24}, true},
        {"skins/music_off.png", {24, 24}, true},
        {"skins/label_cursor.png", {32, 32}, true},
    };
    // Wide menu widths differ by index k. Narrow menus and both category sizes are the same for
    // every index.
    const int wideMenuWidths[] = {109, 110, 108, 108, 108, 109};
    // Each state adds 6 wide and 6 narrow menus plus 7 wide and 7 narrow categories, which is 26
    // files. Two states give 52, plus the 10 fixed files, for 62 in all.
    for (const char* state : {"up", "over"}) {
        for (int k = 0; k < 6; ++k) {
            expected.push_back({QStringLiteral("skins/menu_%1_%2.png").arg(state).arg(k), {wideMenuWidths[k], 29}, false});
            expected.push_back({QStringLiteral("skins/menu_n_%1_%2.png").arg(state).arg(k), {82, 24}, false});
        }
        for (int k = 0; k < 7; ++k) {
            expected.push_back({QStringLiteral("skins/cat_%1_%2.png").arg(state).arg(k), {149, 33}, false});
            expected.push_back({QStringLiteral("skins/cat_n_%1_%2.png").arg(state).arg(k), {116, 27}, false});
        }
    }

    const QDir root(dataDir.path());
    for (const Expected& file : expected) {
        SCOPED_TRACE(file.path.toStdString());
        // The format is forced to PNG, so the files named .mdb and .ldb must also hold PNG data.
        QImageReader reader(root.filePath(file.path), "png");
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), file.logicalSize * 2);
        // Transparent files must have alpha; all others must have none.
        EXPECT_EQ(image.hasAlphaChannel(), file.transparent);
        if (file.transparent) {
            // A transparent icon's top-left pixel must be fully clear.
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        }
    }
    // Counts plain files in the root and in skins only, so folders are not counted. Any extra or
    // missing file changes the total.
    EXPECT_EQ(root.entryList(QDir::Files).size() + QDir(root.filePath("skins")).entryList(QDir::Files).size(),
              expected.size())
        << "unexpected extra or missing files";
}

int main(int argc, char** argv)
{
    // Set before the QGuiApplication is built so it takes effect without a display. The
    // application object is needed because the drawing renders text.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
