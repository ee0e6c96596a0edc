/*
 * Links each questionnaire id to the answer options it shows, using one constant table, and looks
 * a set up by id with a linear scan. An id that is not in the table gets one shared default set
 * with count 0. The window shows no options for such a set.
 */
#include "questionnaire/OptionSets.h"

#include <initializer_list>
#include <utility>

namespace xj {

namespace {

using Source = OptionSet::Source;

// Several questionnaires that use the same options share one entry; ids lists every questionnaire
// that uses set.
struct Entry {
    std::initializer_list<std::string_view> ids;
    OptionSet set;
};

// Captions keep their exact spaces: they are shown as they stand.
const Entry kSets[] = {
    {{"test402", "test412", "test206", "test410", "test411", "test702"},
     {2, Source::Fixed, {" 是    ", " 否(非)    "}}},
    {{"test605"}, {3, Source::Fixed, {" 是    ", " 否(非)    ", " 不好说    "}}},
    {{"test303", "test305", "test401"}, {3, Source::Fixed, {" 是    ", " 不清楚(无法肯定)", " 否    "}}},
    {{"test212", "test205"}, {3, Source::Fixed, {" 经常是(有)", " 偶尔是(有)", " 很少是(有)"}}},
    {{"test101"}, {3, Source::Fixed, {" 完全符合 ", " 部分符合 ", " 完全不合 "}}},
    {{"test201"}, {3, Source::Fixed, {"A、符合(赞同)", "B、不符合(不造成)", "C、难以确认"}}},
    {{"test602"}, {4, Source::Fixed, {"没有", "少有", "常有", "一直都有"}}},
    {{"test603"}, {4, Source::Fixed, {"A、符合", "B、不符合", "C、与自己毫无关系", "D、不清楚"}}},
    {{"test406"}, {4, Source::Fixed, {"从不", "很少", "有时", "一直"}}},
    {{"test208", "test403", "test306"},
     {5, Source::Fixed,
      {"A、很符合自己的情况", "B、基本符合自己的情况", "C、很难回答(难以判断)",
       "D、较不符合自己的情况", "E、完全不符合自己的情况"}}},
    {{"test504", "test404"},
     {5, Source::Fixed, {"坚决同意", "适度同意", "不好决定", "有些不同意", "坚决不同意"}}},
    {{"test601", "test604"}, {5, Source::Fixed, {"没有", "轻微", "中等", "偏重", "严重"}}},
    {{"test407"},
     {5, Source::Fixed,
      {"非常不相符或不真实，完全不同意。", "不太相符", "中性（介于2和4之间）", "基本相符",
       "非常相符或真实，完全同意"}}},
    {{"test405"},
     {5, Source::Fixed,
      {"本条与我一点儿也不符", "本条与我有一点儿相符", "本条与我中等程度相符",
       "本条与我非常相符", "本条与我极其相符"}}},
    {{"test701"},
     {5, Source::Fixed, {"A、非常重要", "B、比较重要", "C、一般", "D、较不重要", "E、很不重要"}}},
    {{"test209", "test409", "test606", "test301"}, {3, Source::LetteredColumns, {}}},
    {{"test408", "test503"}, {4, Source::LetteredColumns, {}}},
    {{"test304"}, {5, Source::PlainColumns, {}}},
};

}  // namespace

// Returns a reference into the constant table, or to the function-local static, so the reference
// stays valid for the whole run. The scan returns the first entry whose id list holds testId, so
// an id listed twice would get its earlier entry.
const OptionSet& optionSetFor(std::string_view testId) {
    // Default-constructed: count 0, Fixed source and empty captions.
    static const OptionSet none;
    for (const Entry& entry : kSets)
        for (std::string_view id : entry.ids)
            if (id == testId) return entry.set;
    return none;
}

}  // namespace xj
