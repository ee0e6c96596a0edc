#pragma once

#include <QColor>
#include <array>

#include "interpret/ResultWindow.h"

class QFrame;

namespace xj {

// frm701: the career-values chart. Thirteen work values as horizontal bars on a scale of 0 to
// 20, the three highest red and the three lowest light yellow. Closes without a reminder.
class Profile701Window : public ResultWindow {
    Q_OBJECT
public:
    Profile701Window(AppContext& context, QWidget* parent = nullptr,
                     const std::optional<SavedResult>& savedRow = std::nullopt);

    static constexpr int kValueCount = 13;
    static constexpr int kTwipsPerPoint = 200;

    // Value 0 … 12 as drawn; a value missing from the result text counts 0.
    int score(int value) const { return m_scores.at(size_t(value)); }
    // 200 twips a point; a bar never runs left of 0 or past the scale's 20.
    int barWidthTwips(int value) const;
    QColor barColor(int value) const { return m_colours.at(size_t(value)); }
    QColor nameColor(int value) const;

protected:
    void showResultView() override;
    void presentText(TextKind kind) override;

private:
    QFrame* m_pad;  // FramePad
    std::array<int, kValueCount> m_scores{};
    std::array<QColor, kValueCount> m_colours{};
};

}  // namespace xj
