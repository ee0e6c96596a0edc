#pragma once

#include "questionnaire/Scoring.h"
#include "store/Store.h"

namespace xj {

// Reads both 16PF norm tables into the scoring context, in their stored order.
void loadNorms16pf(const Store& store, ScoringContext& context);

}  // namespace xj
