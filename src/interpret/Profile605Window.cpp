/*
 * Builds the emotional-stability profile window. It has seven strips of numbered cells, one per
 * scale. A row's score comes from fields 1 to 7, is rounded and clamped to 0 … 30, and picks the
 * one cell painted red. A score of 0 gets a separate "0" mark past the strip's low end instead.
 * Cell positions come from per-row twip tables, some rows running right to left, all moved right
 * by kShift. A painted Chart605 draws the average line beneath the cells, and the chart note fills
 * a fixed text box below the chart.
 */
#include "interpret/Profile605Window.h"

#include <QLabel>
#include <QPainter>
#include <QTextBrowser>
#include <algorithm>

#include "app/AppContext.h"
#include "app/SoundPlayer.h"
#include "interpret/NumberText.h"
#include "widgets/Look.h"

namespace xj {

namespace {

// 9630 / 15 = 642 and 7500 / 15 = 500 pixels.
constexpr int kWindowWidth = 9630 / 15;
constexpr int kWindowHeight = 7500 / 15;

// The strips as laid out start 15 twips from the left edge and end 465 short of the right one;
// the whole chart moves right by this much so it sits evenly in the window.
constexpr int kShift = 120;

constexpr int kCellHeight = 195;
constexpr int kWideCell = 195;    // scores 20 … 30
constexpr int kNarrowCell = 165;  // scores 1 … 19
// The average line stands at x 5010 twips (5130 after the shift) and runs from 1410 to 4905.
constexpr int kAverageX = 5010;
constexpr int kAverageTop = 1410;
constexpr int kAverageBottom = 4905;

constexpr int kRowTops[Profile605Window::kRowCount] = {1680, 2190, 2640, 3150, 3630, 4110, 4650};

// kCellLefts[row][score − 1] is the left edge of that score's cell. In rows 2, 3, 5 and 6 the
// edges fall, so their scores run right to left.
constexpr int kCellLefts[Profile605Window::kRowCount][Profile605Window::kCellsPerRow] = {
    {720,  870,  1020, 1170, 1320, 1470, 1620, 1770, 1920, 2100, 2340, 2550, 2790, 3030, 3270,
     3510, 3750, 3990, 4230, 4470, 4740, 5070, 5490, 5940, 6420, 6900, 7410, 7920, 8460, 8970},
    {480,  630,  780,  930,  1080, 1230, 1380, 1530, 1680, 1860, 2100, 2310, 2550, 2790, 3030,
     3270, 3510, 3750, 3990, 4230, 4500, 4740, 5070, 5550, 6090, 6690, 7230, 7800, 8370, 8970},
    {9000, 8760, 8490, 8220, 7950, 7710, 7470, 7230, 6960, 6690, 6390, 6060, 5760, 5430, 5100,
     4740, 4440, 4170, 3840, 3540, 3300, 3000, 2700, 2400, 2130, 1830, 1560, 1290, 990,  720},
    {8970, 8520, 8070, 7560, 7050, 6570, 6030, 5580, 5100, 4770, 4560, 4350, 4140, 3930, 3720,
     3510, 3300, 3090, 2880, 2640, 2430, 2190, 1950, 1710, 1470, 1230, 1020, 810,  600,  390},
    {720,  900,  1080, 1260, 1440, 1620, 1800, 1980, 2160, 2370, 2610, 2820, 3060, 3300, 3540,
     3780, 4020, 4260, 4500, 4740, 5130, 5550, 6000, 6480, 6930, 7350, 7770, 8160, 8580, 8970},
    {8970, 8010, 7020, 6000, 5130, 4770, 4590, 4440, 4290, 4110, 3930, 3750, 3570, 3390, 3210,
     3030, 2850, 2670, 2490, 2280, 2070, 1860, 1650, 1440, 1230, 1020, 810,  600,  390,  180},
    {8970, 8310, 7620, 6930, 6270, 5670, 5130, 4770, 4590, 4380, 4170, 3960, 3750, 3540, 3330,
     3120, 2910, 2700, 2490, 2250, 2040, 1800, 1560, 1320, 1080, 840,  630,  420,  210,  15},
};

struct RowTraits {
    const char* instability;  // at the left
    const char* adaptation;   // at the right
};

// The instability trait goes at each strip's left end and the adaptation trait at its right,
// whichever way the scores run.
constexpr RowTraits kTraits[Profile605Window::kRowCount] = {
    {"自卑感", "自  尊"}, {"抑郁性", "愉  快"},   {"焦  虑", "安  祥"},   {"强迫性", "随意性"},
    {"依赖性", "自主性"}, {"疑病观念", "健康感"}, {"自罪感", "无自罪感"},
};

const QString kChartNote = QStringLiteral(
    "【剖析图说明】：\n\t你的在7个量表得分已用红块标记在上面的剖析图之中。剖析图中间的竖线代表着人"
    "们的"
    "平均水平。如果你的得分基本落在中线附近或基本落在竖线右侧，那么你的情绪是比较稳定的，心理健康"
    "状态也是好的；如果你的得分多数落在竖线左侧，那么，你的情绪就存在着某种程度的不稳定，你的心理"
    "健康状态就可能存在一些问题。此时，你最好去拜访一位心理学家，进行一次心理咨询。");

const QColor kMarkRed(0xFF, 0x00, 0x00);
const QColor kMarkYellow(0xFF, 0xFF, 0x00);
const QColor kAverageYellow(0xFF, 0xFF, 0x00);
const QColor kInstability(0xB4, 0x4A, 0x2C);

// Applied to twip rectangles before they are turned into pixels.
QRect shifted(const QRect& twips) {
    return twips.translated(kShift, 0);
}

// The marked cell gets yellow text on red. The others get translucent white with an aqua border.
QString cellSheet(bool marked) {
    if (marked) {
        return QString("QLabel { color: %1; background: %2; border: 1px solid %3; }")
            .arg(kMarkYellow.name(), kMarkRed.name(), kMarkRed.darker(160).name());
    }
    return QString(
               "QLabel { color: %1; background: rgba(255, 255, 255, 150); "
               "border: 1px solid %2; }")
        .arg(look::kSlate.name(), look::kAqua.darker(135).name());
}

// The average line with its soft edge, under the cells.
class Chart605 : public QWidget {
public:
    // Lets clicks pass through to the cells above.
    explicit Chart605(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRectF line =
            ResultWindow::placeF(kAverageX + kShift, kAverageTop, 30, kAverageBottom - kAverageTop);
        painter.fillRect(line, kAverageYellow);
        painter.setPen(QPen(QColor(0xC8, 0xA0, 0x00), 1));
        // The outline sits half a pixel outside the fill on every side.
        painter.drawRect(line.adjusted(-0.5, -0.5, 0.5, 0.5));
    }
};

}  // namespace

// Expects a score from 1 to 30. For example, cellTwips(0, 20) gives left 4470, top 1680, and a 195
// × 195 cell because 20 is a wide score.
QRect Profile605Window::cellTwips(int row, int score) {
    const int width = score >= 20 ? kWideCell : kNarrowCell;
    return {kCellLefts[row][score - 1], kRowTops[row], width, kCellHeight};
}

bool Profile605Window::runsHighToLow(int row) {
    // Direction comes from the table: row 2 starts at 9000 and ends at 720, so it runs high to
    // low.
    return kCellLefts[row][0] > kCellLefts[row][kCellsPerRow - 1];
}

Profile605Window::Profile605Window(AppContext& context, QWidget* parent,
                                   const std::optional<SavedResult>& savedRow)
    : ResultWindow(context, parent, savedRow, "相关解释", true) {
    setObjectName("frm605");
    setFixedSize(kWindowWidth, kWindowHeight);
    placeButtonRow(kWindowHeight);

    auto* chart = new Chart605(body());
    // Created before any label so all later siblings stack above the average line.
    chart->setGeometry(0, 0, kWindowWidth - 2, kWindowHeight - 2 - kTitleHeight);

    auto text = [this](const QString& caption, const QRect& where, Qt::Alignment alignment,
                       const QColor& colour, const QFont& font) {
        auto* label = new QLabel(caption, body());
        label->setGeometry(where);
        label->setAlignment(alignment);
        label->setFont(font);
        label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour.name()));
        return label;
    };

    // The title and its light shadow, 30 twips apart.
    const QRect titleRect = fromWindow(0, 35, kWindowWidth, 30);
    text("情绪稳定性测验剖析图", titleRect.translated(2, 2), Qt::AlignCenter,
         QColor(0xFF, 0xE6, 0x80), look::brushFont(18));
    text("情绪稳定性测验剖析图", titleRect, Qt::AlignCenter, QColor(0x1F, 0x4F, 0xA8),
         look::brushFont(18));

    const QFont headFont = look::sansFont(10);
    const int headTop = 72;
    // The average line's shifted x, used to centre the heading on it: 40 pixels to its left, 82
    // pixels wide.
    const QRect averageAt = shifted(QRect(kAverageX, 0, 0, 0));
    text("情绪不稳定性", fromWindow(14, headTop, 140, 20), Qt::AlignLeft | Qt::AlignVCenter,
         kInstability, headFont);
    text(
        "平均线",
        QRect(placePoint(averageAt.left(), 0).x() - 40, fromWindow(0, headTop, 0, 0).top(), 82, 20),
        Qt::AlignCenter, QColor(0x8A, 0x6A, 0x00), headFont);
    text("情绪适应性", fromWindow(kWindowWidth - 154, headTop, 140, 20),
         Qt::AlignRight | Qt::AlignVCenter, look::kTeal, headFont);

    // An 8-pixel font with tighter spacing lets two-digit numbers fit 165-twip (11-pixel) cells.
    QFont cellFont = look::sansFont(7);
    cellFont.setPixelSize(8);
    cellFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
    const QFont traitFont = look::sansFont(9);
    const auto& all = fields();
    for (int row = 0; row < kRowCount; ++row) {
        // Field 0 is skipped. A missing field reads as empty and so as 0.
        const std::string field = size_t(row + 1) < all.size() ? all[size_t(row + 1)] : "";
        // "35" gives 30, "-2" gives 0, and "12.5" rounds to 12.
        m_scores[size_t(row)] = std::clamp(fieldInteger(field), 0, kCellsPerRow);

        // Starts at the window width in twips, beyond any cell, so the first cell sets both ends.
        int leftmost = kWindowWidth * 15;
        int rightmost = 0;
        for (int score = 1; score <= kCellsPerRow; ++score) {
            const QRect twips = shifted(cellTwips(row, score));
            leftmost = std::min(leftmost, twips.left());
            rightmost = std::max(rightmost, twips.left() + twips.width());
            auto* cell = new QLabel(QString::number(score), body());
            // 30 cells per row: row 2, score 5 gives index 64. markedCell relies on this same
            // layout.
            const int index = kCellsPerRow * row + score - 1;
            cell->setObjectName(QString("lblA1_%1").arg(index));
            cell->setGeometry(place(twips.left(), twips.top(), twips.width(), twips.height()));
            cell->setAlignment(Qt::AlignCenter);
            cell->setFont(cellFont);
            const bool marked = score == m_scores[size_t(row)];
            cell->setProperty("marked", marked);
            cell->setStyleSheet(cellSheet(marked));
            m_cells[size_t(index)] = cell;
        }

        // Trait labels are 240 twips tall and end 15 twips above their strip. Each is 1500 twips
        // wide, flush with the strip's outer edge.
        const int traitTop = kRowTops[row] - 255;
        const QRect left = place(leftmost, traitTop, 1500, 240);
        text(kTraits[row].instability, left, Qt::AlignLeft | Qt::AlignBottom, kInstability,
             traitFont);
        const QRect right = place(rightmost - 1500, traitTop, 1500, 240);
        text(kTraits[row].adaptation, right, Qt::AlignRight | Qt::AlignBottom, look::kTeal,
             traitFont);

        if (m_scores[size_t(row)] == 0) {
            // No cell stands for 0, so the mark goes just past the low end of the strip.
            const QRect one = shifted(cellTwips(row, 1));
            // Row 0 runs low to high with cell 1 at 720 + 120 = 840. The zero mark then goes at
            // 840 − 165 − 15 = 660, 15 twips clear of the strip.
            const int zeroLeft =
                runsHighToLow(row) ? one.left() + one.width() + 15 : one.left() - kNarrowCell - 15;
            auto* zero = new QLabel("0", body());
            zero->setObjectName(QString("lblZero_%1").arg(row));
            zero->setGeometry(place(zeroLeft, kRowTops[row], kNarrowCell, kCellHeight));
            zero->setAlignment(Qt::AlignCenter);
            QFont zeroFont = look::sansFont(9);
            zeroFont.setBold(true);
            zero->setFont(zeroFont);
            zero->setStyleSheet(
                QString("color: %1; background: transparent;").arg(kMarkRed.name()));
            m_zeroMarks[size_t(row)] = zero;
        }
    }

    // A fixed box under the chart, starting at 4980 twips, just below where the average line ends
    // at 4905.
    textBox()->setGeometry(place(420, 4980, 8835, 1485));
    textBox()->show();
    viewResult();
}

// A score of 0 has no cell, so it gives nullptr. The row's zero mark stands for it instead.
QLabel* Profile605Window::markedCell(int row) const {
    const int score = m_scores.at(size_t(row));
    if (score == 0) return nullptr;
    return m_cells[size_t(kCellsPerRow * row + score - 1)];
}

// Only rows scored 0 were given a mark in the constructor.
QLabel* Profile605Window::zeroMark(int row) const {
    return m_zeroMarks.at(size_t(row));
}

// The result view of this window is the fixed chart note, not text worked out from the scores.
void Profile605Window::showResultView() {
    putText(kChartNote);
}

// The text box keeps the geometry the constructor gave it for every kind.
void Profile605Window::presentText(TextKind kind) {
    putText(kind);
}

}  // namespace xj
