/*
 * Builds the table of odds for a lootbox, turns odds into text and checks that the table and its
 * texts are fit to show. Build crosses the rarity percentages of GearGlobalSettings with the
 * pieces of the catalogue. Validate builds that same table, checks it first and the texts second,
 * and stops at the first problem, whose message goes into the error argument. No state is kept
 * between calls, so a table shows the settings as they are at that moment.
 */
#include "foundation/stats/loot_probability_provider.h"

#include "foundation/services/localization.h"
#include "foundation/stats/gear_global_settings.h"

namespace zolvane {

namespace {

constexpr double kSumTolerance = 1e-9;
constexpr std::string_view kDisclosureKeys[] = {"Store.ChestOdds", "Store.ChestOddsItem", "Store.ChestOddsNote"};

// Each check gives the first problem that it finds, or the empty text.

std::string CheckText(std::string_view key, const std::string& language) {
    // A translation that exists but is empty counts as missing too.
    if (Localization::IsTranslated(key, language) && !Localization::GetTranslation(key, language).empty()) return {};
    return fmt::format("missing {} translation for key {}", language, key);
}

std::string CheckTable(const std::vector<LootProbabilityEntry>& table, LootboxType type) {
    if (table.empty()) return fmt::format("{} : empty probability table", type);
    double sum = 0;
    for (const LootProbabilityEntry& entry : table) sum += entry.probability;
    if (std::abs(sum - 1) <= kSumTolerance) return {};
    return fmt::format("{} : probabilities add up to {} instead of 100%", type,
                       LootProbabilityProvider::FormatPercent(sum, 6));
}

std::string CheckTexts(const GearGlobalSettings& settings, const std::string& language) {
    for (const std::string_view key : kDisclosureKeys) {
        if (const std::string problem = CheckText(key, language); !problem.empty()) return problem;
    }
    for (const Shared<GearData>& gear : settings.allGearData) {
        // Tested before CheckText, so that the message names the piece instead of a blank key.
        if (gear->nameKey.empty()) return fmt::format("gear {} has no nameKey", gear->ID);
        const std::string problem = CheckText(gear->nameKey, language);
        if (!problem.empty()) return fmt::format("gear {} : {}", gear->ID, problem);
    }
    std::set<std::string> labels;
    for (const GearRarity rarity : EnumValues<GearRarity>()) {
        // The key follows the enum name, as in "GearStat.Rare", so renaming a rarity also changes
        // the key that the translations need.
        const std::string key = "GearStat." + EnumName(rarity);
        if (const std::string problem = CheckText(key, language); !problem.empty()) return problem;
        const std::string label = Localization::GetTranslation(key, language);
        // The insertion fails for a label already in the set. This catches rarities that read
        // alike to the player although their keys differ.
        if (!labels.insert(label).second)
            return fmt::format("two rarities share the displayed label \"{}\" in {}", label, language);
    }
    return {};
}

}  // namespace

std::vector<LootProbabilityEntry> LootProbabilityProvider::Build(Shared<GearGlobalSettings> settings,
                                                                 LootboxType type) {
    if (!settings || settings->allGearData.empty()) {
        Log::Error("allGearData is empty, cannot build the loot probability table");
        return {};
    }
    // Pieces share a rarity equally: with 8 pieces and a rarity at 20%, each row holds 0.125 * 0.2
    // = 0.025.
    const double share = 1.0 / Count(settings->allGearData);
    std::vector<LootProbabilityEntry> table;
    // A lootbox type without usable weights gives no rows, which CheckTable reports as an empty
    // table.
    for (const RarityWeight& weight : settings->GetRarityWeights(type)) {
        for (const Shared<GearData>& gear : settings->allGearData) {
            table.push_back({gear->ID, weight.rarity, share * (weight.percent / 100.0)});
        }
    }
    return table;
}

std::string LootProbabilityProvider::FormatPercent(double probability, int decimals) {
    return ToText(probability * 100, "F" + ToText(decimals)) + "%";
}

std::string LootProbabilityProvider::FormatPercentCompact(double probability, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounds before formatting, and an exact half goes to the even digit in the default rounding
    // mode: 0.03125 with 2 decimals becomes 312.5, then 312, and reads "3.12%".
    return ToText(std::nearbyint(probability * 100 * scale) / scale, "0.####") + "%";
}

std::string LootProbabilityProvider::GetDisclosureText(const std::string& key, const std::string& fallback) {
    // A key whose translation is empty also ends in the fallback.
    const std::string text = Localization::KeyExist(key) ? Localization::GetTranslation(key) : "";
    if (!text.empty()) return text;
    Log::Warning("Missing translation for disclosure key {}, using fallback", key);
    return fallback;
}

bool LootProbabilityProvider::Validate(Shared<GearGlobalSettings> settings, LootboxType type,
                                       const std::string& languageCode, std::string& error) {
    error = CheckTable(Build(settings, type), type);
    // The settings may be null, but Build then returns an empty table and the error is already
    // set, so they are not dereferenced here.
    if (error.empty()) error = CheckTexts(*settings, languageCode);
    return error.empty();
}

}  // namespace zolvane
