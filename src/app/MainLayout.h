#pragma once

#include <array>

namespace xj {

// Where the main window's controls sit, in twips (15 twips to a pixel at the design size).
struct TwipPoint {
    int left;
    int top;
};

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

struct MainLayout {
    bool wide;
    const char* backgroundFile;  // under data/
    int windowWidth, windowHeight;
    double padFontSize;
    TwipRect pad;
    TwipPoint panels;
    // Designed lefts of the six menu buttons; all zero where they follow one another, touching,
    // from menuTop's row at the first left.
    std::array<int, 6> menuLefts;
    int menuTop;
    std::array<TwipPoint, 7> categories;
    int categoryFrameWidth, categoryFrameHeight;  // Shape2
    int labelLeft, labelBottomTop, labelStep;     // label i at labelBottomTop - labelStep * i
    TwipPoint minimise, close, version, musicSwitch, status, date, time;
    const char* skinSuffix;  // "" wide, "n_" narrow: skins/menu_<suffix>up_K.png
};

// Wide for screens at least 1024 pixels wide, narrow below. A screen wide enough but shorter
// than the wide window also gets the narrow layout, so the window is never cut off.
const MainLayout& mainLayoutFor(int screenWidthPixels, int screenHeightPixels = 768);

constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) { return (twips * 2 + kTwipsPerPixel) / (2 * kTwipsPerPixel); }

}  // namespace xj
