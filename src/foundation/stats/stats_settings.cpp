/*
 * Turns the separate bonuses of a stat into one capped sum (GetStatBonus) and applies that sum to
 * a base value by a rule that depends on the stat (GetComputedFloat). It also runs the skill
 * wheel, whose state is one ordered list of stats plus the number of upgrades bought: a stat's
 * level is how often it occurs among the entries bought so far. Init derives those levels from the
 * save, so it has to run before bonuses are read. Wheel functions read the order through Upgrades,
 * which swaps in the stats for extendable bags.
 */
#include "foundation/stats/stats_settings.h"

#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/save/save_manager.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/stat_sources.h"

namespace zolvane {

namespace {

bool UsesExtendableBags() {
    return RemoteConfigsLoader::BagExtensionConfig.usesExtendableBags;
}

// A capValue of 0 means that there is no cap. GetStatBonus uses this on the sum, and
// GetComputedFloat once more on the finished value.
float Capped(float value, const StatData& stat) {
    return stat.capValue != 0 ? std::min(value, stat.capValue) : value;
}

}  // namespace

void StatsSettings::Init() {
    Log::Info("[stats] inst={} name={} raw={} cache={} AB={}", static_cast<const void*>(this), "StatsSettings",
              upgrades.size(), remappedUpgrades.size(), ToText(UsesExtendableBags()));
    UpdateGlobalUpgradeLevels();
    // Levels are rebuilt from the total in the save, so whatever LevelUpSkill counted in memory
    // since the last Init is replaced, not added to.
    statLevels.clear();
    for (const Shared<StatData>& stat : statsData)
        statLevels[stat->type] = CalculateSkillPotential(stat->type, GetUpgradesLevel());
}

void StatsSettings::UpdateGlobalUpgradeLevels() {
    globalStatLevels = CharacterData::GetGlobalUpgradeLevels();
}

Shared<StatData> StatsSettings::GetStat(StatType type) const {
    if (type == StatType::Empty) return nullptr;
    const Shared<StatData> stat = FindFirst(statsData, [type](const auto& data) { return data->type == type; });
    // The fallback needs at least one entry in statsData: at(0) throws when the list is empty.
    return stat ? stat : statsData.at(0);
}

int StatsSettings::GetGlobalSkillLevel(StatType type) const {
    return type == StatType::Empty ? 0 : globalStatLevels.value_or(type, 0);
}

// With extendable bags the wheel sells SlownessAndFreeze as one skill. FreezeEliteBoss and
// Slowness each receive its whole value here, on top of their own.
float StatsSettings::GetMergedSkillWheelValue(StatType type) const {
    const bool isMerged = UsesExtendableBags() && (type == StatType::FreezeEliteBoss || type == StatType::Slowness);
    return isMerged ? GetStat(StatType::SlownessAndFreeze)->GetSkillValue() : 0;
}

// Outside a run the player gets the permanent bonuses only, and the opponent gets just the
// starting value. The cap comes last, so a source that lowers the sum can still offset bonuses
// that went over the cap.
float StatsSettings::GetStatBonus(StatType type, bool isPlayer, bool skipShop, bool forItem) const {
    if (type == StatType::Empty) return 0;
    const Shared<StatData> stat = GetStat(type);
    const bool inRun = R::get->mode == Mode::Game;

    // One running sum, always in this order: with floats another order gives other results.
    float bonus = stat->startingValue;
    if (isPlayer) {
        AddPermanentBonuses(bonus, *stat, type);
    } else if (inRun) {
        bonus += stat_sources::Opponent(type);
    }
    if (inRun) {
        if (!skipShop) bonus += stat->GetUpgradeValue(stat_sources::RunUpgradeLevel(type));
        bonus += stat_sources::League(type);
        if (forItem) bonus += stat_sources::ItemBuffs(type, isPlayer);
        bonus += stat_sources::Passive(type, isPlayer);
        bonus += stat_sources::PvpModifiers(type, isPlayer);
    }
    return Capped(bonus, *stat);
}

// Adds into the caller's running sum instead of returning a subtotal, because adding a subtotal
// would group the floats differently and could change the last digits.
void StatsSettings::AddPermanentBonuses(float& bonus, const StatData& stat, StatType type) const {
    const Shared<CharacterData> hero = stat_sources::PlayerHero();
    bonus += stat.GetSkillValue();
    bonus += GetMergedSkillWheelValue(type);
    // The hero's signature stat earns its characterValue one time, whatever the level.
    if (hero->stat1 == type) bonus += stat.characterValue;
    bonus += stat.GetCharacterTreePerkValue(hero->GetPerksCountForStat(type));
    bonus += stat.GetGlobalValue(GetGlobalSkillLevel(type));
    bonus += stat_sources::Gear(type);
    bonus += hero->GetCurrentSkin()->skinBonus.GetStatBonus(type);
}

float StatsSettings::GetComputedFloat(StatType type, bool isPlayer, Ref<Item> sourceItem, float baseValue) const {
    // The item has two uses: its presence switches on the food buffs, and AtkSpeed reads the heavy
    // item haste from it.
    const float bonus = GetStatBonus(type, isPlayer, false, static_cast<bool>(sourceItem));
    float value = 0;
    switch (type) {
        case StatType::CritRate:
        case StatType::Dodge:
        case StatType::Luck:
        case StatType::DropGemOnKillChance:
        // For these stats the bonus itself is the answer, and baseValue is ignored.
        case StatType::ExtraItemChance: value = bonus; break;
        case StatType::FreezeEliteBoss:
        // These bonuses reduce the base: 25 on a base of 40 leaves 30, and from 100 up the result
        // stays at 0 instead of turning negative.
        case StatType::LessCursed: value = std::max(0.0f, 1 - bonus / 100) * baseValue; break;
        // The base is already a fraction, so the percentage is added to it: a bonus of 5 on 0.1
        // gives 0.15.
        case StatType::SlotDropChance: value = bonus / 100 + baseValue; break;
        case StatType::AtkSpeed: {
            const float haste = bonus + stat_sources::HeavyItemHaste(sourceItem);
            // The base is a cooldown, which haste shortens down to a floor. With a minimum factor
            // of 0.4, a haste of 30 turns 2 into 1.4, and a haste of 80 gives 0.8 instead of 0.4.
            value = std::max(stat_sources::MinCooldownFactor(), 1 - haste / 100) * baseValue;
            break;
        }
        // A plain percentage increase: a bonus of 25 on a base of 40 gives 50.
        default: value = (1 + bonus / 100) * baseValue;
    }
    return Capped(value, *GetStat(type));
}

int StatsSettings::GetComputedInt(StatType type, bool isPlayer, Ref<Item> sourceItem, float baseValue) const {
    return RoundToInt(GetComputedFloat(type, isPlayer, sourceItem, baseValue));
}

bool StatsSettings::HasStatBonus(StatType type) const {
    return stat_sources::PlayerHero()->stat1 == type || stat_sources::RunUpgradeLevel(type) > 0;
}

const std::vector<StatType>& StatsSettings::Upgrades() const {
    if (!UsesExtendableBags()) return upgrades;
    // Entries are replaced one for one, so equal sizes mean that the copy has been built. A new
    // order of the same length would pass this test too, which is why SetUpgrades clears the copy.
    if (remappedUpgrades.size() != upgrades.size()) {
        remappedUpgrades = upgrades;
        for (StatType& type : remappedUpgrades) type = GetExtendableBagsEquivalent(type);
    }
    return remappedUpgrades;
}

void StatsSettings::SetUpgrades(std::vector<StatType> order) {
    upgrades = std::move(order);
    remappedUpgrades.clear();
}

StatType StatsSettings::GetExtendableBagsEquivalent(StatType type) {
    if (type == StatType::FreezeEliteBoss) return StatType::SlotDropChance;
    return type == StatType::Slowness ? StatType::SlownessAndFreeze : type;
}

bool StatsSettings::IsInSkillWheel(StatType type) const {
    // A stat that the mapping would change has been replaced, so it leaves the wheel. Without
    // extendable bags the two replacements are left out instead.
    if (UsesExtendableBags()) return GetExtendableBagsEquivalent(type) == type;
    return type != StatType::SlownessAndFreeze && type != StatType::SlotDropChance;
}

std::vector<StatType> StatsSettings::GetStatsOfTierForWheel(StatTier tier) const {
    std::vector<StatType> types;
    for (const Shared<StatData>& stat : statsData) {
        if (stat->tier == tier && !stat->isHidden && IsInSkillWheel(stat->type)) types.push_back(stat->type);
    }
    return types;
}

int StatsSettings::GetUpgradesLevel() const {
    return SaveManager::get->GetTotalSkillsCount();
}

StatType StatsSettings::GetNextUpgrade() const {
    const int bought = GetUpgradesLevel();
    // The number bought is also the index of the next entry: after 3 upgrades, at(3) is the
    // fourth. Past the end of the order, a random common stat is drawn.
    if (bought < GetMaxUpgradesAmount()) return Upgrades().at(bought);
    return Random::Pick(Where(statsData, [](const auto& stat) { return stat->tier == StatTier::Common; }))->type;
}

int StatsSettings::GetCurrentMaxUpgrade(int& levelToProgress) const {
    for (const UpgradesLock& lock : upgradeLocks) {
        // The first lock that still holds decides, so the list has to run from the lowest level to
        // the highest. For a lock at level 5, a maxLevelGlobal of 3 gives 4 and holds, while 4
        // gives 5 and passes.
        if (R::get->maxLevelGlobal + 1 < lock.progressionLevelToGoFurther) {
            levelToProgress = lock.progressionLevelToGoFurther;
            return lock.upgradesCount;
        }
    }
    levelToProgress = -1;
    return GetMaxUpgradesAmount();
}

int StatsSettings::GetSkillPrice(int level) const {
    const SkillsProgressionControlled& prices = RemoteConfigsLoader::SkillsProgressionConfig;
    // Even level 0 includes one step: with a start of 100 and a step of 20 it costs 120, and level
    // 3 costs 180.
    return prices.startValue + prices.stepValue * (level + 1);
}

void StatsSettings::LevelUpSkill(StatType type) {
    if (type != StatType::Empty && statLevels.contains(type)) ++statLevels.at(type);
}

int StatsSettings::CalculateSkillPotential(StatType type, int level) const {
    if (type == StatType::Empty) return 0;
    const std::vector<StatType>& order = Upgrades();
    // In the order Damage, Luck, Damage, Damage has level 1 after two upgrades and 2 after three.
    // The clamp keeps the end of the range inside the order, so a larger level counts the whole
    // list.
    return static_cast<int>(std::count(order.begin(), order.begin() + Clamp(level, 0, Count(order)), type));
}

// The inverse of CalculateSkillPotential: in the order Damage, Luck, Damage, level 2 of Damage
// takes 3 upgrades. Level 0 takes none, and a level that the order never reaches gives the length
// of the order.
int StatsSettings::CalculateMinimumLevelFor(StatType type, int level) const {
    if (type == StatType::Empty) return 0;
    const std::vector<StatType>& order = Upgrades();
    int bought = 0;
    for (int reached = 0; reached < level && bought < Count(order); ++bought) {
        if (order[bought] == type) ++reached;
    }
    return bought;
}

void StatsSettings::SetStatsMaxLevelEditor() {
    for (const Shared<StatData>& stat : statsData) {
        const int occurrences = CalculateSkillPotential(stat->type, GetMaxUpgradesAmount());
        // A stat that the order does not name keeps the levelMax it had.
        if (occurrences > 0) stat->levelMax = occurrences;
    }
}

std::string StatsSettings::UpgradesLock::GetMessage() const {
    return fmt::format(
        "You can do {} upgrades until you reach level {}\n You will be blocked after doing upgrade index {} if you are "
        "level {} or less",
        upgradesCount, progressionLevelToGoFurther, upgradesCount - 1, progressionLevelToGoFurther - 1);
}

}  // namespace zolvane
