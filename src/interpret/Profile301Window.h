#pragma once

#include <QColor>
#include <QString>
#include <array>

#include "interpret/ResultWindow.h"

class QLabel;

namespace xj {

// frm301: the 16PF profile sheet. One row per factor with its raw and standard score as stored,
// the traits of both poles and a bar reaching to the standard score; beside it the eight
// second-order scores. A result text without the full 35 fields gets a sheet that explains why
// there is no profile instead.
class Profile301Window : public ResultWindow {
    Q_OBJECT
public:
    Profile301Window(AppContext& context, QWidget* parent = nullptr,
                     const std::optional<SavedResult>& savedRow = std::nullopt);

    static constexpr int kFactorCount = 16;
    static constexpr int kFieldCount = 35;
    // Bars start at this edge and grow 440 twips per standard-score point, less 120.
    static constexpr int kBarLeft = 3165;
    static constexpr int kBarAreaLeft = 3150;
    static constexpr int kBarAreaRight = 7710;

    bool hasValidResult() const { return m_valid; }
    // Factor 0 … 15 in the order A, B, C, E, F, G, H, I, L, M, N, O, Q1, Q2, Q3, Q4. A width of 0
    // means the factor has no bar.
    int barWidthTwips(int factor) const { return m_barWidths.at(size_t(factor)); }
    QColor barColor(int factor) const;

protected:
    void showResultView() override;
    void presentText(TextKind kind) override;

private:
    void buildSheet();
    void buildNoResultSheet();
    QLabel* addLabel(const QString& text, const QRect& where, Qt::Alignment alignment,
                     const char* name = nullptr);

    bool m_valid = false;
    std::array<int, kFactorCount> m_barWidths{};
};

}  // namespace xj
