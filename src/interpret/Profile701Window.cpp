/*
 * Builds the career-values chart: a sky-blue pad with six vertical scale lines labelled 0 to 20 in
 * steps of four, and for each of the thirteen values a name label and a bar 200 twips wide per
 * point. The constructor reads the first thirteen result fields, with missing ones counting "0",
 * and keeps them as whole scores. It colours every bar blue, then uses the order returned by
 * xugSort to turn the values at positions 0–2 light yellow and those at 10–12 red. Each name takes
 * its bar's colour, or white for a blue bar. showResultView and presentText swap between the pad
 * and the shared text box, and the constructor ends by showing the pad.
 */
#include "interpret/Profile701Window.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>
#include <QTextBrowser>
#include <algorithm>
#include <cmath>

#include "app/AppContext.h"
#include "app/SoundPlayer.h"
#include "interpret/NumberText.h"
#include "interpret/XugSort.h"
#include "widgets/Look.h"

namespace xj {

namespace {

// 8280 and 5895 twips divide evenly by 15, so the window is 552 × 393 px.
constexpr int kWindowWidth = 8280 / 15;
constexpr int kWindowHeight = 5895 / 15;

// The chart and the text box sit this much lower than first laid out, so they do not press
// against the title strip.
constexpr int kDrop = 150;

// Inside FramePad, in twips.
constexpr int kNameLeft = 300;
// Row j's name starts at 300 + 300 j twips, so row 12 starts at 3900 and ends at 4170, inside the
// pad's 4245.
constexpr int kFirstNameTop = 300;
constexpr int kNamePitch = 300;
constexpr int kNameWidth = 735;
constexpr int kNameHeight = 270;
constexpr int kBarLeft = 1050;
constexpr int kBarHeight = 135;
// Scale line i sits at 1050 + 800 i twips and is labelled 4 i. At 200 twips a point, a score of 20
// ends at 1050 + 4000 = 5050, which is exactly the last line.
constexpr int kScaleStep = 800;
constexpr int kScaleTop = 200;
constexpr int kScaleBottom = 4100;
constexpr int kScaleLabelLeft = 1020;
constexpr int kScaleLabelTop = 30;
constexpr int kScaleLines = 6;
constexpr int kTopScore = 20;

// These are indexed by value j in the same order as the result fields, which are matched to them
// by position.
const char* const kValueNames[Profile701Window::kValueCount] = {
    "利他主义", "美  感",   "智力刺激", "成就感", "独立性",   "社会地位", "管  理",
    "经济报酬", "社会交际", "安全感",   "舒  适", "人际关系", "变异性"};

// nameColor compares a bar's colour with kBlue to decide on white, so blue bars must use exactly
// this colour.
const QColor kPadColour(0x36, 0xAE, 0xE9);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kLightYellow(0xFF, 0xFF, 0x80);
const QColor kRed(0xFF, 0x00, 0x00);

// Converts twips to pixels relative to the pad itself, with no title or outline offset. For
// example, 1050 twips becomes 70 px.
QRect inPad(int left, int top, int width, int height) {
    auto px = [](int twips) { return int(std::lround(twips / 15.0)); };
    return {px(left), px(top), px(width), px(height)};
}

// The chart's ground: the sky-blue pad and the scale lines the bars are read against.
class Pad701 : public QFrame {
public:
    explicit Pad701(QWidget* parent) : QFrame(parent) {}

protected:
    // The outline is inset by half a pixel so the 1-px pen lands on whole pixels. The scale lines
    // are left at fractional x, for example (1050 + 800) / 15 ≈ 123.3 px.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), kPadColour);
        painter.setPen(QPen(kPadColour.darker(135), 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setPen(QPen(QColor(255, 255, 255, 190), 1));
        for (int i = 0; i < kScaleLines; ++i) {
            const double x = (kBarLeft + kScaleStep * i) / 15.0;
            painter.drawLine(QPointF(x, kScaleTop / 15.0), QPointF(x, kScaleBottom / 15.0));
        }
    }
};

}  // namespace

// Passes "相关解释" as the guidance caption and false, so closing never asks about saving.
Profile701Window::Profile701Window(AppContext& context, QWidget* parent,
                                   const std::optional<SavedResult>& savedRow)
    : ResultWindow(context, parent, savedRow, "相关解释", false) {
    setObjectName("frm701");
    setFixedSize(kWindowWidth, kWindowHeight);
    // placeButtonRow reads width(), so it must come after setFixedSize.
    placeButtonRow(kWindowHeight);

    m_pad = new Pad701(body());
    m_pad->setObjectName("FramePad");
    m_pad->setGeometry(place(690, 480 + kDrop, 6885, 4245));

    QFont scaleFont = look::sansFont(8.5);
    for (int i = 0; i < kScaleLines; ++i) {
        auto* number = new QLabel(QString::number(4 * i), m_pad);
        number->setObjectName(QString("lblF_%1").arg(i));
        const QRect at = inPad(kScaleLabelLeft + kScaleStep * i, kScaleLabelTop, 0, 0);
        // Centred over its line, the text never touching the line's top.
        number->setGeometry(at.left() + 2 - 15, 0, 30, kScaleTop / 15 - 1);
        number->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        number->setFont(scaleFont);
        number->setStyleSheet("color: white; background: transparent;");
    }

    // If there are fewer than thirteen fields, the rest keep "0"; any fields beyond thirteen are
    // ignored.
    std::vector<std::string> values(kValueCount, "0");
    const auto& all = fields();
    for (size_t i = 0; i < values.size() && i < all.size(); ++i) values[i] = all[i];
    for (int j = 0; j < kValueCount; ++j) {
        m_scores[size_t(j)] = fieldInteger(values[size_t(j)]);
        m_colours[size_t(j)] = kBlue;
    }
    const std::vector<int> order = xugSort(values);
    // Red is assigned after yellow, so an index listed in both ranges ends up red.
    for (int p : {0, 1, 2}) m_colours[size_t(order[size_t(p)])] = kLightYellow;
    for (int p : {10, 11, 12}) m_colours[size_t(order[size_t(p)])] = kRed;

    QFont nameFont = look::sansFont(8.5);
    for (int j = 0; j < kValueCount; ++j) {
        const int top = kFirstNameTop + kNamePitch * j;
        auto* name = new QLabel(kValueNames[j], m_pad);
        name->setObjectName(QString("lblB_%1").arg(j));
        name->setGeometry(inPad(kNameLeft, top, kNameWidth, kNameHeight));
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        name->setFont(nameFont);
        name->setStyleSheet(
            QString("color: %1; background: transparent;").arg(nameColor(j).name()));
        // A dark edge keeps the red and yellow names readable on the sky blue.
        auto* edge = new QGraphicsDropShadowEffect(name);
        edge->setOffset(1, 1);
        edge->setBlurRadius(0);
        edge->setColor(QColor(0x0B, 0x25, 0x3C, 220));
        name->setGraphicsEffect(edge);

        auto* bar = new ChartBlock(m_pad);
        bar->setObjectName(QString("Shape1_%1").arg(j));
        bar->setColor(m_colours[size_t(j)]);
        // For example, a score of 7 gives 1400 twips, about 93 px.
        const int width = barWidthTwips(j);
        bar->setGeometry(inPad(kBarLeft, top + (kNameHeight - kBarHeight) / 2, width, kBarHeight)
                             .adjusted(0, 0, 0, 1));
        // A score of 0 or below gives zero width, and that bar is hidden.
        bar->setVisible(width > 0);
    }

    // The text box covers roughly the pad's area; only one of the two is visible at a time.
    textBox()->setGeometry(place(600, 720 + kDrop, 6945, 4095));
    viewResult();
}

int Profile701Window::barWidthTwips(int value) const {
    // For example, 25 is clamped to 20 and gives 4000 twips, while −3 gives 0.
    return std::clamp(m_scores.at(size_t(value)), 0, kTopScore) * kTwipsPerPoint;
}

QColor Profile701Window::nameColor(int value) const {
    const QColor& bar = m_colours.at(size_t(value));
    return bar == kBlue ? QColor(Qt::white) : bar;
}

void Profile701Window::showResultView() {
    m_pad->show();
    textBox()->hide();
}

void Profile701Window::presentText(TextKind kind) {
    m_pad->hide();
    putText(kind);
    textBox()->show();
    // Raised so it stays above the pad's siblings in the body.
    textBox()->raise();
}

}  // namespace xj
