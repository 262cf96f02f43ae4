/*
 * Turns the summon table into probabilities, each weight divided by the sum, and gives an empty
 * list when there is nothing to divide.
 */
#include "meta/summons/summon_probability_provider.h"

namespace zolvane {

std::vector<SummonProbabilityEntry> SummonProbabilityProvider::Build(Shared<GatchaSettings> settings,
                                                                     const WeightGetter& getWeight) {
    if (!settings || settings->configs.empty()) {
        Log::Error("Gatcha configs are empty, cannot build the summon probability table");
        return {};
    }
    float sum = 0;
    for (const auto& config : settings->configs) sum += getWeight(*config);
    if (sum <= 0) {
        Log::Error("Gatcha configs have no weight at all");
        return {};
    }

    std::vector<SummonProbabilityEntry> entries;
    for (const auto& config : settings->configs) {
        // getWeight is asked again here, so it must answer as it did for the sum. Weights 3, 0 and
        // 1 give two entries, 0.75 and 0.25.
        const double weight = getWeight(*config);
        if (weight > 0) entries.push_back({config->currencyType, config->amount, weight / sum});
    }
    return entries;
}

}  // namespace zolvane
