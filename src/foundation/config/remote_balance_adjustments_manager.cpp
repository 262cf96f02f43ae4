/*
 * Keeps two tables of multipliers by level, one for life and one for damage, parsed from strings
 * of the remote configuration. Init reads what the strings hold at that moment, so it has to run
 * after the fetch to see remote values, and a later change needs another Init. Until the first one
 * the tables are empty and both getters return 1.
 */
#include "foundation/config/remote_balance_adjustments_manager.h"

#include "foundation/config/remote_configs_loader.h"

namespace zolvane {

namespace {

void AddPair(OrderedMap<int, float>& table, std::string_view pair) {
    const std::vector<std::string> parts = Split(pair, ':');
    if (parts.size() != 2) throw std::invalid_argument("String not in level:multiplier format");
    const int level = ParseInt(parts[0]);
    const float multiplier = ParseFloat(parts[1]);
    if (multiplier == 0)
        throw std::invalid_argument("HP/Damage multiplier value shouldnt be zero, that will cause issues");
    // emplace does not overwrite: in "12:1.5/12:3" level 12 keeps 1.5 and the second pair is
    // reported.
    if (!table.emplace(level, multiplier).second)
        throw std::invalid_argument(fmt::format("Level {} is listed twice", level));
}

}  // namespace

void RemoteBalanceAdjustmentsManager::Init() {
    const DifficultyEnemiesGlobalSettings& remote = RemoteConfigsLoader::DifficultyEnemiesGlobalSettings;
    hpMultipliersByLevel = ProcessString(remote.hpMultipliersByLevelString);
    damagemultipliersByLevel = ProcessString(remote.damageMultipliersByLevelString);
}

float RemoteBalanceAdjustmentsManager::GetEnemiesHPMultiplier(int currentLevelGlobal) const {
    return hpMultipliersByLevel.value_or(currentLevelGlobal, 1);
}

float RemoteBalanceAdjustmentsManager::GetEnemiesDamageMultiplier(int currentLevelGlobal) const {
    return damagemultipliersByLevel.value_or(currentLevelGlobal, 1);
}

OrderedMap<int, float> RemoteBalanceAdjustmentsManager::ProcessString(std::string_view stringValue) {
    OrderedMap<int, float> table;
    if (stringValue.empty()) return table;
    for (const std::string& pair : Split(stringValue, '/')) {
        // The try stands inside the loop, so a bad pair costs only itself and the pairs after it
        // are still read.
        try {
            AddPair(table, pair);
        } catch (const std::invalid_argument& error) {
            Log::Error("Error when processing difficulty adjustment string. Details: {}", error.what());
        }
    }
    return table;
}

}  // namespace zolvane
