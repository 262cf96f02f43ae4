#pragma once

#include "foundation/prelude.h"
#include "foundation/stats/gear_types.h"

namespace zolvane {

class GearGlobalSettings;

struct LootProbabilityEntry {
    std::string gearID;
    GearRarity rarity = GearRarity::Common;
    double probability = 0;  // from 0 to 1
};

/// The odds that the shop discloses for a lootbox.
class LootProbabilityProvider {
public:
    /// One row for each rarity and piece.
    static std::vector<LootProbabilityEntry> Build(Shared<GearGlobalSettings> settings, LootboxType type);
    /// With exactly that many decimals: "50.00%".
    static std::string FormatPercent(double probability, int decimals);
    /// Without trailing zeros: "0.25%".
    static std::string FormatPercentCompact(double probability, int decimals);
    static std::string GetDisclosureText(const std::string& key, const std::string& fallback);
    /// Checks that the odds add up, and that all their texts exist in a language.
    static bool Validate(Shared<GearGlobalSettings> settings, LootboxType type, const std::string& languageCode,
                         std::string& error);
};

}  // namespace zolvane
