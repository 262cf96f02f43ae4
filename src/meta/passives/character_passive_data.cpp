/*
 * Loads the numbers behind each hero passive and turns them into the text shown to the player.
 * LoadHeroPassive maps a name to a concrete data class, creates it and fills it from the entry of
 * the same name in the passives data. Each class binds its JSON keys in Fields, after the shared
 * base keys. GetDescription then picks the values for an ascension level and passes them to
 * Describe, which translates, formats and highlights.
 */
#include "meta/passives/character_passive_data.h"

#include "bag/combat/throwable.h"
#include "foundation/content/asset_references.h"
#include "foundation/content/content_builders.h"
#include "foundation/services/localization.h"

namespace zolvane {

namespace {

// HeroPassiveManager::Throw clones this projectile for every shot. The template must therefore
// outlive the scene in which the data was loaded.
Ref<Throwable> BuildProjectile(const std::string& sprite) {
    const Ref<Throwable> projectile = BuildThrowable(Sprite(sprite));
    projectile->object->KeepAcrossScenes();
    return projectile;
}

// Kind must be the concrete class, because ReadFields works on its members before the pointer is
// returned as the base type.
template <class Kind>
Shared<CharacterPassiveBaseData> Load(const std::string& name) {
    const Shared<Kind> passive = MakeShared<Kind>();
    ReadDataFile("data/passives", [&](const Json& passives) {
        const JsonOptions options{.strict = true};
        const JsonReader root(passives, options);
        ReadFields(root.Member(name), *passive);
    });
    return passive;
}

}  // namespace

// The enum name doubles as the key in the data, so renaming one means renaming the other. A name
// that is no enum value gives an empty pointer. A new passive needs both an enum entry and a case
// here.
Shared<CharacterPassiveBaseData> LoadHeroPassive(const std::string& name) {
    const std::optional<HeroPassiveType> type = ParseEnum<HeroPassiveType>(name);
    if (!type) return {};
    switch (*type) {
        case HeroPassiveType::LuckyBoy: return Load<CharacterPassiveLuckyBoyData>(name);
        case HeroPassiveType::Duel: return Load<CharacterPassiveDuelData>(name);
        case HeroPassiveType::Booty: return Load<CharacterPassiveBootyData>(name);
        case HeroPassiveType::Sickly: return Load<CharacterPassiveSicklyData>(name);
        case HeroPassiveType::Shatter: return Load<CharacterPassiveShatterData>(name);
        case HeroPassiveType::DarkMagic: return Load<CharacterPassiveDarkMagicData>(name);
        case HeroPassiveType::FightForHonor: return Load<CharacterPassiveFightForHonorData>(name);
        case HeroPassiveType::HoloWeapons: return Load<CharacterPassiveHoloWeaponsData>(name);
    }
    return {};
}

// At level 2 "[12]%" becomes "<color=#FFDD00>12</color>%", and at level 0 just "12%". The brackets
// go in both cases, so a text can't show literal ones.
std::string CharacterPassiveBaseData::ComputeWithHighlights(const std::string& baseStr, int level) {
    const bool highlight = level != 0;
    return Replace(Replace(baseStr, "[", highlight ? "<color=#FFDD00>" : ""), "]", highlight ? "</color>" : "");
}

// Formatting comes before highlighting, so brackets in the translated text can enclose inserted
// values. Values are passed by position, without names, so their order in each GetDescription
// matters.
std::string CharacterPassiveBaseData::Describe(int level, std::initializer_list<FormatArgument> values) const {
    return ComputeWithHighlights(FormatList(Localization::GetTranslation(locString), values), level);
}

void CharacterPassiveBaseData::Fields(JsonFields& f) {
    f("locString", locString);
    f("icon", icon);
}

// LuckyBoy

std::string CharacterPassiveLuckyBoyData::GetDescription(int level) const {
    // At level 0 this gives the chance of level 1, so a locked passive previews its first step
    // without the highlight.
    return Describe(level, {GetReviveChance(level)});
}

void CharacterPassiveLuckyBoyData::Fields(JsonFields& f) {
    CharacterPassiveBaseData::Fields(f);
    f("reviveChances", reviveChances);
    f("reviveFX", reviveFX);
}

// Duel

std::string CharacterPassiveDuelData::GetDescription(int level) const {
    return Describe(level,
                    {Delay, GetIncreasedEnemyDamageReceived(level), GetIncreasedSelfReceivedDamageReceived(level)});
}

// With three entries, level 1 reads index 0 and level 5 is held at index 2. The list must not be
// empty: the index would then be -1, and at() throws.
float CharacterPassiveDuelData::GetIncreasedEnemyDamageReceived(int level) const {
    return GetValueFromStatArray(increasedEnemyDamageReceived, level);
}

float CharacterPassiveDuelData::GetIncreasedSelfReceivedDamageReceived(int level) const {
    return GetValueFromStatArray(increasedSelfDamageReceived, level);
}

void CharacterPassiveDuelData::Fields(JsonFields& f) {
    CharacterPassiveBaseData::Fields(f);
    f("Delay", Delay);
    f("increasedEnemyDamageReceived", increasedEnemyDamageReceived);
    f("increasedSelfDamageReceived", increasedSelfDamageReceived);
    f("eyeShineFX", eyeShineFX);
}

// Booty

std::string CharacterPassiveBootyData::GetDescription(int level) const {
    // The damage listed is the base value. Throw applies the hero's damage stat to it later.
    return Describe(level, {Delay, GetCoinDamage(level), ThrowCoinThreshold, ExtraCoinThreshold, GetCoinMax(level)});
}

// With both thresholds at 50, 49 gold gives no coin, 50 gives one and 149 gives two, since 1 +
// floor(99 / 50) is 2. The level's maximum then caps the count. ExtraCoinThreshold is the divisor
// and must be above zero.
int CharacterPassiveBootyData::GetCoinsPerVolley(int gold, int level) const {
    const float surplus = static_cast<float>(gold) - ThrowCoinThreshold;
    // Without this exit the formula could go negative: no gold, a first threshold of 100 and a
    // step of 50 would give 1 - 2 = -1.
    if (surplus < 0) return 0;
    return std::min(1 + FloorToInt(surplus / ExtraCoinThreshold), TruncateToInt(GetCoinMax(level)));
}

void CharacterPassiveBootyData::Fields(JsonFields& f) {
    CharacterPassiveBaseData::Fields(f);
    f("Delay", Delay);
    f("ThrowCoinThreshold", ThrowCoinThreshold);
    f("ExtraCoinThreshold", ExtraCoinThreshold);
    f("damages", damages);
    f("maxCoins", maxCoins);
    // The data holds a sprite name here, which BuildProjectile turns into a throwable.
    ReadNamed(f, "coinThrowable", coinThrowable, BuildProjectile);
    f("coinHitFX", coinHitFX);
}

// Sickly

std::string CharacterPassiveSicklyData::GetDescription(int level) const {
    // HPReduction is a single number, the same at every level. Only the healing and critical
    // values grow.
    return Describe(level, {HPReduction, GetHealingBoost(level), GetCritDamage(level)});
}

void CharacterPassiveSicklyData::Fields(JsonFields& f) {
    CharacterPassiveBaseData::Fields(f);
    f("HPReduction", HPReduction);
    f("maxLifeLifebarColor", maxLifeLifebarColor);
    f("healingBoost", healingBoost);
    f("critDamage", critDamage);
}

// Shatter

std::string CharacterPassiveShatterData::GetDescription(int level) const {
    return Describe(level, {GetBlastDamage(level), GetFreezePercent(level)});
}

void CharacterPassiveShatterData::Fields(JsonFields& f) {
    CharacterPassiveBaseData::Fields(f);
    f("blastDamage", blastDamage);
    f("percentFreeze", percentFreeze);
    f("AOERange", AOERange);
    f("freezeDuration", freezeDuration);
    f("freezeShatterFX", freezeShatterFX);
}

// DarkMagic

std::string CharacterPassiveDarkMagicData::GetDescription(int level) const {
    // This is the damage before PoisonBlast raises it by the hero's damage and poison stats.
    return Describe(level, {GetBlastDamage(level)});
}

void CharacterPassiveDarkMagicData::Fields(JsonFields& f) {
    CharacterPassiveBaseData::Fields(f);
    f("damage", damage);
    f("poisonHitFX", poisonHitFX);
}

// FightForHonor

std::string CharacterPassiveFightForHonorData::GetDescription(int level) const {
    return Describe(level, {maxHonorValue, GetDamage(level)});
}

void CharacterPassiveFightForHonorData::Fields(JsonFields& f) {
    CharacterPassiveBaseData::Fields(f);
    f("maxHonorValue", maxHonorValue);
    f("kickbackValue", kickbackValue);
    f("swordAnimDurationBeforeImpact", swordAnimDurationBeforeImpact);
    f("damages", damages);
    f("fallingSword", fallingSword);
}

// HoloWeapons

std::string CharacterPassiveHoloWeaponsData::GetDescription(int level) const {
    return Describe(level, {GetHoloWeaponChance(level), GetDamage(level)});
}

void CharacterPassiveHoloWeaponsData::Fields(JsonFields& f) {
    CharacterPassiveBaseData::Fields(f);
    f("throwHoloWeaponChances", throwHoloWeaponChances);
    f("holoWeaponsDamages", holoWeaponsDamages);
    // The same builder serves a list here, giving one reusable projectile for each weapon name.
    ReadNamed(f, "holoWeapons", holoWeapons, BuildProjectile);
    f("followUpFX", followUpFX);
    f("holoHitFX", holoHitFX);
}

}  // namespace zolvane
