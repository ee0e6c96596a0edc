/*
 * Holds the state of one run: the current item, one answer per item, and the result-enabled and
 * saved flags. next and locate are the only steps that enable the result. closingPrompt reads both
 * flags to choose what to ask before closing.
 */
#include "questionnaire/QuestionnaireRun.h"

#include <algorithm>

namespace xj {

QuestionnaireRun::QuestionnaireRun(int itemCount) : m_answers(static_cast<size_t>(itemCount), 0) {}

void QuestionnaireRun::moveTo(int item) { m_current = std::clamp(item, 1, itemCount()); }

// A step before the last item only moves on. At the last item the first press either reports gaps
// or enables the result, and any press after the result is enabled reports AllDone.
QuestionnaireRun::EndCheck QuestionnaireRun::next() {
    if (m_current < itemCount()) {
        ++m_current;
        return EndCheck::Moved;
    }
    if (firstMissing()) return EndCheck::ItemsMissing;
    if (!m_resultEnabled) {
        m_resultEnabled = true;
        return EndCheck::ResultEnabled;
    }
    return EndCheck::AllDone;
}

std::optional<int> QuestionnaireRun::firstMissing() const {
    auto gap = std::find(m_answers.begin(), m_answers.end(), 0);
    if (gap == m_answers.end()) return std::nullopt;
    // Items are numbered from 1, so a gap at index 0 is item 1.
    return static_cast<int>(gap - m_answers.begin()) + 1;
}

std::optional<int> QuestionnaireRun::locate() {
    auto gap = firstMissing();
    if (gap)
        m_current = *gap;
    else
        m_resultEnabled = true;
    return gap;
}

std::optional<QuestionnaireRun::Prompt> QuestionnaireRun::closingPrompt(bool handsOver,
                                                                        bool resultShown) const {
    // When another window takes over the result, the window closes without asking.
    if (handsOver) return std::nullopt;
    if (!m_resultEnabled)
        return Prompt{"退出答题？", "您还未答完所有测试题。是否确定真要退出此次测验（y/n）？"};
    if (resultShown) {
        if (m_resultSaved) return std::nullopt;
        return Prompt{"保存提醒：", "您还没有保存您此次的测试结果。是否确定不保存结果而直接退出（y/n）？"};
    }
    return Prompt{"退出提示：", "您已答完所有测试题。是否确定不查看结果就直接退出吗（y/n）？"};
}

}  // namespace xj
