#pragma once

#include <optional>
#include <string>
#include <vector>

namespace xj {

// The answering state of one questionnaire run, apart from any window: which item is on show,
// the answers so far, and whether the result may be asked for.
class QuestionnaireRun {
public:
    explicit QuestionnaireRun(int itemCount);

    int itemCount() const { return static_cast<int>(m_answers.size()); }
    int currentItem() const { return m_current; }
    // 0 = not answered, else the option number.
    int answer(int item) const { return m_answers[static_cast<size_t>(item - 1)]; }
    const std::vector<int>& answers() const { return m_answers; }
    bool resultEnabled() const { return m_resultEnabled; }
    bool resultSaved() const { return m_resultSaved; }
    void markSaved() { m_resultSaved = true; }

    void moveTo(int item);
    void setAnswer(int option) { m_answers[static_cast<size_t>(m_current - 1)] = option; }

    // What moving on from the last item found.
    enum class EndCheck { Moved, ItemsMissing, ResultEnabled, AllDone };
    // The next item, or at the last one the end-of-items check.
    EndCheck next();

    // The first unanswered item, if any.
    std::optional<int> firstMissing() const;
    // Moves to the first gap, or, with none left, enables the result. Returns the gap.
    std::optional<int> locate();

    // The question to ask before the window closes, or nullopt to close at once.
    struct Prompt {
        std::string heading;
        std::string body;
    };
    std::optional<Prompt> closingPrompt(bool handsOver, bool resultShown) const;

private:
    std::vector<int> m_answers;
    int m_current = 1;
    bool m_resultEnabled = false;
    bool m_resultSaved = false;
};

}  // namespace xj
