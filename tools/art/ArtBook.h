#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace xinjing::art {

// One file the program loads from its data folder, and how to draw it.
struct ArtPiece {
    QString relativePath;
    std::function<QImage()> draw;
};

// Every picture of the program, in a fixed order.
std::vector<ArtPiece> artCatalogue();

// Draws every piece into `dataDir` (creating it and its skins folder).
// Throws std::runtime_error with a one-line reason on any failure.
void writeAllArt(const QString& dataDir);

}  // namespace xinjing::art
