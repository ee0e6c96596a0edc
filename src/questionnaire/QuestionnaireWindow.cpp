/*
 * Builds a fixed-size questionnaire window. It holds an item frame with five option rows and a
 * navigation column, and an instruction panel covers them until Begin hides it. The answering
 * state lives in m_run; each navigation method changes m_run and then redraws through goTo or
 * showItem. An application-wide event filter handles key presses and mouse releases, so digits
 * choose an option and paging keys move between items whatever has the focus. showResult scores
 * the answers with JieGuoZDF and then either hands over to a profile window or shows the
 * instruction panel again with the result buttons. Every way of closing goes through confirmClose.
 */
#include "questionnaire/QuestionnaireWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "app/SoundPlayer.h"
#include "interpret/ProfileWindows.h"
#include "questionnaire/OptionSets.h"
#include "questionnaire/Scoring.h"
#include "questionnaire/ScoringData.h"
#include "widgets/CurtButton.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"
#include "widgets/RichText.h"

namespace xj {

namespace {

// A button of the window: its name, caption and what a click does.
struct Command {
    // The object name the button gets.
    const char* name;
    const char* caption;
    // A member function connected to the button's clicked signal.
    void (QuestionnaireWindow::*action)();
};

// The body area without the title bar; the window's height adds kTitleHeight.
constexpr QSize kBodySize(800, 520);
constexpr int kNavigationWidth = 132;

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QuestionnaireWindow::QuestionnaireWindow(AppContext& context, QWidget* parent)
    : WindowFrame(context, "cmdX", parent), m_run(context.state.itemCount) {
    setObjectName("test209");
    const SharedState& state = m_context.state;
    setTitle(fromStd(state.currentTestName) + "  (测试人：" + fromStd(state.currentUser.userName) +
             ")");
    resize(kBodySize.width(), kBodySize.height() + kTitleHeight);

    auto items = m_context.store->loadItems(state.currentTestId);
    // A missing or empty item list and a list of the wrong length both leave m_items empty and set
    // m_loadError, but the window is still built.
    if (!items || items->empty()) {
        m_loadError = "“" + fromStd(state.currentTestName) + "”的题目还没有装入数据库，暂时无法测试。";
    } else if (static_cast<int>(items->size()) != state.itemCount) {
        m_loadError = QString("“%1”的题目数据不完整：应有 %2 题，数据库中有 %3 题。暂时无法测试。")
                          .arg(fromStd(state.currentTestName))
                          .arg(state.itemCount)
                          .arg(items->size());
    } else {
        m_items = std::move(*items);
    }

    // The item area is built before the instruction panel. The panel is created later as a sibling
    // over the whole body, so it is stacked on top of the items.
    buildItemArea();
    buildInstructionPanel();

    if (auto texts = m_context.store->testTexts(state.currentTestId))
        m_text->setPlainText(fromStd(texts->instructions));
    // showItem indexes m_items, so it runs only when the items loaded.
    if (!m_items.empty()) showItem();

    // The window hears every key before the control that has the focus.
    qApp->installEventFilter(this);
}

void QuestionnaireWindow::buildItemArea() {
    QWidget* area = body();
    m_itemFrame = new QGroupBox(area);
    m_itemFrame->setObjectName("Frame1");
    m_itemFrame->setTitle(QString("第1题 （共%1题）").arg(m_run.itemCount()));
    // The frame leaves room on its right for the navigation column placed at the body's right
    // edge.
    m_itemFrame->setGeometry(16, 14, kBodySize.width() - kNavigationWidth - 44, kBodySize.height() - 30);
    m_itemFrame->setFont(look::sansFont(10.5));
    m_itemFrame->setStyleSheet(
        QString("QGroupBox#Frame1 { background: rgba(255, 255, 255, 200); border: 1px solid %1; "
                "border-radius: 10px; margin-top: 12px; padding: 18px 16px 12px 16px; }"
                "QGroupBox#Frame1::title { subcontrol-origin: margin; left: 14px; padding: 1px 8px; "
                "color: white; background: %1; border-radius: 6px; }")
            .arg(look::kTeal.name()));

    auto* layout = new QVBoxLayout(m_itemFrame);
    layout->setSpacing(6);
    m_secondLine = new QLabel(m_itemFrame);
    m_secondLine->setObjectName("lblTest206");
    m_secondLine->setWordWrap(true);
    m_secondLine->setFont(look::sansFont(10));
    m_secondLine->setStyleSheet(QString("color: %1;").arg(look::kCoral.darker(130).name()));
    m_secondLine->hide();
    layout->addWidget(m_secondLine);

    m_question = new QLabel(m_itemFrame);
    m_question->setObjectName("lblQuestion");
    m_question->setWordWrap(true);
    m_question->setFont(look::sansFont(13));
    m_question->setStyleSheet(QString("color: %1;").arg(look::kSlate.name()));
    m_question->setMinimumHeight(70);
    m_question->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_question);

    // Button ids 1 to 5 are the option numbers that choose and the stored answers use.
    m_optionGroup = new QButtonGroup(this);
    const OptionSet& set = optionSetFor(m_context.state.currentTestId);
    // All five rows are built for every test and those past set.count are hidden. With count 0
    // every row is hidden.
    for (int n = 1; n <= 5; ++n) {
        auto* row = new QWidget(m_itemFrame);
        row->setObjectName("optionRow");
        row->setAttribute(Qt::WA_StyledBackground);
        row->setStyleSheet(QString("QWidget#optionRow { border-radius: 8px; }"
                                   "QWidget#optionRow:hover { background: %1; }")
                               .arg(look::kMistTop.name()));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(8, 6, 8, 6);
        rowLayout->setSpacing(8);
        auto* option = new QRadioButton(row);
        // Level with the first line of a caption that may wrap onto more.
        option->setStyleSheet("QRadioButton { margin-top: 4px; }");
        option->setObjectName(QString("Option1_%1").arg(n));
        option->setFocusPolicy(Qt::StrongFocus);
        auto* caption = new QLabel(row);
        caption->setObjectName(QString("lblOption_%1").arg(n));
        caption->setWordWrap(true);
        caption->setFont(look::sansFont(11.5));
        caption->setStyleSheet(QString("color: %1;").arg(look::kSlate.name()));
        caption->setCursor(Qt::PointingHandCursor);
        rowLayout->addWidget(option, 0, Qt::AlignTop);
        rowLayout->addWidget(caption, 1);
        m_optionGroup->addButton(option, n);
        // The filter goes on both the button and its caption, so a mouse release on either one
        // reaches eventFilter as a choice.
        option->installEventFilter(this);
        caption->installEventFilter(this);
        m_options[size_t(n - 1)] = option;
        m_optionTexts[size_t(n - 1)] = caption;
        // Fixed captions are set once here. Captions read from the item's columns are filled in
        // for each item by showItem.
        if (set.source == OptionSet::Source::Fixed)
            caption->setText(QString::fromUtf8(set.captions[size_t(n - 1)].data(),
                                               qsizetype(set.captions[size_t(n - 1)].size())));
        row->setVisible(n <= set.count);
        layout->addWidget(row);
    }
    layout->addStretch(1);

    m_navigation = new QWidget(area);
    m_navigation->setGeometry(kBodySize.width() - kNavigationWidth - 16, 26, kNavigationWidth,
                              kBodySize.height() - 50);
    auto* nav = new QVBoxLayout(m_navigation);
    nav->setContentsMargins(0, 0, 0, 0);
    nav->setSpacing(12);
    const Command commands[] = {{"cmdFirst", "最前一题", &QuestionnaireWindow::first},
                                {"cmdPrevious", "上 一 题", &QuestionnaireWindow::previous},
                                {"cmdNext", "下 一 题", &QuestionnaireWindow::next},
                                {"cmdLast", "最后一题", &QuestionnaireWindow::last},
                                {"cmdLocate", "漏题定位", &QuestionnaireWindow::locate},
                                {"cmdResult", "查看结果", &QuestionnaireWindow::showResult}};
    for (const Command& command : commands) {
        auto* button = new CurtButton(command.caption, m_navigation);
        button->setObjectName(command.name);
        button->setMinimumHeight(38);
        nav->addWidget(button);
        connect(button, &QPushButton::clicked, this, command.action);
        // Kept so that next and locate can enable this button once the run allows a result.
        if (QString(command.name) == "cmdResult") m_resultButton = button;
    }
    nav->addStretch(1);
    // Starts disabled until the run enables the result.
    m_resultButton->setEnabled(false);
}

void QuestionnaireWindow::buildInstructionPanel() {
    m_instructionPanel = new QWidget(body());
    m_instructionPanel->setObjectName("picBBB");
    // Covers the whole body, hiding the item area until begin hides the panel.
    m_instructionPanel->setGeometry(0, 0, kBodySize.width(), kBodySize.height());
    m_instructionPanel->setAutoFillBackground(true);
    QPalette panelPalette = m_instructionPanel->palette();
    panelPalette.setColor(QPalette::Window, look::kMistTop);
    m_instructionPanel->setPalette(panelPalette);

    auto* layout = new QVBoxLayout(m_instructionPanel);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(14);
    m_text = new QTextBrowser(m_instructionPanel);
    m_text->setObjectName("RichTextBox1");
    m_text->setFont(look::sansFont(12));
    // One tab stop is as wide as two advances of a CJK ideograph in the browser's font.
    m_text->setTabStopDistance(QFontMetricsF(m_text->font()).horizontalAdvance(QChar(0x4E00)) * 2);
    m_text->setStyleSheet(QString("QTextBrowser { background: white; border: 1px solid %1; "
                                  "border-radius: 8px; padding: 10px; color: %2; }")
                              .arg(look::kAqua.name(), look::kSlate.name()));
    layout->addWidget(m_text, 1);

    m_begin = new CurtButton("开始答题", m_instructionPanel);
    m_begin->setObjectName("cmdBegin");
    m_begin->setMinimumSize(160, 40);
    connect(m_begin, &QPushButton::clicked, this, &QuestionnaireWindow::begin);
    layout->addWidget(m_begin, 0, Qt::AlignHCenter);

    // The result buttons stay hidden until showResult replaces the Begin button with them.
    m_resultRow = new QWidget(m_instructionPanel);
    m_resultRow->setObjectName("frameJieGuo");
    auto* row = new QHBoxLayout(m_resultRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    const Command commands[] = {{"cmdJieGuo", "查看结果", &QuestionnaireWindow::showResult},
                                {"cmdPinFenBiaoZhun", "评分标准", &QuestionnaireWindow::showStandard},
                                {"cmdXunLianZhiDao", "相关解释", &QuestionnaireWindow::showGuidance},
                                {"cmdSaveJieGuo", "保存结果", &QuestionnaireWindow::saveResult}};
    row->addStretch(1);
    for (const Command& command : commands) {
        auto* button = new CurtButton(command.caption, m_resultRow);
        button->setObjectName(command.name);
        button->setMinimumSize(110, 38);
        connect(button, &QPushButton::clicked, this, command.action);
        row->addWidget(button);
    }
    auto* close = new CurtButton("关闭窗口", m_resultRow);
    close->setObjectName("cmdClose");
    close->setMinimumSize(110, 38);
    // Plays the click, then closes. The close goes through closeEvent, so confirmClose may still
    // ask and keep the window open.
    connect(close, &QPushButton::clicked, this, [this] {
        clicked();
        this->close();
    });
    row->addWidget(close);
    row->addStretch(1);
    m_resultRow->hide();
    layout->addWidget(m_resultRow);
}

void QuestionnaireWindow::clicked() { m_context.sounds->playClick("ok.wav"); }

void QuestionnaireWindow::begin() {
    clicked();
    m_begin->hide();
    // Hiding the panel shows the item area underneath.
    m_instructionPanel->hide();
}

// Expects the current item to lie within m_items. Only the texts change here; goTo sets the frame
// title and the checked option.
void QuestionnaireWindow::showItem() {
    const ItemRow& item = m_items[size_t(m_run.currentItem() - 1)];
    m_question->setText(fromStd(item.text));
    const OptionSet& set = optionSetFor(m_context.state.currentTestId);
    static const char* kLetters[] = {"A、", "B、", "C、", "D、", "E、"};
    // For column sources, option k is read from column k of the current item row. Fixed captions
    // were already set when the rows were built.
    for (int k = 0; k < set.count; ++k) {
        if (set.source == OptionSet::Source::LetteredColumns)
            m_optionTexts[size_t(k)]->setText(kLetters[k] + fromStd(item.options[size_t(k)]));
        else if (set.source == OptionSet::Source::PlainColumns)
            m_optionTexts[size_t(k)]->setText(fromStd(item.options[size_t(k)]));
    }
    // Only test206 shows a second line under each item. The test id does not change while the
    // window is open, so the line is never hidden again.
    if (m_context.state.currentTestId == "test206") {
        m_secondLine->setText(fromStd(item.secondLine));
        m_secondLine->show();
    }
}

// The run clamps item to 1 through the item count. The stored answer's button is checked again, or
// every button is cleared when the item has no answer yet.
void QuestionnaireWindow::goTo(int item) {
    if (m_items.empty()) return;
    m_run.moveTo(item);
    showItem();
    m_itemFrame->setTitle(QString("第%1题 （共%2题）").arg(m_run.currentItem()).arg(m_run.itemCount()));
    const int answer = m_run.answer(m_run.currentItem());
    if (answer != 0)
        m_options[size_t(answer - 1)]->setChecked(true);
    else
        clearOptions();
}

void QuestionnaireWindow::clearOptions() {
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while all five buttons are cleared.
    m_optionGroup->setExclusive(false);
    for (QRadioButton* option : m_options) option->setChecked(false);
    m_optionGroup->setExclusive(true);
}

void QuestionnaireWindow::first() {
    clicked();
    goTo(1);
}

void QuestionnaireWindow::last() {
    clicked();
    goTo(m_run.itemCount());
}

void QuestionnaireWindow::previous() {
    clicked();
    // Does nothing at item 1.
    if (m_run.currentItem() > 1) goTo(m_run.currentItem() - 1);
}

void QuestionnaireWindow::next() {
    clicked();
    if (m_items.empty()) return;
    // Moved redraws the new item. ResultEnabled only enables the button, on the first complete
    // pass. ItemsMissing and AllDone leave the item in place and show a guide message.
    const auto outcome = m_run.next();
    auto guide = [this](const QString& text) {
        m_context.dialogs->message(this, {"指导提示：\n\n" + text, Dialogs::Icon::Question,
                                          int(Dialogs::Button::Ok), Dialogs::Button::Ok, {}});
    };
    switch (outcome) {
        case QuestionnaireRun::EndCheck::Moved:
            goTo(m_run.currentItem());
            break;
        case QuestionnaireRun::EndCheck::ItemsMissing:
            guide("前面还有些题目没有做，按“漏题定位”按钮可定位到最前的一个未做题目。");
            break;
        case QuestionnaireRun::EndCheck::ResultEnabled:
            m_resultButton->setEnabled(true);
            break;
        case QuestionnaireRun::EndCheck::AllDone:
            guide("所有题目已做完，按“查看结果”按钮查看测试结果。");
            break;
    }
}

// Stores the option for the current item and checks its button, then advances through next.
// Choosing at the last item therefore runs the end-of-items check.
void QuestionnaireWindow::choose(int option) {
    if (m_items.empty()) return;
    m_run.setAnswer(option);
    m_options[size_t(option - 1)]->setChecked(true);
    next();
}

void QuestionnaireWindow::locate() {
    clicked();
    if (m_items.empty()) return;
    // A gap is unanswered, so every option is cleared. The frame title is updated here because
    // goTo is not used.
    if (m_run.locate()) {
        clearOptions();
        showItem();
        m_itemFrame->setTitle(
            QString("第%1题 （共%2题）").arg(m_run.currentItem()).arg(m_run.itemCount()));
    } else {
        // With no gap left the run has enabled the result, and the button follows it.
        m_resultButton->setEnabled(true);
        m_context.dialogs->inform(this, "所有题目已做完，可以查询结果了。");
    }
}

void QuestionnaireWindow::showText(const QString& text) { showRichOrPlain(m_text, text); }

void QuestionnaireWindow::showResult() {
    clicked();
    // Does nothing until the run has enabled the result.
    if (!m_run.resultEnabled()) return;
    SharedState& state = m_context.state;
    ScoringContext scoring;
    scoring.userName = state.currentUser.userName;
    scoring.sex = state.currentUser.sex;
    scoring.age = state.currentUser.age;
    // The item keys are stored in item order; some tests, including the 16PF, score each answer by
    // looking up the key digit at the chosen option.
    for (const ItemRow& item : m_items) scoring.itemKeys.push_back(item.key);
    // Only the 16PF needs norm rows, which are loaded into the scoring context before scoring.
    if (state.currentTestId == "test301") loadNorms16pf(*m_context.store, scoring);
    std::vector<int> answers = m_run.answers();
    ScoringResult result = JieGuoZDF(state.currentTestId, answers, scoring);
    // The scoring may report a message, such as the 16PF stopping for an unknown sex. In that case
    // scoreString may be unset and m_scoreString becomes empty.
    if (result.message)
        m_context.dialogs->message(this, {fromStd(*result.message), Dialogs::Icon::Critical,
                                          int(Dialogs::Button::Ok), Dialogs::Button::Ok, "提示"});
    // This is the text that saveResult stores.
    m_scoreString = result.scoreString.value_or("");

    if (hasProfileWindow(state.currentTestId)) {
        // The profile window shows these results; this window goes once it closes.
        state.resultText = m_scoreString;
        state.showSavedResult = false;
        hide();
        showProfileWindow(m_context, parentWidget(), state.currentTestId);
        // Marked as approved before accept, so confirmClose lets the window go without asking.
        m_closeApproved = true;
        accept();
        return;
    }
    // The panel comes back over the item area, with the result row in place of the Begin button.
    m_instructionPanel->show();
    m_instructionPanel->raise();
    m_begin->hide();
    m_resultRow->show();
    showText(fromStd(result.text));
}

void QuestionnaireWindow::showStandard() {
    clicked();
    // The scoring standard may be rich text, while showGuidance always shows its text as plain
    // text.
    if (auto texts = m_context.store->testTexts(m_context.state.currentTestId))
        showText(fromStd(texts->standard));
}

void QuestionnaireWindow::showGuidance() {
    clicked();
    if (auto texts = m_context.store->testTexts(m_context.state.currentTestId))
        m_text->setPlainText(fromStd(texts->guidance));
}

void QuestionnaireWindow::saveResult() {
    clicked();
    // Once the result is saved, each further press only reports that it was saved.
    if (m_run.resultSaved()) {
        m_context.dialogs->inform(this, "结果已保存。", Dialogs::Icon::None);
        return;
    }
    const SharedState& state = m_context.state;
    try {
        // The record holds the user, the test, the current time as text, the score string from
        // showResult and an empty last field.
        m_context.store->saveResult(
            {state.currentUser.userName, state.currentTestId,
             m_context.now().toString("yyyy-MM-dd HH:mm:ss").toStdString(), m_scoreString, {}});
    } catch (const std::exception& e) {
        // A failed save shows the exception text and leaves the run unsaved, so the user can try
        // again and the closing prompt still warns.
        m_context.dialogs->inform(this, QString::fromStdString(e.what()), Dialogs::Icon::None);
        return;
    }
    // Marked only after the store accepted the record; closingPrompt reads this flag.
    m_run.markSaved();
    m_context.dialogs->inform(this, "结果保存成功！");
}

// Once approved, the window never asks again, so a reject followed by a close event asks only
// once.
bool QuestionnaireWindow::confirmClose() {
    if (m_closeApproved) return true;
    // A test with a profile window counts as handing over. The result counts as shown while the
    // result row is visible.
    const auto prompt = m_run.closingPrompt(hasProfileWindow(m_context.state.currentTestId),
                                            !m_resultRow->isHidden());
    if (prompt) {
        const auto answer = m_context.dialogs->message(
            this, {fromStd(prompt->heading) + "\n\n" + fromStd(prompt->body), Dialogs::Icon::Question,
                   int(Dialogs::Button::Yes) | int(Dialogs::Button::No), Dialogs::Button::No, {}});
        // No is the default button, and anything but Yes keeps the window open.
        if (answer != Dialogs::Button::Yes) return false;
    }
    m_closeApproved = true;
    return true;
}

void QuestionnaireWindow::reject() {
    // The dialog is rejected, for example with Escape, only after confirmClose agrees.
    if (confirmClose()) WindowFrame::reject();
}

void QuestionnaireWindow::closeEvent(QCloseEvent* event) {
    if (!confirmClose()) {
        // Ignoring the event keeps the window open.
        event->ignore();
        return;
    }
    WindowFrame::closeEvent(event);
}

bool QuestionnaireWindow::handlesKey(int key) {
    // Options past this count have hidden rows and cannot be chosen from the keyboard.
    const int options = optionSetFor(m_context.state.currentTestId).count;
    int digit = 0;
    switch (key) {
        case Qt::Key_PageUp: previous(); return true;
        case Qt::Key_PageDown: next(); return true;
        case Qt::Key_End: last(); return true;
        case Qt::Key_Home: first(); return true;
        // Shift is ignored: the shifted digits of the main keyboard count as the digits.
        case Qt::Key_1: case Qt::Key_Exclam: digit = 1; break;
        case Qt::Key_2: case Qt::Key_At: digit = 2; break;
        case Qt::Key_3: case Qt::Key_NumberSign: digit = 3; break;
        case Qt::Key_4: case Qt::Key_Dollar: digit = 4; break;
        case Qt::Key_5: case Qt::Key_Percent: digit = 5; break;
        default: return false;
    }
    // Digits are consumed even when they choose nothing, such as 4 on a three-option test or any
    // digit with no items, so they never reach the focused control.
    if (digit > options || m_items.empty()) return true;
    // Focus moves to the chosen button before the choice moves on to the next item.
    m_options[size_t(digit - 1)]->setFocus();
    choose(digit);
    return true;
}

bool QuestionnaireWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter is installed on the whole application and sees events for every object, so only
    // events for this window or its descendants are handled.
    const bool mine = widget && (widget == this || isAncestorOf(widget));
    // Keys are handled only while the window is visible.
    if (mine && event->type() == QEvent::KeyPress && isVisible()) {
        if (handlesKey(static_cast<QKeyEvent*>(event)->key())) return true;
    }
    if (mine && event->type() == QEvent::MouseButtonRelease) {
        for (int n = 1; n <= 5; ++n) {
            // Only the option buttons and their captions pick an option with the mouse.
            if (watched != m_options[size_t(n - 1)] && watched != m_optionTexts[size_t(n - 1)]) continue;
            // A release outside the widget chooses nothing, and the widget handles the event as
            // usual.
            if (!widget->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                return false;
            // The press left the button looking held; the choice moves on to the next item.
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setDown(false);
            choose(n);
            return true;
        }
    }
    // Every other event goes to the base class filter.
    return WindowFrame::eventFilter(watched, event);
}

}  // namespace xj
