#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "questionnaire/QuestionnaireRun.h"
#include "store/Store.h"
#include "widgets/WindowFrame.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTextBrowser;

namespace xj {

class CurtButton;

// Runs one questionnaire: its instructions, the items one at a time with free movement among
// them, the missing-item locator, and once every item is answered the result, its scoring
// standard and explanation, and saving. Every text questionnaire of the catalogue runs here.
class QuestionnaireWindow : public WindowFrame {
    Q_OBJECT
public:
    // Reads the running test from the shared state and its items from the database.
    QuestionnaireWindow(AppContext& context, QWidget* parent = nullptr);

    // Why the test cannot run (its items are missing or incomplete); empty when it can.
    const QString& loadError() const { return m_loadError; }
    const QuestionnaireRun& run() const { return m_run; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildItemArea();
    void buildInstructionPanel();
    void begin();
    void showItem();
    void goTo(int item);
    void first();
    void last();
    void next();
    void previous();
    void locate();
    void choose(int option);
    void clearOptions();
    void showResult();
    void showStandard();
    void showGuidance();
    void saveResult();
    void showText(const QString& text);
    bool handlesKey(int key);
    bool confirmClose();
    void clicked();

    QuestionnaireRun m_run;
    std::vector<ItemRow> m_items;
    QString m_loadError;
    std::string m_scoreString;
    bool m_closeApproved = false;

    QWidget* m_instructionPanel;  // picBBB
    QTextBrowser* m_text;         // RichTextBox1
    CurtButton* m_begin;
    QWidget* m_resultRow;  // frameJieGuo
    QGroupBox* m_itemFrame;  // Frame1
    QLabel* m_secondLine;    // lblTest206
    QLabel* m_question;      // lblQuestion
    std::array<QRadioButton*, 5> m_options{};
    std::array<QLabel*, 5> m_optionTexts{};
    QButtonGroup* m_optionGroup;
    QWidget* m_navigation;
    CurtButton* m_resultButton;  // cmdResult
};

}  // namespace xj
