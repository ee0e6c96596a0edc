// Cost of scoring plus wording one finished questionnaire, for each of the 34 questionnaires.
// Prints nanoseconds per call; run it from the build folder: bench/scoring_bench

#include <chrono>
#include <cstdio>

#include "catalogue/Catalogue.h"
#include "questionnaire/Scoring.h"

// Times JieGuoZDF for each questionnaire in the catalogue against one fixed context: every item
// key "123", sex 男, and one male 16PF norm row per factor in k16pfFactors.
int main() {
    using Clock = std::chrono::steady_clock;
    constexpr int kCalls = 20000;
    xj::ScoringContext context;
    context.itemKeys.assign(187, "123");
    context.sex = "男";
    for (const char* factor : xj::k16pfFactors)
        context.norms16pfMale.push_back({factor, "0 1 2 3 4 5#6 7 8 9#10 11 12#13 14 15 16 17 18 19 20"});

    double worst = 0, sum = 0;
    int tests = 0;
    volatile size_t sink = 0;
    for (const auto& entry : xj::catalogue()) {
        if (entry.runner != xj::TestRunner::Questionnaire) continue;
        const int options = xj::optionCount(entry.id);
        xj::Answers answers;
        // Answers cycle through 1..options, so with 3 options they run 1,2,3,1,2,3,… and every
        // option value occurs.
        for (int i = 0; i < entry.itemCount; ++i) answers.push_back(i % options + 1);
        const auto start = Clock::now();
        for (int call = 0; call < kCalls; ++call) {
            auto result = xj::JieGuoZDF(entry.id, answers, context);
            // Adding the result sizes into a volatile sink keeps the optimiser from dropping the
            // calls.
            sink = sink + result.text.size() + result.scoreString.value_or("").size();
        }
        // Average cost of one call: the whole loop's elapsed nanoseconds divided by kCalls.
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kCalls;
        std::printf("%s %4d items  %8.0f ns per call\n", std::string(entry.id).c_str(), entry.itemCount, ns);
        worst = std::max(worst, ns);
        sum += ns;
        ++tests;
    }
    std::printf("questionnaires: %d, mean %.0f ns, worst %.0f ns per call (%.4f ms)\n", tests,
                sum / tests, worst, worst / 1e6);
    // Exits 1 only when every result had empty text and no score string.
    return sink == 0;
}
