/*
 * Exercises QuestionnaireRun, the answer tracker behind a questionnaire, and optionSetFor, the
 * per-test option captions. next() on the last item reports whether an earlier item is still open,
 * locate() makes the first open item current, and the result is enabled once no gap is left.
 * closingPrompt() picks the exit question from the run's state.
 */
#include <gtest/gtest.h>

#include "questionnaire/OptionSets.h"
#include "questionnaire/QuestionnaireRun.h"

namespace xj {
namespace {

using EndCheck = QuestionnaireRun::EndCheck;

TEST(QuestionnaireRun, TheLastItemChecksForGapsThenEnablesTheResultOnce) {
    // Items are numbered from 1; setAnswer answers the current item and next() moves on while not
    // on the last one.
    QuestionnaireRun run(3);
    run.setAnswer(1);
    EXPECT_EQ(run.next(), EndCheck::Moved);
    EXPECT_EQ(run.next(), EndCheck::Moved);  // item 2 left unanswered
    run.setAnswer(2);
    // On item 3 with item 2 open, next() stays put and reports ItemsMissing on every call.
    EXPECT_EQ(run.next(), EndCheck::ItemsMissing);
    EXPECT_EQ(run.next(), EndCheck::ItemsMissing);  // every time
    EXPECT_FALSE(run.resultEnabled());

    // locate() returns the first unanswered item and makes it current.
    EXPECT_EQ(run.locate(), 2);
    EXPECT_EQ(run.currentItem(), 2);
    run.setAnswer(3);
    // next() on item 2 moves to item 3; on item 3 the first call enables the result and later
    // calls report AllDone, and answers() is indexed by item.
    EXPECT_EQ(run.next(), EndCheck::Moved);
    EXPECT_EQ(run.next(), EndCheck::ResultEnabled);
    EXPECT_TRUE(run.resultEnabled());
    EXPECT_EQ(run.next(), EndCheck::AllDone);
    EXPECT_EQ(run.answers(), (std::vector<int>{1, 3, 2}));
}

TEST(QuestionnaireRun, LocatingWithNoGapEnablesTheResult) {
    QuestionnaireRun run(2);
    run.setAnswer(1);
    run.next();
    run.setAnswer(2);
    // With no gap locate() returns nothing and enables the result as a side effect.
    EXPECT_EQ(run.locate(), std::nullopt);
    EXPECT_TRUE(run.resultEnabled());
}

TEST(QuestionnaireRun, ClosingPromptsByState) {
    QuestionnaireRun run(1);
    // Before any answer the first heading is used; with the first argument true no prompt is
    // returned at all.
    EXPECT_EQ(run.closingPrompt(false, false)->heading, "退出答题？");
    EXPECT_FALSE(run.closingPrompt(true, false));  // the profile tests never ask
    run.setAnswer(1);
    run.next();
    EXPECT_EQ(run.closingPrompt(false, false)->heading, "退出提示：");
    // With the second argument true the unsaved-result body is used, and markSaved() makes that
    // case return no prompt.
    EXPECT_EQ(run.closingPrompt(false, true)->body,
              "您还没有保存您此次的测试结果。是否确定不保存结果而直接退出（y/n）？");
    run.markSaved();
    EXPECT_FALSE(run.closingPrompt(false, true));
}

TEST(OptionSets, CaptionsKeepTheirSpaces) {
    // Captions are compared with their leading and trailing spaces; some tests take captions from
    // item-table columns instead, and test102 has a count of 0.
    EXPECT_EQ(optionSetFor("test402").count, 2);
    EXPECT_EQ(optionSetFor("test402").captions[0], " 是    ");
    EXPECT_EQ(optionSetFor("test605").captions[2], " 不好说    ");
    EXPECT_EQ(optionSetFor("test101").captions[1], " 部分符合 ");
    EXPECT_EQ(optionSetFor("test407").captions[2], "中性（介于2和4之间）");
    EXPECT_EQ(optionSetFor("test209").source, OptionSet::Source::LetteredColumns);
    EXPECT_EQ(optionSetFor("test503").count, 4);
    EXPECT_EQ(optionSetFor("test304").source, OptionSet::Source::PlainColumns);
    EXPECT_EQ(optionSetFor("test102").count, 0);
}

}  // namespace
}  // namespace xj
