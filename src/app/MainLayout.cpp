/*
 * Holds the main window's two fixed layouts in twips and picks one by screen size. kWide describes
 * a 15360×11520-twip window, 1024×768 pixels at 15 twips to the pixel. kNarrow describes
 * 12000×9000 twips, 800×600 pixels. In kNarrow only the first menu left is set: its zeros make
 * ArrangeLayout place each menu button directly after the one before. skinSuffix turns one set of
 * skin names into the two variants, and backgroundFile names each layout's picture.
 */
#include "app/MainLayout.h"

namespace xj {

namespace {

constexpr MainLayout kWide = {
    .wide = true,
    .backgroundFile = "xlxdata.mdb",
    .windowWidth = 15360,
    .windowHeight = 11520,
    .padFontSize = 16,
    .pad = {3840, 3360, 7245, 5505},
    .panels = {1500, 3390},
    .menuLefts = {2790, 4410, 6030, 7650, 9240, 10830},
    .menuTop = 2400,
    .categories = {{{1320, 3540}, {1320, 4200}, {1320, 4860}, {1320, 5520}, {1320, 6180},
                    {1320, 6870}, {1320, 7560}}},
    .categoryFrameWidth = 2290,
    .categoryFrameHeight = 555,
    .labelLeft = 11340,
    .labelBottomTop = 8550,
    .labelStep = 450,
    .minimise = {14520, 180},
    .close = {14850, 180},
    .version = {4380, 1620},
    .musicSwitch = {150, 11115},
    .status = {5220, 11190},
    .date = {11820, 11190},
    .time = {14130, 11190},
    .skinSuffix = "",
};

constexpr MainLayout kNarrow = {
    .wide = false,
    .backgroundFile = "xlxdata.ldb",
    .windowWidth = 12000,
    .windowHeight = 9000,
    .padFontSize = 14,
    .pad = {2550, 2520, 6500, 5000},
    .panels = {70, 2180},
    .menuLefts = {2310, 0, 0, 0, 0, 0},
    .menuTop = 1560,
    .categories = {{{510, 3100}, {510, 3650}, {510, 4200}, {510, 4750}, {510, 5300},
                    {510, 5850}, {510, 6400}}},
    .categoryFrameWidth = 1800,
    .categoryFrameHeight = 465,
    .labelLeft = 9180,
    .labelBottomTop = 7560,
    .labelStep = 450,
    .minimise = {11250, 120},
    .close = {11580, 120},
    .version = {3630, 1230},
    .musicSwitch = {150, 8660},
    .status = {3240, 8730},
    .date = {8580, 8730},
    .time = {10890, 8730},
    .skinSuffix = "n_",
};

}  // namespace

const MainLayout& mainLayoutFor(int screenWidthPixels, int screenHeightPixels) {
    // Both sizes must fit, so a 1280×720 screen gets the narrow layout because 720 < 768.
    return screenWidthPixels >= 1024 && screenHeightPixels >= 768 ? kWide : kNarrow;
}

}  // namespace xj
