/*
 * Shared base for the profile windows. The constructor decides between a fresh result and a saved
 * row, taken from its argument or from state.showSavedResult. It writes that row's test id and
 * result text back into shared state, loads the test's explanatory texts, splits the result into
 * fields, and builds the hidden text box and the bottom button row. Subclasses lay out their chart
 * and implement showResultView and presentText; the buttons lead to these, to saveOrDelete and to
 * close. One button saves a fresh result or deletes a saved row. reject routes every close through
 * mayClose, which asks only when the window reminds on close and nothing was saved or withheld.
 */
#include "interpret/ResultWindow.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTextBrowser>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "app/AppContext.h"
#include "app/SoundPlayer.h"
#include "interpret/SavedResult.h"
#include "widgets/CurtButton.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"
#include "widgets/RichText.h"

namespace xj {

namespace {

const QString kSaveCaption = QStringLiteral("保存结果");
const QString kDeleteCaption = QStringLiteral("删除结果");
constexpr int kButtonRowHeight = 46;

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}


QString textBoxSheet() {
    return QString(
               "QTextBrowser { color: %1; background: white; border: 1px solid %2; "
               "border-radius: 6px; padding: 6px 8px; selection-background-color: %3; "
               "selection-color: white; }")
        .arg(look::kSlate.name(), look::kTeal.name(), look::kCoral.name());
}

}  // namespace

ChartBlock::ChartBlock(QWidget* parent) : QWidget(parent) {
    // Clicks pass through the block to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ChartBlock::setColor(const QColor& color) {
    m_color = color;
    update();
}

void ChartBlock::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    painter.setPen(QPen(m_color.darker(170), 1));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

ResultWindow::ResultWindow(AppContext& context, QWidget* parent,
                           const std::optional<SavedResult>& savedRow,
                           const QString& guidanceCaption, bool remindsOnClose)
    : WindowFrame(context, "cmdX", parent), m_remindsOnClose(remindsOnClose) {
    setModal(true);
    setFont(look::sansFont(10));
    SharedState& state = m_context.state;

    // Either the shared flag or an explicit row puts the window in saved-row mode.
    m_savedRowMode = state.showSavedResult || savedRow.has_value();
    if (m_savedRowMode) {
        if (savedRow) {
            m_row = *savedRow;
        } else {
            // A row rebuilt from state has an empty savedAt, so its title shows no time.
            m_row = {state.currentUser.userName,
                     state.currentTestId,
                     {},
                     state.resultText,
                     state.currentTestName};
        }
        if (m_row.testName.empty()) m_row.testName = state.currentTestName;
        // The rest of the program goes on from the row shown, as after any reopening.
        state.currentTestId = m_row.testId;
        state.resultText = m_row.resultText;
        setTitle("   " + fromStd(m_row.name) + " 于 " + fromStd(m_row.savedAt) + " 做的 <" +
                 fromStd(m_row.testName) + "> 的结果情况。");
        // Counting a saved row as saved keeps both the save reply and the close reminder from
        // firing in this mode.
        m_resultSaved = true;
    } else {
        m_row = {state.currentUser.userName,
                 state.currentTestId,
                 {},
                 state.resultText,
                 state.currentTestName};
        setTitle("   " + fromStd(state.currentTestName) + "  (测试者：" +
                 fromStd(state.currentUser.userName) + ")");
        m_resultSaved = false;
    }

    if (m_context.store) {
        try {
            // With no store, no texts, or any std::exception, m_texts keeps its defaults.
            if (auto texts = m_context.store->testTexts(m_row.testId)) m_texts = *texts;
        } catch (const std::exception&) {
            // Without its texts the result itself can still be shown; the text buttons then
            // say that nothing is there.
        }
    }
    m_fields = resultFields(m_row.resultText);

    m_textBox = new QTextBrowser(body());
    m_textBox->setObjectName("RichTextBox1");
    m_textBox->setOpenLinks(false);
    m_textBox->setFont(look::sansFont(10.5));
    m_textBox->setStyleSheet(textBoxSheet());
    // Makes a tab stop four CJK characters wide so the reports' tab-separated columns line up.
    m_textBox->setTabStopDistance(4 * m_textBox->fontMetrics().horizontalAdvance(u'中'));
    m_textBox->hide();

    m_buttonRow = new QWidget(body());
    m_buttonRow->setObjectName("frameJieGuo");
    auto* row = new QHBoxLayout(m_buttonRow);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(8);
    // The two stretches keep the buttons centred; every button is inserted just before the second
    // one.
    row->addStretch(1);
    row->addStretch(1);

    auto* view = addButton("cmdJieGuo", "查看结果");
    auto* standard = addButton("cmdPinFenBiaoZhun", "评分标准");
    auto* guidance = addButton("cmdXunLianZhiDao", guidanceCaption);
    // m_save is still null during the three addButton calls above, so those calls do not step back
    // past save and close.
    m_save = new CurtButton(m_savedRowMode ? kDeleteCaption : kSaveCaption, m_buttonRow);
    m_save->setObjectName("cmdSave");
    m_close = new CurtButton("关闭窗口", m_buttonRow);
    m_close->setObjectName("cmdClose");
    // Both buttons go before the closing stretch, with save ahead of close.
    row->insertWidget(row->count() - 1, m_save);
    row->insertWidget(row->count() - 1, m_close);

    connect(view, &QPushButton::clicked, this, &ResultWindow::viewResult);
    connect(standard, &QPushButton::clicked, this, [this] {
        m_context.sounds->playClick("ok.wav");
        presentText(TextKind::Standard);
    });
    connect(guidance, &QPushButton::clicked, this, [this] {
        m_context.sounds->playClick("ok.wav");
        presentText(TextKind::Guidance);
    });
    connect(m_save, &QPushButton::clicked, this, &ResultWindow::saveOrDelete);
    connect(m_close, &QPushButton::clicked, this, [this] {
        m_context.sounds->playClick("ok.wav");
        close();
    });
}

CurtButton* ResultWindow::addButton(const char* name, const QString& caption) {
    auto* button = new CurtButton(caption, m_buttonRow);
    button->setObjectName(name);
    auto* row = static_cast<QHBoxLayout*>(m_buttonRow->layout());
    // Before the save and close buttons (when they are there) and the closing stretch.
    int index = row->count() - 1;
    // Once save and close exist, later buttons go in front of them. For example, with a count of 7
    // (two stretches, three buttons, save and close), index 6 − 2 = 4 puts the new button after
    // the guidance button.
    if (m_save) index -= 2;
    row->insertWidget(index, button);
    return button;
}

void ResultWindow::placeButtonRow(int windowHeight) {
    // The body height leaves out the title strip and the 2 px of outline; the row ends 4 px above
    // the body's bottom.
    const int bodyHeight = windowHeight - kTitleHeight - 2;
    m_buttonRow->setGeometry(0, bodyHeight - kButtonRowHeight - 4, width() - 2, kButtonRowHeight);
}

QRect ResultWindow::place(int left, int top, int width, int height) {
    const QPoint corner = placePoint(left, top);
    // The corner follows placePoint's offsets, while the size is only rounded from twips and never
    // shifted.
    return {corner, QSize(int(std::lround(width / double(kTwipsPerPixel))),
                          int(std::lround(height / double(kTwipsPerPixel))))};
}

QRectF ResultWindow::placeF(double left, double top, double width, double height) {
    // Works like place but keeps fractions, for drawing at sub-pixel positions.
    return {left / kTwipsPerPixel - 1, top / kTwipsPerPixel - 1 - kTitleHeight,
            width / kTwipsPerPixel, height / kTwipsPerPixel};
}

// Takes pixel coordinates measured from the window's corner and moves them into the body.
QRect ResultWindow::fromWindow(int x, int y, int width, int height) {
    return {x - 1, y - 1 - kTitleHeight, width, height};
}

QPoint ResultWindow::placePoint(int left, int top) {
    // The body starts under the title strip and inside the 1 px outline.
    return {int(std::lround(left / double(kTwipsPerPixel))) - 1,
            int(std::lround(top / double(kTwipsPerPixel))) - 1 - kTitleHeight};
}

void ResultWindow::showEvent(QShowEvent* event) {
    WindowFrame::showEvent(event);
    // Fitting waits until the window is shown so the title's contentsRect has its real width.
    fitTitle();
}

void ResultWindow::fitTitle() {
    // A saved row's title (name, time and test) can be longer than a small window is wide; it
    // gets a smaller face rather than losing its end.
    QLabel* title = titleBar();
    const int room = title->contentsRect().width();
    QFont font = look::brushFont(14);
    // Shrinks in 0.5-point steps from 14; at 9 points it stops even if the title still does not
    // fit.
    while (font.pointSizeF() > 9 && QFontMetrics(font).horizontalAdvance(title->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    title->setFont(font);
}

void ResultWindow::viewResult() {
    m_context.sounds->playClick("ok.wav");
    showResultView();
}

QString ResultWindow::testText(TextKind kind) const {
    switch (kind) {
        case TextKind::Standard:
            return fromStd(m_texts.standard);
        case TextKind::Guidance:
            return fromStd(m_texts.guidance);
        case TextKind::SecondOrder:
            return fromStd(m_texts.secondOrder);
    }
    return {};
}

void ResultWindow::putText(TextKind kind) {
    putText(testText(kind));
}

void ResultWindow::putText(const QString& text) {
    // Text that is empty or only whitespace shows the placeholder instead.
    if (text.trimmed().isEmpty()) {
        m_textBox->setPlainText("这部分说明暂时没有收录，请先看看其他内容。");
    } else {
        showRichOrPlain(m_textBox, text);
    }
    // Each new text starts scrolled to its top.
    m_textBox->moveCursor(QTextCursor::Start);
}

void ResultWindow::withholdSave() {
    m_saveWithheld = true;
    // In saved-row mode the button deletes, so it stays enabled; the flag alone silences the close
    // reminder.
    if (!m_savedRowMode) m_save->setEnabled(false);
}

void ResultWindow::saveOrDelete() {
    if (m_savedRowMode) {
        deleteRow();
    } else {
        save();
    }
}

void ResultWindow::save() {
    m_context.sounds->playClick("ok.wav");
    if (m_resultSaved) {
        m_context.dialogs->inform(this, "结果已保存过。", Dialogs::Icon::None);
        return;
    }
    // Works on a copy, so a failed save leaves m_row and m_resultSaved untouched and the save can
    // be tried again.
    SavedResult row = m_row;
    // The save time comes from the context's clock, not the system clock.
    row.savedAt = m_context.now().toString("yyyy-MM-dd HH:mm:ss").toStdString();
    try {
        if (!m_context.store) throw std::runtime_error("数据库还没有打开。");
        m_context.store->saveResult(row);
    } catch (const std::exception& failure) {
        m_context.dialogs->inform(this, QString::fromUtf8(failure.what()), Dialogs::Icon::None);
        return;
    }
    // The saved time is kept so a later delete can name the same row.
    m_row.savedAt = row.savedAt;
    m_resultSaved = true;
    m_context.dialogs->inform(this, "结果保存成功！", Dialogs::Icon::Information);
}

void ResultWindow::deleteRow() {
    const Dialogs::Message question{"是否确定要删除本条测试结果记录？\n" + titleBar()->text() +
                                        "\n注意：删除本条记录将不可恢复！",
                                    Dialogs::Icon::Question,
                                    int(Dialogs::Button::Ok) | int(Dialogs::Button::Cancel),
                                    Dialogs::Button::Cancel, "删除记录！"};
    // Cancel is the default, so only an explicit OK deletes.
    if (m_context.dialogs->message(this, question) != Dialogs::Button::Ok) return;
    try {
        if (!m_context.store) throw std::runtime_error("数据库还没有打开。");
        // Identifies the row by user name, test id and save time.
        m_context.store->deleteResult(m_row.name, m_row.testId, m_row.savedAt);
    } catch (const std::exception& failure) {
        // The row is still there, and so is the window, so the delete can be tried again.
        m_context.dialogs->inform(this, QString::fromUtf8(failure.what()), Dialogs::Icon::None);
        return;
    }
    emit resultDeleted();
    // Ends exec with kDeleted, which showProfileWindow returns to its caller.
    done(kDeleted);
}

bool ResultWindow::mayClose() {
    if (!m_remindsOnClose || m_resultSaved || m_saveWithheld) return true;
    const Dialogs::Message question{
        "保存提醒：\n\n您还没有保存您此次的测试结果。是否确定不保存结果而直接退出（y/n）？",
        Dialogs::Icon::Question,
        int(Dialogs::Button::Yes) | int(Dialogs::Button::No),
        Dialogs::Button::No,
        {}};
    // No is the default, so only Yes closes without saving.
    return m_context.dialogs->message(this, question) == Dialogs::Button::Yes;
}

void ResultWindow::reject() {
    // Every way of closing (cmdX, 关闭窗口, Esc, the window system) comes through here.
    if (!mayClose()) return;
    WindowFrame::reject();
}

}  // namespace xj
