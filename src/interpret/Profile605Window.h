#pragma once

#include <QRect>
#include <array>

#include "interpret/ResultWindow.h"

class QLabel;

namespace xj {

// frm605: the emotional-stability chart. Seven scales, a strip of thirty numbered cells each,
// the tester's score marked red in every strip, and a line at the average of people in general.
// A score of 0 has no cell: its row shows a red "0" just beyond the strip's low end instead.
class Profile605Window : public ResultWindow {
    Q_OBJECT
public:
    Profile605Window(AppContext& context, QWidget* parent = nullptr,
                     const std::optional<SavedResult>& savedRow = std::nullopt);

    static constexpr int kRowCount = 7;
    static constexpr int kCellsPerRow = 30;

    // The score of row 0 … 6 as drawn: the field rounded, kept within 0 … 30.
    int rowScore(int row) const { return m_scores.at(size_t(row)); }
    // The cell of score 1 … 30 in row 0 … 6, in twips from the window's corner; the window draws
    // the whole chart 120 twips further right so it sits evenly between the edges.
    static QRect cellTwips(int row, int score);
    // True for rows whose strip runs from high scores at the left to low scores at the right.
    static bool runsHighToLow(int row);
    // Label lblA1_n (n = 30 row + score − 1) of the marked cell, or null for a score of 0.
    QLabel* markedCell(int row) const;
    // The red "0" of a row whose score is 0 (lblZero_row), else null.
    QLabel* zeroMark(int row) const;

protected:
    void showResultView() override;
    void presentText(TextKind kind) override;

private:
    std::array<int, kRowCount> m_scores{};
    std::array<QLabel*, kRowCount * kCellsPerRow> m_cells{};
    std::array<QLabel*, kRowCount> m_zeroMarks{};
};

}  // namespace xj
