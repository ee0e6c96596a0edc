#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace xinjing::art {

enum class SkinState { Up, Over };

// Captions in menu order; the index is the K in menu_up_K.png.
const QStringList& menuCaptions();
// Captions in category order; the index is the K in cat_up_K.png.
const QStringList& categoryCaptions();

// Logical size of wide-layout menu button `index`; their widths differ by a
// pixel or two so the six buttons fill the menu row exactly.
QSize wideMenuButtonSize(int index);
inline constexpr QSize kNarrowMenuButtonSize{82, 24};
inline constexpr QSize kWideCategoryButtonSize{149, 33};
inline constexpr QSize kNarrowCategoryButtonSize{116, 27};
inline constexpr QSize kWindowButtonSize{21, 19};

// A rounded caption button, flattened onto mask blue (see flattenOntoMaskBlue).
QImage drawCaptionButton(const QString& caption, QSize logicalSize, SkinState state);

enum class WindowButton { Minimise, Close };
QImage drawWindowButton(WindowButton kind, SkinState state);

}  // namespace xinjing::art
