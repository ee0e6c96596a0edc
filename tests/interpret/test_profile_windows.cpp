/*
 * Exercises the three result windows built on ResultWindow: the 16PF bar chart, the
 * emotional-stability grid and the career-values chart, plus what they share: saving, the reminder
 * on close and deleting a saved row. Each case sets the test id, test name and result text in the
 * context, then constructs a window, optionally with a SavedResult row, and shows it. The result
 * text is a '#'-separated list whose fields each window reads by position. Dialog answers are
 * queued in advance through the scripted dialogs, and sounds are recorded by file name; cleanup
 * checks both, then destroys the window before the bed.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "WindowTestBed.h"
#include "app/AppContext.h"
#include "interpret/Profile301Window.h"
#include "interpret/Profile605Window.h"
#include "interpret/Profile701Window.h"
#include "interpret/ProfileWindows.h"
#include "widgets/ButtonEx.h"

using namespace xj;
using Button = Dialogs::Button;
using Icon = Dialogs::Icon;

namespace {

// A 35-field 16PF result: name, sex, age, sixteen raw scores, sixteen standard scores.
std::string text301(const QStringList& stens) {
    // The raw scores are 10 … 25, one per factor, so each L_ysf label can be checked against 10 +
    // k.
    QStringList fields{"小明", "男", "15"};
    for (int k = 0; k < 16; ++k) fields << QString::number(10 + k);
    fields << stens;
    return fields.join('#').toStdString();
}

// Sixteen copies by default, one per 16PF factor; a count of 15 builds a text one field short.
QStringList repeated(const QString& value, int count = 16) {
    QStringList list;
    for (int i = 0; i < count; ++i) list << value;
    return list;
}

// The career-values chart uses these colours: yellow for the lowest three scores, red for the
// highest three, blue for the rest.
const QColor kYellow(0xFF, 0xFF, 0x80);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);

}  // namespace

class ProfileWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The fixed clock becomes the savedAt of any row saved in a case, e.g. 2024-06-01
        // 10:00:05.
        m_bed = std::make_unique<testing::WindowTestBed>(QDateTime(QDate(2024, 6, 1), QTime(10, 0, 5)));
        m_program = &m_bed->program;
        m_dialogs = &m_bed->dialogs;
        m_sounds = &m_bed->sounds;
        m_context = &m_bed->context;
        // Every window reads the tester from currentUser; the 301 window's Label1 shows the name,
        // sex and age.
        CurrentUser& user = m_context->state.currentUser;
        user.userName = "小明";
        user.sex = "男";
        user.age = 15;
    }

    void cleanup() {
        QVERIFY2(m_dialogs->settled(), qPrintable(m_dialogs->unexpected.join(" | ")));
        m_window.reset();
        m_bed.reset();
    }

    // --- 16PF profile -----------------------------------------------------------------------

    void profile301DrawsBarsAndSecondOrderScores_data() {
        QTest::addColumn<QString>("sten");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("labels");
        // Bar width is 320 twips for a standard score of 1 plus 440 per point: 5 gives 320 + 4 ×
        // 440 = 2080, 10 gives 4280, and 5.4 gives 2080 + 0.4 × 440 = 2256.
        QTest::newRow("all 5") << "5" << 2080 << QStringList{"X1=5.3", "X2=4.9", "X3=5.7", "X4=5",
                                                             "Y1=22",  "Y2=50",  "Y3=80",  "Y4=21"};
        QTest::newRow("all 1") << "1" << 320 << QStringList{"X1=4.1", "X2=.1", "X3=7.3", "X4=1",
                                                            "Y1=22",  "Y2=10", "Y3=60",  "Y4=13"};
        QTest::newRow("all 10") << "10" << 4280
                                << QStringList{"X1=6.8", "X2=10.9", "X3=3.7", "X4=10",
                                               "Y1=22",  "Y2=100",  "Y3=105", "Y4=31"};
        // The bar follows the stored number; the second-order scores use it rounded.
        QTest::newRow("5.4 as stored")
            << "5.4" << 2256 << QStringList{"X1=5.3", "X2=4.9", "X3=5.7", "X4=5",
                                            "Y1=22",  "Y2=50",  "Y3=80",  "Y4=21"};
    }
    void profile301DrawsBarsAndSecondOrderScores() {
        QFETCH(QString, sten);
        QFETCH(int, width);
        QFETCH(QStringList, labels);
        auto& window = open<Profile301Window>("test301", text301(repeated(sten)));
        QVERIFY(window.hasValidResult());
        for (int k = 0; k < 16; ++k) {
            QCOMPARE(window.barWidthTwips(k), width);
            QVERIFY(child<QWidget>(QString("ShapeLine_%1").arg(k))->isVisible());
            QCOMPARE(label(QString("L_ysf%1").arg(k + 1)), QString::number(10 + k));
            QCOMPARE(label(QString("L_bzf%1").arg(k + 1)), sten);
        }
        for (int i = 0; i < 8; ++i) QCOMPARE(label(QString("lblX1_%1").arg(i)), labels[i]);
        QCOMPARE(label("Label1"), "小明，男，15岁");
        QCOMPARE(window.barColor(0), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(window.barColor(15), QColor(0xFF, 0xC0, 0xFF));
    }

    void profile301AverageBarsEndInsideTheBand() {
        auto& window = open<Profile301Window>("test301", text301(repeated("5")));
        // The band spans 5040 … 5895 twips; bars start at 3165.
        const int end5 = Profile301Window::kBarLeft + window.barWidthTwips(0);
        QVERIFY(end5 > 5040 && end5 < 5895);
        auto& six = open<Profile301Window>("test301", text301(repeated("6")));
        const int end6 = Profile301Window::kBarLeft + six.barWidthTwips(0);
        QVERIFY(end6 > 5040 && end6 < 5895);
    }

    void profile301EmptyOrZeroStandardScoreHasNoBar() {
        QStringList stens = repeated("5");
        // An empty standard score and a zero both give no bar and a hidden line, while their
        // labels show the field exactly as stored; the other factors still draw.
        stens[3] = "";
        stens[15] = "0";
        auto& window = open<Profile301Window>("test301", text301(stens));
        QVERIFY(window.hasValidResult());
        for (int k : {3, 15}) {
            QCOMPARE(window.barWidthTwips(k), 0);
            QVERIFY(!child<QWidget>(QString("ShapeLine_%1").arg(k))->isVisible());
        }
        QCOMPARE(label("L_bzf4"), "");
        QCOMPARE(label("L_bzf16"), "0");
        QCOMPARE(window.barWidthTwips(0), 2080);
    }

    void profile301WithoutTheFullResultExplainsInsteadOfDrawing_data() {
        QTest::addColumn<QString>("text");
        // An empty text, a profile-only text and 34 fields (3 + 16 + 15) all fall short of the 35
        // fields a full result needs.
        QTest::newRow("empty") << "";
        QTest::newRow("profile only") << "小明##15";
        QTest::newRow("34 fields") << QString::fromStdString(text301(repeated("5", 15)));
    }
    void profile301WithoutTheFullResultExplainsInsteadOfDrawing() {
        QFETCH(QString, text);
        // Sex is cleared, so the note must mention the missing sex and point to the system
        // settings.
        m_context->state.currentUser.sex = "";
        auto& window = open<Profile301Window>("test301", text.toStdString());
        QVERIFY(!window.hasValidResult());
        auto* note = child<QLabel>("lblNoResult");
        QVERIFY(note->isVisible());
        QVERIFY(note->text().contains("性别"));
        QVERIFY(note->text().contains("系统设置"));
        // Without a valid result, the bars and second-order labels are never created, not merely
        // hidden.
        QVERIFY(!window.findChild<QWidget*>("ShapeLine_0"));
        QVERIFY(!window.findChild<QLabel*>("lblX1_0"));
        QCOMPARE(label("Label1"), "小明，性别未填，15岁");
        // Nothing worth saving, so nothing to save and nothing to be reminded of.
        QVERIFY(!button("cmdSave")->isEnabled());
        // With saving disabled, closing asks nothing and hides the window at once.
        button("cmdClose")->click();
        QVERIFY(!window.isVisible());
    }

    void profile301TextButtonsSwitchTheBoxOverTheSheet() {
        auto& window = open<Profile301Window>("test301", text301(repeated("5")));
        const TestTexts texts = *m_context->store->testTexts("test301");
        auto* box = child<QTextBrowser>("RichTextBox1");
        // The text box starts hidden over the chart; each text button shows it with one of the
        // stored texts.
        QVERIFY(!box->isVisible());

        button("cmdPinFenBiaoZhun")->click();
        QVERIFY(box->isVisible());
        // Boxes are placed in twips through ResultWindow::place: the standard text gets a wide box
        // from x 270, the second-order text a narrower one from x 1350, both 1640 down and 5775
        // high.
        QCOMPARE(box->geometry(), ResultWindow::place(270, 1640, 10125, 5775));
        expectShown(box, texts.standard);

        button("cmdXY")->click();
        QCOMPARE(box->geometry(), ResultWindow::place(1350, 1640, 8055, 5775));
        expectShown(box, texts.secondOrder);

        button("cmdXunLianZhiDao")->click();
        expectShown(box, texts.guidance);

        // cmdJieGuo hides the box to show the chart again; each of the four clicks played ok.wav,
        // and none closed the window.
        button("cmdJieGuo")->click();
        QVERIFY(!box->isVisible());
        QCOMPARE(m_sounds->played, QStringList(4, "ok.wav"));
        QVERIFY(window.isVisible());
    }

    // --- emotional-stability profile ---------------------------------------------------------

    void profile605MarksOneCellPerRow_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("cells");  // marked lblA1 index per row, -1: the red "0"
        // The first field is not a row; the seven rows read fields 1 … 7, and a row's cell index
        // is 30·row + score − 1. E.g. row 0's 18 gives 17, row 1's 15 gives 44, and row 3's 0
        // gives the red zero.
        QTest::newRow("example") << "0#18#15#30#0#4#12#9#0#0#0"
                                 << QList<int>{17, 44, 89, -1, 123, 161, 188};
        QTest::newRow("all 30") << "0#30#30#30#30#30#30#30#0#0#0"
                                << QList<int>{29, 59, 89, 119, 149, 179, 209};
        QTest::newRow("all 1") << "0#1#1#1#1#1#1#1#0#0#0"
                               << QList<int>{0, 30, 60, 90, 120, 150, 180};
        // With only row 0 scored, the six missing rows count as zero and each shows the red zero.
        QTest::newRow("short text") << "0#7" << QList<int>{6, -1, -1, -1, -1, -1, -1};
    }
    void profile605MarksOneCellPerRow() {
        QFETCH(QString, text);
        QFETCH(QList<int>, cells);
        auto& window = open<Profile605Window>("test605", text.toStdString());
        for (int row = 0; row < Profile605Window::kRowCount; ++row) {
            int marked = 0;
            for (int score = 1; score <= 30; ++score) {
                // Every row lists all thirty scores as cells; at most one carries the marked
                // property and the red style.
                auto* cell = child<QLabel>(QString("lblA1_%1").arg(30 * row + score - 1));
                QCOMPARE(cell->text(), QString::number(score));
                if (cell->property("marked").toBool()) ++marked;
            }
            if (cells[row] < 0) {
                QCOMPARE(marked, 0);
                QVERIFY(!window.markedCell(row));
                QVERIFY(window.zeroMark(row));
                continue;
            }
            QCOMPARE(marked, 1);
            QCOMPARE(window.markedCell(row)->objectName(), QString("lblA1_%1").arg(cells[row]));
            QVERIFY(window.markedCell(row)->styleSheet().contains("#ff0000"));
            QVERIFY(!window.zeroMark(row));
        }
    }

    void profile605RowsRunInTheirOwnDirection() {
        auto& window = open<Profile605Window>("test605", "0#30#30#30#30#30#30#30#0#0#0");
        // Rows 2, 3, 5 and 6 run from 30 on the left down to 1 on the right; the others start with
        // 1 on the left.
        const bool highToLow[] = {false, false, true, true, false, true, true};
        for (int row = 0; row < 7; ++row) {
            QCOMPARE(Profile605Window::runsHighToLow(row), highToLow[row]);
            // The score of 30 sits at the adaptation end for rows that rise to the right.
            const int x30 = child<QLabel>(QString("lblA1_%1").arg(30 * row + 29))->x();
            const int x1 = child<QLabel>(QString("lblA1_%1").arg(30 * row))->x();
            QCOMPARE(x30 < x1, highToLow[row]);
            for (int score = 1; score <= 30; ++score) {
                auto* cell = child<QLabel>(QString("lblA1_%1").arg(30 * row + score - 1));
                // Cells for scores of 20 and above are 13 pixels wide, the rest 11, and all are 13
                // high.
                QCOMPARE(cell->width(), score >= 20 ? 13 : 11);
                QCOMPARE(cell->height(), 13);
            }
        }
        // cellTwips gives the twip rectangle of a row and score. Width is 165 twips below 20 and
        // 195 from 20 on, i.e. 11 and 13 pixels at 15 twips each. Row 6 runs high to low, so its
        // score 30 starts near the left at x 15.
        QCOMPARE(Profile605Window::cellTwips(0, 1), QRect(720, 1680, 165, 195));
        QCOMPARE(Profile605Window::cellTwips(6, 30), QRect(15, 4650, 195, 195));
        QCOMPARE(Profile605Window::cellTwips(3, 20), QRect(2640, 3150, 195, 195));
        QVERIFY(window.isVisible());
    }

    void profile605ZeroScoreShowsARedZeroBeyondTheLowEnd() {
        // Rows 0, 2 and 6 score zero. The red 0 sits beyond the score-1 cell (to its right on
        // high-to-low rows), centred on it vertically within a pixel, clear of every cell and
        // inside the body.
        auto& window = open<Profile605Window>("test605", "0#0#5#0#5#5#5#0#0#0#0");
        for (int row : {0, 2, 6}) {
            QLabel* zero = window.zeroMark(row);
            QVERIFY(zero);
            QVERIFY(zero->isVisible());
            QCOMPARE(zero->text(), "0");
            QVERIFY(zero->styleSheet().contains("#ff0000"));
            const QRect one = child<QLabel>(QString("lblA1_%1").arg(30 * row))->geometry();
            QCOMPARE(zero->x() > one.x(), Profile605Window::runsHighToLow(row));
            QVERIFY(qAbs(zero->geometry().center().y() - one.center().y()) <= 1);
            for (int score = 1; score <= 30; ++score) {
                const auto* cell = child<QLabel>(QString("lblA1_%1").arg(30 * row + score - 1));
                QVERIFY(!zero->geometry().intersects(cell->geometry()));
            }
            QVERIFY(window.body()->rect().contains(zero->geometry()));
        }
    }

    void profile605OpensWithTheChartExplanation() {
        // The 605 window opens with its chart explanation already in the box and ok.wav played;
        // cmdJieGuo returns to that explanation instead of hiding the box.
        open<Profile605Window>("test605", "0#18#15#30#0#4#12#9#0#0#0");
        auto* box = child<QTextBrowser>("RichTextBox1");
        QVERIFY(box->isVisible());
        QVERIFY(box->toPlainText().startsWith("【剖析图说明】：\n\t你的在7个量表得分已用红块标记"));
        QCOMPARE(m_sounds->played, QStringList{"ok.wav"});

        button("cmdPinFenBiaoZhun")->click();
        expectShown(box, m_context->store->testTexts("test605")->standard);
        button("cmdJieGuo")->click();
        QVERIFY(box->toPlainText().startsWith("【剖析图说明】："));
        QVERIFY(box->isVisible());
    }

    // --- career-values chart ---------------------------------------------------------------

    void profile701ColoursTheLowestAndHighestThree_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("yellow");
        QTest::addColumn<QList<int>>("red");
        QTest::newRow("all 12") << "12#12#12#12#12#12#12#12#12#12#12#12#12" << QList<int>{0, 1, 2}
                                << QList<int>{10, 11, 12};
        QTest::newRow("altruism 20")
            << "20#4#4#4#4#4#4#4#4#4#4#4#4" << QList<int>{1, 2, 3} << QList<int>{0, 11, 12};
        // Ties are broken by position: the lowest three take the earliest of equal scores and the
        // highest three the latest. In the spread row, 6, 7 and 8 at positions 8, 12 and 2 turn
        // yellow, and 20, 18 and 16 at positions 3, 11 and 6 turn red.
        QTest::newRow("spread") << "15#12#8#20#11#9#16#13#6#10#14#18#7" << QList<int>{2, 8, 12}
                                << QList<int>{3, 6, 11};
    }
    void profile701ColoursTheLowestAndHighestThree() {
        QFETCH(QString, text);
        QFETCH(QList<int>, yellow);
        QFETCH(QList<int>, red);
        auto& window = open<Profile701Window>("test701", text.toStdString());
        const QStringList scores = text.split('#');
        for (int j = 0; j < 13; ++j) {
            // Blue bars get white names, while yellow and red names match their bar.
            const QColor expected = yellow.contains(j) ? kYellow : red.contains(j) ? kRed : kBlue;
            QCOMPARE(window.barColor(j), expected);
            QCOMPARE(window.nameColor(j), expected == kBlue ? QColor(Qt::white) : expected);
            // Bars are 200 twips per point, and a bar's pixel width is that divided by 15 and
            // rounded, e.g. 12 gives 2400 twips and 160 pixels.
            QCOMPARE(window.barWidthTwips(j), scores[j].toInt() * 200);
            auto* bar = window.findChild<ChartBlock*>(QString("Shape1_%1").arg(j));
            QVERIFY(bar);
            QCOMPARE(bar->color(), expected);
            QCOMPARE(bar->width(), qRound(scores[j].toInt() * 200 / 15.0));
        }
        QCOMPARE(label("lblB_0"), "利他主义");
        QCOMPARE(label("lblB_12"), "变异性");
    }

    void profile701ScaleRunsFromZeroToTwentyUnderTheBars() {
        auto& window = open<Profile701Window>("test701", "20#4#4#4#4#4#4#4#4#4#4#4#4");
        // The scale labels lblF_0 … lblF_5 read 0, 4, … 20.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(label(QString("lblF_%1").arg(i)), QString::number(4 * i));
        QCOMPARE(window.barWidthTwips(0), 4000);
        QCOMPARE(window.barWidthTwips(1), 800);
        // A bar of 20 ends under the number 20, one of 4 under the 4.
        auto* bar0 = child<QWidget>("Shape1_0");
        auto* bar1 = child<QWidget>("Shape1_1");
        QVERIFY(qAbs(bar0->geometry().right() + 1 -
                     child<QLabel>("lblF_5")->geometry().center().x()) <= 1);
        QVERIFY(qAbs(bar1->geometry().right() + 1 -
                     child<QLabel>("lblF_1")->geometry().center().x()) <= 1);
        // All bars start at the same x.
        QCOMPARE(bar0->x(), child<QWidget>("Shape1_12")->x());
    }

    void profile701MissingValuesCountZero() {
        // Only two scores are given, so the other eleven count as zero with hidden bars; 5 and 6
        // fall among the highest three, and the first missing one among the lowest.
        auto& window = open<Profile701Window>("test701", "5#6");
        QCOMPARE(window.score(0), 5);
        QCOMPARE(window.score(1), 6);
        for (int j = 2; j < 13; ++j) {
            QCOMPARE(window.score(j), 0);
            QVERIFY(!child<QWidget>(QString("Shape1_%1").arg(j))->isVisible());
        }
        QCOMPARE(window.barColor(0), kRed);
        QCOMPARE(window.barColor(1), kRed);
        QCOMPARE(window.barColor(2), kYellow);
    }

    void profile701TextButtonsSwitchBetweenChartAndText() {
        open<Profile701Window>("test701", "12#12#12#12#12#12#12#12#12#12#12#12#12");
        // The 701 chart sits in FramePad; a text button swaps it for the text box, and cmdJieGuo
        // swaps back.
        auto* pad = child<QWidget>("FramePad");
        auto* box = child<QTextBrowser>("RichTextBox1");
        QVERIFY(pad->isVisible());
        QVERIFY(!box->isVisible());
        QCOMPARE(m_sounds->played, QStringList{"ok.wav"});

        button("cmdXunLianZhiDao")->click();
        QVERIFY(!pad->isVisible());
        QVERIFY(box->isVisible());
        expectShown(box, m_context->store->testTexts("test701")->guidance);
        button("cmdJieGuo")->click();
        QVERIFY(pad->isVisible());
        QVERIFY(!box->isVisible());
    }

    // --- what the result windows share ------------------------------------------------------

    void freshResultIsSavedOnce_data() { windowKinds(); }
    void freshResultIsSavedOnce() {
        QFETCH(QString, testId);
        QFETCH(QString, text);
        auto& window = openKind(testId, text);
        QCOMPARE(window.titleBar()->text(), "   " + testName(testId) + "  (测试者：小明)");
        QCOMPARE(button("cmdSave")->text(), "保存结果");
        m_sounds->played.clear();

        // Two answers are queued for two clicks. The first save succeeds; the second only reports
        // it was already saved. Both play ok.wav, and exactly one row is stored, with the fixed
        // clock time and the exact result text.
        m_dialogs->answer(Button::Ok);
        m_dialogs->answer(Button::Ok);
        button("cmdSave")->click();
        button("cmdSave")->click();

        QCOMPARE(m_dialogs->shown.size(), 2);
        QCOMPARE(m_dialogs->shown[0].text, "结果保存成功！");
        QCOMPARE(m_dialogs->shown[0].icon, Icon::Information);
        QCOMPARE(m_dialogs->shown[1].text, "结果已保存过。");
        QCOMPARE(m_dialogs->shown[1].icon, Icon::None);
        QCOMPARE(m_sounds->played, QStringList(2, "ok.wav"));
        const auto rows = m_context->store->listResults(testId.toStdString());
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].name, "小明");
        QCOMPARE(rows[0].testId, testId.toStdString());
        QCOMPARE(rows[0].savedAt, "2024-06-01 10:00:05");
        QCOMPARE(rows[0].resultText, text.toStdString());
        QVERIFY(window.resultSaved());

        // Saved, so closing asks nothing.
        button("cmdClose")->click();
        QVERIFY(!window.isVisible());
    }

    void failedSaveShowsTheReasonAndCanBeTriedAgain() {
        auto& window = open<Profile605Window>("test605", "0#18#15#30#0#4#12#9#0#0#0");
        // A temporary SQLite trigger makes every insert into usersave fail with a known message,
        // which the box must show; the window stays unsaved, and after the trigger is dropped the
        // retry saves.
        m_context->store->database().exec(
            "CREATE TEMP TRIGGER refuse BEFORE INSERT ON usersave "
            "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
        m_dialogs->answer(Button::Ok);
        button("cmdSave")->click();
        QCOMPARE(m_dialogs->shown.size(), 1);
        QVERIFY(m_dialogs->shown[0].text.contains("the disk is full"));
        QCOMPARE(m_dialogs->shown[0].icon, Icon::None);
        QVERIFY(!window.resultSaved());
        QVERIFY(m_context->store->listResults("test605").empty());

        m_context->store->database().exec("DROP TRIGGER refuse");
        m_dialogs->answer(Button::Ok);
        button("cmdSave")->click();
        QCOMPARE(m_dialogs->shown.last().text, "结果保存成功！");
        QCOMPARE(m_context->store->listResults("test605").size(), size_t(1));
    }

    void closingUnsavedAsksWhereTheWindowReminds_data() {
        QTest::addColumn<QString>("testId");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("closer");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        const QString t301 = QString::fromStdString(text301(repeated("5")));
        const QString t605 = "0#18#15#30#0#4#12#9#0#0#0";
        const QString t701 = "12#12#12#12#12#12#12#12#12#12#12#12#12";
        // The 301 and 605 windows ask before closing an unsaved result, from cmdClose or from the
        // title-bar cmdX; No keeps the window and Yes closes it. The 701 window closes without
        // asking.
        QTest::newRow("301 close, No")
            << "test301" << t301 << "cmdClose" << true << int(Button::No) << false;
        QTest::newRow("301 X, Yes")
            << "test301" << t301 << "cmdX" << true << int(Button::Yes) << true;
        QTest::newRow("605 X, No")
            << "test605" << t605 << "cmdX" << true << int(Button::No) << false;
        QTest::newRow("605 close, Yes")
            << "test605" << t605 << "cmdClose" << true << int(Button::Yes) << true;
        QTest::newRow("701 never asks") << "test701" << t701 << "cmdClose" << false << 0 << true;
    }
    void closingUnsavedAsksWhereTheWindowReminds() {
        QFETCH(QString, testId);
        QFETCH(QString, text);
        QFETCH(QString, closer);
        QFETCH(bool, asks);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        auto& window = openKind(testId, text);
        m_sounds->played.clear();
        // An answer is queued only when a question is expected, so an unexpected box in the 701
        // case shows up in cleanup.
        if (asks) m_dialogs->answer(Button(answer));

        if (closer == "cmdX") {
            auto* x = window.closeButton();
            QCOMPARE(x->objectName(), "cmdX");
            QTest::mouseClick(x, Qt::LeftButton);
            QVERIFY(m_sounds->played.isEmpty());  // the X closes without a sound
        } else {
            button(closer)->click();
            QCOMPARE(m_sounds->played, QStringList{"ok.wav"});
        }

        if (asks) {
            QCOMPARE(m_dialogs->shown.size(), 1);
            const Dialogs::Message& asked = m_dialogs->shown[0];
            QCOMPARE(asked.text,
                     "保存提醒：\n\n您还没有保存您此次的测试结果。是否确定不保存结果而直接退出（y/"
                     "n）？");
            QCOMPARE(asked.icon, Icon::Question);
            QCOMPARE(asked.buttons, int(Button::Yes) | int(Button::No));
            QCOMPARE(asked.defaultButton, Button::No);
        } else {
            QVERIFY(m_dialogs->shown.isEmpty());
        }
        QCOMPARE(window.isVisible(), !closes);
        // Closing never saves, whatever the answer.
        QVERIFY(m_context->store->listResults(std::nullopt).empty());
    }

    void savedRowIsDeletedAfterConfirmation_data() { windowKinds(); }
    void savedRowIsDeletedAfterConfirmation() {
        QFETCH(QString, testId);
        QFETCH(QString, text);
        // Two rows share the test and the second, one per tester; only the first is shown, and
        // only it may be deleted.
        const SavedResult row{"小红", testId.toStdString(), "2024-05-01 08:09:10",
                              text.toStdString(), testName(testId).toStdString()};
        m_context->store->saveResult(row);
        m_context->store->saveResult({"小明", row.testId, row.savedAt, row.resultText, {}});
        // Opening a saved row replaces the left-over test id and result text with the row's, and
        // the save button becomes a delete button.
        m_context->state.showSavedResult = true;
        m_context->state.currentTestId = "test209";
        m_context->state.resultText = "left over";
        auto& window = openKind(testId, text, row);

        const QString title =
            "   小红 于 2024-05-01 08:09:10 做的 <" + testName(testId) + "> 的结果情况。";
        QCOMPARE(window.titleBar()->text(), title);
        QCOMPARE(m_context->state.currentTestId, row.testId);
        QCOMPARE(m_context->state.resultText, row.resultText);
        QCOMPARE(button("cmdSave")->text(), "删除结果");
        QSignalSpy deleted(&window, &ResultWindow::resultDeleted);
        m_sounds->played.clear();

        // Cancel at the confirmation keeps the window and both rows. Ok then deletes only the
        // shown row, closes the window with kDeleted, emits resultDeleted once and plays no sound.
        m_dialogs->answer(Button::Cancel);
        button("cmdSave")->click();
        const Dialogs::Message& asked = m_dialogs->shown[0];
        QCOMPARE(asked.text,
                 "是否确定要删除本条测试结果记录？\n" + title + "\n注意：删除本条记录将不可恢复！");
        QCOMPARE(asked.title, "删除记录！");
        QCOMPARE(asked.icon, Icon::Question);
        QCOMPARE(asked.buttons, int(Button::Ok) | int(Button::Cancel));
        QCOMPARE(asked.defaultButton, Button::Cancel);
        QVERIFY(window.isVisible());
        QCOMPARE(m_context->store->listResults(row.testId).size(), size_t(2));

        m_dialogs->answer(Button::Ok);
        button("cmdSave")->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), ResultWindow::kDeleted);
        QCOMPARE(deleted.size(), 1);
        const auto left = m_context->store->listResults(row.testId);
        QCOMPARE(left.size(), size_t(1));
        QCOMPARE(left[0].name, "小明");  // another tester's row of the same second stays
        QVERIFY(m_sounds->played.isEmpty());
    }

    void savedRowClosesWithoutAsking_data() { windowKinds(); }
    void savedRowClosesWithoutAsking() {
        QFETCH(QString, testId);
        QFETCH(QString, text);
        // A saved row counts as saved, so the × closes without a reminder.
        m_context->state.showSavedResult = true;
        auto& window = openKind(
            testId, text,
            SavedResult{
                "小红", testId.toStdString(), "2024-05-01 08:09:10", text.toStdString(), {}});
        QVERIFY(window.resultSaved());
        QTest::mouseClick(window.closeButton(), Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    void showProfileWindowOpensTheTestsWindowModally() {
        // For a test without a profile window the call returns -1 and opens nothing; for test701
        // it runs frm701 modally and returns Rejected once the timer closes it.
        QCOMPARE(showProfileWindow(*m_context, nullptr, "test209"), -1);
        m_context->state.currentTestId = "test701";
        m_context->state.resultText = "12#12#12#12#12#12#12#12#12#12#12#12#12";
        QString seen;
        QTimer::singleShot(0, this, [&seen] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            seen = modal->objectName();
            modal->close();
        });
        QCOMPARE(showProfileWindow(*m_context, nullptr, "test701"), int(QDialog::Rejected));
        QCOMPARE(seen, "frm701");
    }

private:
    // The window is owned by m_window, so opening another in the same case destroys the previous
    // one, and a reference to it must not be used afterwards.
    template <typename Window>
    Window& open(const char* testId, const std::string& text,
                 const std::optional<SavedResult>& row = std::nullopt) {
        m_context->state.currentTestId = testId;
        m_context->state.currentTestName = testName(testId).toStdString();
        m_context->state.resultText = text;
        auto window = std::make_unique<Window>(*m_context, nullptr, row);
        Window& shown = *window;
        m_window = std::move(window);
        shown.show();
        return shown;
    }

    ResultWindow& openKind(const QString& testId, const QString& text,
                           const std::optional<SavedResult>& row = std::nullopt) {
        // The Latin-1 bytes are kept in a local so the pointer passed to open stays valid for the
        // whole call.
        const QByteArray id = testId.toLatin1();
        if (testId == "test301")
            return open<Profile301Window>(id.constData(), text.toStdString(), row);
        if (testId == "test605")
            return open<Profile605Window>(id.constData(), text.toStdString(), row);
        // Any id other than test301 and test605 opens the 701 window.
        return open<Profile701Window>(id.constData(), text.toStdString(), row);
    }

    void windowKinds() {
        QTest::addColumn<QString>("testId");
        QTest::addColumn<QString>("text");
        QTest::newRow("frm301") << "test301" << QString::fromStdString(text301(repeated("5")));
        QTest::newRow("frm605") << "test605"
                                << "0#18#15#30#0#4#12#9#0#0#0";
        QTest::newRow("frm701") << "test701"
                                << "12#12#12#12#12#12#12#12#12#12#12#12#12";
    }

    static QString testName(const QString& testId) {
        if (testId == "test301") return "卡特尔16PF个性测验";
        if (testId == "test605") return "艾森克情绪稳定性测验";
        // Any other id gets the career-values name.
        return "职业价值观自测";
    }

    // The box shows an HTML text as a document and a plain one with its line breaks and tabs.
    static void expectShown(QTextBrowser* box, const std::string& stored) {
        const QString text = QString::fromStdString(stored);
        QVERIFY(!text.isEmpty());
        // HTML is recognised by a leading '<' after trimming. The rendered text must contain no
        // '<' and must not be blank; a plain text must match exactly once CRLF becomes LF.
        if (text.trimmed().startsWith('<')) {
            QVERIFY(!box->toPlainText().contains('<'));
            QVERIFY(!box->toPlainText().trimmed().isEmpty());
        } else {
            QCOMPARE(box->toPlainText(), QString(text).replace("\r\n", "\n"));
        }
    }

    template <typename T>
    T* child(const QString& name) const {
        auto* found = m_window->findChild<T*>(name);
        // A missing child aborts the run with its name.
        if (!found) qFatal("no child %s", qPrintable(name));
        return found;
    }
    QString label(const QString& name) const { return child<QLabel>(name)->text(); }
    QPushButton* button(const QString& name) const { return child<QPushButton>(name); }

    std::unique_ptr<testing::WindowTestBed> m_bed;
    testing::TempProgram* m_program = nullptr;
    testing::ScriptedDialogs* m_dialogs = nullptr;
    testing::RecordingSoundPlayer* m_sounds = nullptr;
    AppContext* m_context = nullptr;
    // Held as the base ResultWindow so any of the three kinds fits; declared after m_bed, so it is
    // destroyed first.
    std::unique_ptr<ResultWindow> m_window;
};

QTEST_MAIN(ProfileWindowsTest)
#include "test_profile_windows.moc"
