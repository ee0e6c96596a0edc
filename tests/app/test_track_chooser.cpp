#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <set>

#include "app/TrackChooser.h"

namespace xj {
namespace {

// Plays back fixed draws, so the test states exactly which file each draw means.
TrackChooser::RandomSource draws(std::deque<double> values) {
    return [values = std::move(values)]() mutable {
        double r = values.front();
        values.pop_front();
        return r;
    };
}

TEST(TrackChooser, NoFilesMeansNoMusic) {
    TrackChooser chooser(draws({}));
    EXPECT_EQ(chooser.next(0), -1);
}

TEST(TrackChooser, FewFilesIgnoreTheHistory) {
    // With three files the same one may come twice, and file 0 is allowed at once.
    TrackChooser chooser(draws({0.0, 0.0, 0.9, 0.9}));
    EXPECT_EQ(chooser.next(3), 0);
    EXPECT_EQ(chooser.next(3), 0);
    EXPECT_EQ(chooser.next(3), 2);
    EXPECT_EQ(chooser.next(3), 2);
    EXPECT_EQ(chooser.recent(), (std::array<std::int16_t, 6>{}));
}

TEST(TrackChooser, SevenFilesWaitForFileZeroAndSkipRecentOnes) {
    // Draws of file 0 are refused until six other files have played; a repeat of 3 is refused.
    TrackChooser chooser(draws({0.0, 0.5, 0.0, 0.5, 0.2, 0.3, 0.7, 0.9, 0.8, 0.0}));
    EXPECT_EQ(chooser.next(7), 3);  // 0.0 -> 0 refused, 0.5 -> 3
    EXPECT_EQ(chooser.next(7), 1);  // 0 and 3 refused, 0.2 -> 1
    EXPECT_EQ(chooser.next(7), 2);
    EXPECT_EQ(chooser.next(7), 4);
    EXPECT_EQ(chooser.next(7), 6);
    EXPECT_EQ(chooser.next(7), 5);
    EXPECT_EQ(chooser.next(7), 0);  // six others have played
    EXPECT_EQ(chooser.recent(), (std::array<std::int16_t, 6>{0, 5, 6, 4, 2, 1}));
}

TEST(TrackChooser, NoRepeatWithinSevenChoices) {
    std::mt19937 generator(20241213);
    std::uniform_int_distribution<int> percent(0, 999);
    TrackChooser chooser([&] { return percent(generator) / 1000.0; });
    for (int files : {7, 9, 12}) {
        std::deque<int> window;
        for (int i = 0; i < 500; ++i) {
            int pick = chooser.next(files);
            ASSERT_GE(pick, 0);
            ASSERT_LT(pick, files);
            EXPECT_EQ(std::count(window.begin(), window.end(), pick), 0)
                << "file " << pick << " came again within seven choices";
            window.push_back(pick);
            if (window.size() > 6) window.pop_front();
        }
    }
}

}  // namespace
}  // namespace xj
