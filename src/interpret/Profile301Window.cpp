/*
 * Builds the 16PF profile result window from a stored result. The last 32 text fields are read as
 * 16 raw scores followed by 16 standard scores. Each factor row gets labels, the two pole traits
 * and a coloured bar whose length follows the unrounded standard score. The rounded standard
 * scores give eight second-order labels beside the rows. All geometry is in twips (pixels × 15)
 * and goes through ResultWindow's place and fromWindow helpers over a painted Sheet301 background.
 * With fewer than 35 fields, an explanatory panel replaces the sheet and saving is withheld.
 */
#include "interpret/Profile301Window.h"

#include <QLabel>
#include <QPainter>
#include <QTextBrowser>
#include <algorithm>
#include <cmath>

#include "app/AppContext.h"
#include "app/SoundPlayer.h"
#include "interpret/NumberText.h"
#include "interpret/SecondOrder.h"
#include "widgets/CurtButton.h"
#include "widgets/Look.h"

namespace xj {

namespace {

// Twips divided by 15 give pixels: 10635 / 15 = 709 and 8460 / 15 = 564.
constexpr int kWindowWidth = 10635 / 15;
constexpr int kWindowHeight = 8460 / 15;

constexpr int kFirstRowTop = 1740;  // twips
constexpr int kRowPitch = 360;
constexpr int kBarHeight = 135;
constexpr int kBandLeft = 5040;
constexpr int kBandRight = 5895;
constexpr int kBarPerPoint = 440;
constexpr int kBarShortfall = 120;
constexpr int kTopSten = 10;

// Columns and header lines of the sheet, in window pixels.
constexpr int kLetterX = 6, kLetterW = 26;
constexpr int kRawX = 32, kRawW = 28;
constexpr int kStenX = 60, kStenW = 28;
constexpr int kLowX = 90, kLowW = 116;
constexpr int kHighX = 519, kHighW = 114;
constexpr int kSecondX = 636, kSecondW = 68;
constexpr int kSheetTop = 66;
constexpr int kColumnHeadTop = 90;
// 360 / 15 = 24 pixels per factor row.
constexpr int kRowPx = kRowPitch / 15;

struct FactorRow {
    const char* letter;
    const char* low;
    const char* high;
    QRgb colour;
};

// Indexed by factor in the order the header gives. The eight colours repeat, so factors k and k +
// 8 share a colour.
constexpr FactorRow kRows[Profile301Window::kFactorCount] = {
    {"A", "缄  默  孤  独", "乐  群  外  向", 0xFF0000},
    {"B", "迟钝、学识浅薄", "聪慧、富有才识", 0xFFFF00},
    {"C", "情  绪  激  动", "情  绪  稳  定", 0x00FFFF},
    {"E", "谦  虚  顺  从", "好  强  固  执", 0xFF00FF},
    {"F", "严  肃  审  慎", "轻  松  兴  奋", 0xFF8000},
    {"G", "权  宜  敷  衍", "有  恒  负  责", 0x00FF00},
    {"H", "畏  缩  退  怯", "冒  险  敢  为", 0x0000FF},
    {"I", "理智、着重实际", "敏感、感情用事", 0xFFC0FF},
    {"L", "信  赖  随  和", "怀  疑  刚  愎", 0xFF0000},
    {"M", "现实、合乎成规", "幻想、狂放不羁", 0xFFFF00},
    {"N", "坦白直率、天真", "精明能干、世故", 0x00FFFF},
    {"O", "安详沉着、有自信心", "忧虑抑郁、烦恼多端", 0xFF00FF},
    {"Q1", "保守、服膺传统", "自由、批评激进", 0xFF8000},
    {"Q2", "依赖、随群附众", "自主、当机立断", 0x00FF00},
    {"Q3", "矛盾冲突、不明大体", "知己知彼、自律谨严", 0x0000FF},
    {"Q4", "心  平  气  和", "紧  张  困  扰", 0xFFC0FF},
};

// Integer division: row 0 gives 1740 / 15 = 116, row 1 gives 140, and row 16 (one past the last)
// gives 500, the bottom of the sheet.
int rowTopPx(int row) {
    return (kFirstRowTop + kRowPitch * row) / 15;
}

// Where a bar of standard score s ends, in twips.
int stenEnd(int sten) {
    // Standard score 1 ends at 3165 + 440 − 120 = 3485 twips and 10 ends at 7445, inside the bar
    // area that ends at 7710. Bars, scale marks and scale numbers all use this.
    return Profile301Window::kBarLeft + kBarPerPoint * sten - kBarShortfall;
}

const QString kNoResultHeading = QStringLiteral("这次没能得出16PF测验的结果");
const QString kNoResultWhy = QStringLiteral(
    "16PF的标准分要按测试者的性别，查对应的常模才能换算出来。这份结果里没有完整的分数，"
    "最常见的原因是个人资料中的性别没有填写，或者填的不是“男”或“女”。");
const QString kNoResultFreshFix = QStringLiteral(
    "请关闭本窗口，在主界面打开“系统设置”，在【用户信息】中把性别补填完整并保存，"
    "然后重新做一次本测验。这一次的答题不必保存，也不会影响以后的测试。");
const QString kNoResultSavedFix = QStringLiteral(
    "这条记录画不出剖面图，可以用下方的“删除结果”把它删去。补填好性别后重新做一次本测验，"
    "就能得到完整的结果。");

// The drawn parts of the sheet that are not text: the score area with its row stripes, the
// scale marks and the band where average scores end.
class Sheet301 : public QWidget {
public:
    Sheet301(QWidget* parent, bool withRows) : QWidget(parent), m_withRows(withRows) {
        // Lets clicks pass through to the labels and bars stacked over the painting.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // The frame runs from y 66 to 4 pixels below the last row: 500 + 4 − 66 = 438 pixels tall.
        const QRect sheet =
            ResultWindow::fromWindow(4, kSheetTop, kWindowWidth - 8, rowTopPx(16) + 4 - kSheetTop);
        painter.setPen(QPen(look::kAqua.darker(115), 1));
        painter.setBrush(QColor(255, 255, 255, 170));
        painter.drawRect(sheet.adjusted(0, 0, -1, -1));
        // Without a valid result only the frame is drawn, behind the no-result panel.
        if (!m_withRows) return;

        const QColor stripe(look::kAqua.red(), look::kAqua.green(), look::kAqua.blue(), 40);
        // Shades every other row (0, 2, … 14) so the eye can follow a row across.
        for (int row = 0; row < Profile301Window::kFactorCount; row += 2) {
            const QRect line =
                ResultWindow::fromWindow(5, rowTopPx(row), kWindowWidth - 10, kRowPx);
            painter.fillRect(line, stripe);
        }

        // The scale area starts 60 twips (4 pixels) above row 0 and covers all 16 rows.
        const double top = kFirstRowTop - 60;
        const double height = kRowPitch * Profile301Window::kFactorCount + 60;
        const QRectF area = ResultWindow::placeF(
            Profile301Window::kBarAreaLeft, top,
            Profile301Window::kBarAreaRight - Profile301Window::kBarAreaLeft, height);
        const QRectF band = ResultWindow::placeF(kBandLeft, top, kBandRight - kBandLeft, height);
        painter.fillRect(band,
                         QColor(look::kAqua.red(), look::kAqua.green(), look::kAqua.blue(), 95));
        QPen bandEdge(look::kTeal.lighter(140), 1, Qt::DashLine);
        painter.setPen(bandEdge);
        painter.drawLine(band.topLeft(), band.bottomLeft());
        painter.drawLine(band.topRight(), band.bottomRight());

        painter.setPen(QPen(QColor(0x9A, 0xA8, 0xB2), 1, Qt::DotLine));
        // These dotted marks sit at the same x positions as the scale numbers buildSheet places,
        // so each number is centred over its mark.
        for (int sten = 1; sten <= kTopSten; ++sten) {
            const double x = ResultWindow::placeF(stenEnd(sten), 0, 0, 0).x();
            painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        }
        painter.setPen(QPen(look::kTeal, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area);
    }

private:
    bool m_withRows;
};

}  // namespace

Profile301Window::Profile301Window(AppContext& context, QWidget* parent,
                                   const std::optional<SavedResult>& savedRow)
    : ResultWindow(context, parent, savedRow, "16PF解释", true) {
    setObjectName("frm301");
    setFixedSize(kWindowWidth, kWindowHeight);

    auto* xy = addButton("cmdXY", "次级因素分解释");
    // The extra button shows the second-order text in place of the sheet.
    connect(xy, &QPushButton::clicked, this, [this] {
        m_context.sounds->playClick("ok.wav");
        presentText(TextKind::SecondOrder);
    });
    // Six buttons, one with a long caption: they give up some of their side padding to fit.
    for (auto* button : buttonRow()->findChildren<QPushButton*>()) {
        button->setStyleSheet(button->styleSheet() +
                              "QPushButton { padding: 4px 12px; }"
                              "QPushButton:focus { padding: 3px 11px; }"
                              "QPushButton:pressed { padding: 4px 10px 2px 12px; }");
    }
    placeButtonRow(kWindowHeight);

    // A name holding "#" adds fields at the front, so the scores are read from the end.
    m_valid = int(fields().size()) >= kFieldCount;

    auto* heading = addLabel("卡特尔16PF个性测验结果剖面图", fromWindow(0, 35, kWindowWidth, 30),
                             Qt::AlignCenter);
    heading->setFont(look::brushFont(17));
    heading->setStyleSheet(QString("color: %1;").arg(look::kTeal.name()));

    const CurrentUser& user = m_context.state.currentUser;
    // A missing sex is the usual reason for a missing profile, so the line says so.
    const QString sex = user.sex.empty() ? "性别未填" : QString::fromStdString(user.sex);
    auto* tester =
        addLabel(QString::fromStdString(user.userName) + "，" + sex + "，" +
                     QString::number(user.age) + "岁",
                 fromWindow(12, 40, 190, 22), Qt::AlignLeft | Qt::AlignVCenter, "Label1");
    tester->setFont(look::sansFont(10));

    // The sheet draws row stripes only when the result is valid.
    auto* sheet = new Sheet301(body(), m_valid);
    sheet->setGeometry(0, 0, kWindowWidth - 2, kWindowHeight - 2 - kTitleHeight);
    // Lowered so every label and bar, whether made before or after it, draws above the painting.
    sheet->lower();

    if (m_valid) {
        buildSheet();
    } else {
        buildNoResultSheet();
        withholdSave();
    }
    // Raised last so the text, when shown, covers the whole sheet.
    textBox()->raise();
}

// Gives every label the same 9-point slate text on a clear background. Callers that need another
// font or colour override it afterwards.
QLabel* Profile301Window::addLabel(const QString& text, const QRect& where, Qt::Alignment alignment,
                                   const char* name) {
    auto* label = new QLabel(text, body());
    if (name) label->setObjectName(name);
    label->setGeometry(where);
    label->setAlignment(alignment);
    label->setFont(look::sansFont(9));
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(look::kSlate.name()));
    return label;
}

void Profile301Window::buildSheet() {
    const QString headStyle =
        QString("color: %1; background: transparent;").arg(look::kTeal.name());
    // Column heads share the teal style and a smaller font. The label is returned so a caller can
    // change its alignment or name.
    auto columnHead = [&](const QString& text, const QRect& where) {
        auto* label = addLabel(text, where, Qt::AlignHCenter | Qt::AlignBottom);
        label->setStyleSheet(headStyle);
        label->setFont(look::sansFont(8.5));
        return label;
    };
    // Heads end 2 pixels above row 0, at 116 − 2 = 114.
    const int headBottom = rowTopPx(0) - 2;
    // The three narrow heads are stacked one character per line and take the full height from the
    // sheet top.
    columnHead("因\n素", fromWindow(kLetterX, kSheetTop + 2, kLetterW, headBottom - kSheetTop - 2));
    columnHead("原\n始\n分", fromWindow(kRawX, kSheetTop + 2, kRawW, headBottom - kSheetTop - 2));
    columnHead("标\n准\n分", fromWindow(kStenX, kSheetTop + 2, kStenW, headBottom - kSheetTop - 2));
    // The pole heads align toward the bars, so the low-pole head sits right and the high-pole head
    // sits left.
    columnHead("低 分 者 特 性",
               fromWindow(kLowX, kColumnHeadTop, kLowW, headBottom - kColumnHeadTop))
        ->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    columnHead("高 分 者 特 性",
               fromWindow(kHighX, kColumnHeadTop, kHighW, headBottom - kColumnHeadTop))
        ->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    columnHead("次级因素分",
               fromWindow(kSecondX, kColumnHeadTop, kSecondW, headBottom - kColumnHeadTop));

    const QRect scaleArea = place(kBarAreaLeft, 0, kBarAreaRight - kBarAreaLeft, 0);
    columnHead(
        "标       准       分",
        QRect(scaleArea.left(), fromWindow(0, kSheetTop + 2, 0, 0).top(), scaleArea.width(), 18));
    // Each number is 24 pixels wide and centred on its mark at x − 12. The object names count from
    // 0 while the captions count from 1.
    for (int sten = 1; sten <= kTopSten; ++sten) {
        const int x = place(stenEnd(sten), 0, 0, 0).left();
        auto* number = columnHead(QString::number(sten),
                                  QRect(x - 12, fromWindow(0, kColumnHeadTop, 0, 0).top(), 24,
                                        headBottom - kColumnHeadTop - 6));
        number->setObjectName(QString("lblScale_%1").arg(sten - 1));
    }

    // A name holding "#" shifts the fields, the scores always being the last 32.
    const auto& all = fields();
    // With exactly 35 fields, first is 3. Raw scores then sit at 3 … 18 and standard scores at 19
    // … 34.
    const size_t first = all.size() - 2 * kFactorCount;
    std::array<Score, kFactorCount> stens{};
    for (int k = 0; k < kFactorCount; ++k) {
        const FactorRow& row = kRows[k];
        const int top = rowTopPx(k);
        // Raw and standard scores are shown as the stored text, not reformatted.
        const QString raw = QString::fromStdString(all[first + size_t(k)]);
        const QString sten = QString::fromStdString(all[first + kFactorCount + size_t(k)]);
        addLabel(row.letter, fromWindow(kLetterX, top, kLetterW, kRowPx), Qt::AlignCenter,
                 qPrintable(QString("lblFactor_%1").arg(k)))
            ->setFont(look::sansFont(9.5));
        addLabel(raw, fromWindow(kRawX, top, kRawW, kRowPx), Qt::AlignCenter,
                 qPrintable(QString("L_ysf%1").arg(k + 1)));
        addLabel(sten, fromWindow(kStenX, top, kStenW, kRowPx), Qt::AlignCenter,
                 qPrintable(QString("L_bzf%1").arg(k + 1)));
        addLabel(row.low, fromWindow(kLowX, top, kLowW, kRowPx), Qt::AlignRight | Qt::AlignVCenter,
                 qPrintable(QString("lblLow_%1").arg(k)));
        addLabel(row.high, fromWindow(kHighX, top, kHighW, kRowPx),
                 Qt::AlignLeft | Qt::AlignVCenter, qPrintable(QString("lblHigh_%1").arg(k)));

        // An empty or zero score (no norm found) has no bar rather than a negative one, and a
        // bar never runs past the scale.
        const double value = leadingNumber(all[first + kFactorCount + size_t(k)]);
        // A standard score of 6 gives 6 × 440 − 120 = 2520 twips, so the bar ends at 3165 + 2520 =
        // 5685, the mark for 6. Any width above 7445 − 3165 = 4280 is cut to 4280.
        const int width = int(std::lround(value * kBarPerPoint - kBarShortfall));
        m_barWidths[size_t(k)] = std::clamp(width, 0, stenEnd(kTopSten) - kBarLeft);
        auto* bar = new ChartBlock(body());
        bar->setObjectName(QString("ShapeLine_%1").arg(k));
        bar->setColor(QColor::fromRgb(row.colour));
        // The bar is centred in its row: (360 − 135) / 2 = 112 twips down, so row 0's bar starts
        // at 1852.
        const QRect where =
            place(kBarLeft, kFirstRowTop + kRowPitch * k + (kRowPitch - kBarHeight) / 2,
                  m_barWidths[size_t(k)], kBarHeight);
        bar->setGeometry(where);
        bar->setVisible(m_barWidths[size_t(k)] > 0);

        // Rounded half to even for the second-order scores, so "6.5" counts as 6. The bar above
        // uses the unrounded value.
        stens[size_t(k)] = Score(fieldInteger(all[first + kFactorCount + size_t(k)]));
    }

    const auto labels = secondOrderLabels(secondOrderScores(stens));
    // One second-order label per two rows, at rows 0, 2, … 14.
    for (int i = 0; i < 8; ++i) {
        auto* label = addLabel(QString::fromStdString(labels[size_t(i)]),
                               fromWindow(kSecondX, rowTopPx(2 * i), kSecondW, kRowPx),
                               Qt::AlignCenter, qPrintable(QString("lblX1_%1").arg(i)));
        label->setFont(look::sansFont(9.5));
    }
}

// Replaces the sheet with a rich-text panel. The panel states why no profile could be computed and
// what to do next.
void Profile301Window::buildNoResultSheet() {
    auto* panel = new QLabel(body());
    panel->setObjectName("lblNoResult");
    panel->setWordWrap(true);
    panel->setTextFormat(Qt::RichText);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setFont(look::sansFont(10.5));
    panel->setStyleSheet(QString("QLabel { color: %1; background: white; border: 1px solid %2; "
                                 "border-radius: 8px; padding: 18px 24px; }")
                             .arg(look::kSlate.name(), look::kCoral.name()));
    // A record opened from the saved results is told to delete it. A fresh result is told to fix
    // the sex and take the test again.
    const QString fix = savedRowMode() ? kNoResultSavedFix : kNoResultFreshFix;
    panel->setText(QString("<p style='font-size:13pt; color:%1;'><b>%2</b></p>"
                           "<p style='line-height:150%;'>%3</p>"
                           "<p style='line-height:150%;'>%4</p>")
                       .arg(look::kTeal.name(), kNoResultHeading, kNoResultWhy, fix));
    // Inset 90 pixels on each side, so the panel is 709 − 180 = 529 pixels wide.
    panel->setGeometry(fromWindow(90, 150, kWindowWidth - 180, 280));
}

QColor Profile301Window::barColor(int factor) const {
    return QColor::fromRgb(kRows[factor].colour);
}

// Hiding the text box leaves the sheet underneath as the result view.
void Profile301Window::showResultView() {
    textBox()->hide();
}

// The standard text gets a box almost as wide as the window (270 to 10395 twips). Other kinds get
// a narrower centred box from 1350 to 9405. Both start at 1640, just above row 0.
void Profile301Window::presentText(TextKind kind) {
    if (kind == TextKind::Standard) {
        textBox()->setGeometry(place(270, 1640, 10125, 5775));
    } else {
        textBox()->setGeometry(place(1350, 1640, 8055, 5775));
    }
    putText(kind);
    textBox()->show();
    textBox()->raise();
}

}  // namespace xj
