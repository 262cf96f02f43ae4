#pragma once

#include "foundation/prelude.h"
#include "meta/summons/gatcha_settings.h"

namespace zolvane {

struct SummonProbabilityEntry {
    CurrencyType currencyType = CurrencyType::Soft;
    int amount = 0;
    double probability = 0;  // from 0 to 1
};

/// The odds that the summon screen discloses.
class SummonProbabilityProvider {
public:
    using WeightGetter = std::function<float(const GatchaLootConfig&)>;

    /// One entry for each row that has a weight.
    static std::vector<SummonProbabilityEntry> Build(Shared<GatchaSettings> settings, const WeightGetter& getWeight);
};

}  // namespace zolvane
