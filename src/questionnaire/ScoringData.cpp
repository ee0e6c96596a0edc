/*
 * Copies the store's 16PF norm rows for men and for women into the scoring context's two lists,
 * replacing whatever each held.
 */
#include "questionnaire/ScoringData.h"

namespace xj {

void loadNorms16pf(const Store& store, ScoringContext& context) {
    for (auto [sex, rows] : {std::pair{"男", &context.norms16pfMale},
                             std::pair{"女", &context.norms16pfFemale}}) {
        rows->clear();
        for (auto& [factor, ranges] : store.norms16pf(sex)) rows->push_back({factor, ranges});
    }
}

}  // namespace xj
