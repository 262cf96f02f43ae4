#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"

namespace zolvane {

/// One row of the summon table.
struct GatchaLootConfig {
    CurrencyType currencyType = CurrencyType::Soft;
    int amount = 0;
    float weight = 1;

    JSON_FIELDS(currencyType, amount, weight);
};

/// What a hero summon costs and may give.
struct GatchaSettings {
    std::vector<Shared<GatchaLootConfig>> configs;
    CurrencyType gatchaCurrency = CurrencyType::Soft;
    int singleCost = 0;
    int multiCost = 0;
    int multiAmount = 0;
    CurrencyType rerollCurrency = CurrencyType::Soft;
    int rerollCost = 0;
    // For two and for three equal results.
    CurrencyType bonusCurrency = CurrencyType::Soft;
    int bonus2Amount = 0;
    int bonus3Amount = 0;

    JSON_FIELDS(configs, gatchaCurrency, singleCost, multiCost, multiAmount, rerollCurrency, rerollCost, bonusCurrency,
                bonus2Amount, bonus3Amount);
};

}  // namespace zolvane
