#pragma once

#include <QColor>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "store/Store.h"
#include "widgets/WindowFrame.h"

class QLabel;
class QTextBrowser;

namespace xj {

class CurtButton;

// A filled bar or cell of a chart. Its 1 px darker outline keeps it readable in grey-scale print
// and against a fill of the same colour.
class ChartBlock : public QWidget {
public:
    explicit ChartBlock(QWidget* parent = nullptr);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};

// What a result window has in common, whether it shows a result just finished or a saved row
// reopened from the result query: the title, the texts of the test, the button row, saving
// (or deleting the saved row), the reminder about an unsaved result, the title drag.
//
// The mode is read from the shared state when the window is built: a fresh result comes in
// state.resultText with state.showSavedResult false. A saved row is handed over as savedRow;
// without one, state.showSavedResult true still opens the window in saved-row mode, with the
// state's test and text standing in for the row.
class ResultWindow : public WindowFrame {
    Q_OBJECT
public:
    // The exec() result once the saved row shown was deleted, so the opener drops it from its list.
    static constexpr int kDeleted = 2;

    bool resultSaved() const { return m_resultSaved; }
    bool savedRowMode() const { return m_savedRowMode; }
    const std::vector<std::string>& fields() const { return m_fields; }

    // The rectangle of a control placed in twips from the window's top left corner, in the
    // body's pixels.
    static QRect place(int left, int top, int width, int height);
    static QRectF placeF(double left, double top, double width, double height);
    static QPoint placePoint(int left, int top);
    // The same for a rectangle given in pixels from the window's top left corner.
    static QRect fromWindow(int x, int y, int width, int height);
    static constexpr int kTwipsPerPixel = 15;

signals:
    // The saved row shown is gone from the database; the window closes right after.
    void resultDeleted();

protected:
    enum class TextKind { Standard, Guidance, SecondOrder };

    // remindsOnClose: whether closing with an unsaved fresh result asks first.
    ResultWindow(AppContext& context, QWidget* parent, const std::optional<SavedResult>& savedRow,
                 const QString& guidanceCaption, bool remindsOnClose);

    // The window's own reaction to "查看结果" (its sound has already played).
    virtual void showResultView() = 0;
    // Where and how the window shows one of the test's texts (its sound has already played).
    virtual void presentText(TextKind kind) = 0;

    // Clicks "查看结果" as the windows do once their chart is drawn.
    void viewResult();
    // Fills RichTextBox1: HTML when the text is HTML, else plain text with its line breaks and
    // tabs. An empty text says so instead of leaving a blank box.
    void putText(TextKind kind);
    void putText(const QString& text);
    QString testText(TextKind kind) const;

    // A result that cannot be drawn is not worth storing: the fresh window offers no save and
    // does not remind about one. A saved row can still be deleted.
    void withholdSave();

    // Lays the button row across the bottom of a window of that height (twips ÷ 15 in px).
    void placeButtonRow(int windowHeight);
    CurtButton* addButton(const char* name, const QString& caption);

    QTextBrowser* textBox() const { return m_textBox; }
    QWidget* buttonRow() const { return m_buttonRow; }

    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    void saveOrDelete();
    void save();
    void deleteRow();
    bool mayClose();
    void fitTitle();

    SavedResult m_row;  // in saved-row mode the row shown; in fresh mode what a save writes
    bool m_savedRowMode = false;
    bool m_resultSaved = false;
    bool m_remindsOnClose = false;
    bool m_saveWithheld = false;
    std::vector<std::string> m_fields;
    TestTexts m_texts;

    QWidget* m_buttonRow = nullptr;  // frameJieGuo
    CurtButton* m_save = nullptr;    // cmdSave
    CurtButton* m_close = nullptr;   // cmdClose
    QTextBrowser* m_textBox = nullptr;
};

}  // namespace xj
