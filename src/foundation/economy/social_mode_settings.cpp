/*
 * Turns the league's settings into what a run and its screens need: translated texts, the
 * battlefield, modifier data, point multipliers and spawn presets. A SocialModeLevelData copies
 * the names of the league's old waves when it is built. Later it turns a block's index into a name
 * and asks the league settings for the preset of that name, so the league data must be available
 * both times.
 */
#include "foundation/economy/social_mode_settings.h"

#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/services/localization.h"

namespace zolvane {

std::string SocialModeLeagueData::fullName() const {
    return Localization::GetTranslation(nameKey);
}

std::string SocialModeModifierData::GetDescription() const {
    // The enumerator's name is part of the translation key, as in
    // "SocialMode.Modifiers.EnemiesMoveFaster", so renaming one means renaming its key too.
    const std::string text = Localization::GetTranslation("SocialMode.Modifiers." + EnumName(type));
    const auto filled = [&](float first, float second) {
        return Replace(Replace(text, "@1", ToText(first)), "@2", ToText(second));
    };
    switch (type) {
        case SocialModeGameplayModifierType::DodgeIncreaseDamage:
            return filled(extraDamagePercentPerDodge, maxExtraDamagePercentPerDodge);
        case SocialModeGameplayModifierType::LessMaxHealthMoreHealing:
            return filled(lessHealthMoreHealingHealthLossPercent, lessHealthMoreHealingHealingBonusPercent);
        case SocialModeGameplayModifierType::EnemiesMoveFaster:
            return Replace(text, "@1", ToText(enemiesMoveSpeedMultiplier));
    }
    // Reached by a type without a case above; its text keeps any "@1" or "@2" unfilled.
    return text;
}

Ref<Level> SocialModeSettings::decor() const {
    return GameAssets::Battlefield(decorPath);
}

// The fallback needs at least one modifier in the list; with none, at throws std::out_of_range.
Shared<SocialModeModifierData> SocialModeSettings::GetModifierData(SocialModeGameplayModifierType type) const {
    const auto data = FindFirst(allModifiers, [type](const auto& modifier) { return modifier->type == type; });
    return data ? data : allModifiers.at(0);
}

int SocialModeSettings::GetPlayerTypeMultiplier(FakePlayerType type) const {
    // Each kind has one multiplier: with two, neither is to be trusted, whichever kind is asked for.
    for (auto entry = pointMultipliers.begin(); entry != pointMultipliers.end(); ++entry) {
        // Each entry is compared only with those after it, which is enough to meet every pair
        // once. The whole table is checked before the lookup, which could otherwise return before
        // reaching a duplicate.
        if (std::find_if(std::next(entry), pointMultipliers.end(),
                         [&](const auto& other) { return other.type == entry->type; }) != pointMultipliers.end())
            throw std::invalid_argument(fmt::format("The league lists {} players twice", entry->type));
    }
    for (const FakePlayerTypePointsMultiplier& entry : pointMultipliers) {
        if (entry.type == type) return entry.multiplier;
    }
    throw std::out_of_range(fmt::format("The league has no multiplier for {} players", type));
}

Shared<SpawnPreset> SocialModeSettings::GetSpawnPreset(const std::string& ID) const {
    // The name has to match exactly one wave. Two waves of the same name lead to the fallback just
    // as none does, and the result is null if the story has no presets either.
    const auto matches = Where(oldWaves, [&](const auto& wave) { return wave->name == ID; });
    if (matches.size() == 1) return matches.front()->MakeSpawnPreset();
    const Shared<GameSettings> story = GameAssets::GS();
    return story->spawnPresets.empty() ? nullptr : story->spawnPresets.begin()->second;
}

SocialModeLevelData::SocialModeLevelData(Ref<Level> forceLevelPrefab, SocialModeGameplayModifierType modifier,
                                         std::vector<NewWaveData> possibleWaves, int difficultyLevel)
    : modifier(modifier), difficultyLevel(difficultyLevel), forceLevelPrefab(forceLevelPrefab) {
    // The waves are assigned in the body because waveDatas is inherited, and a constructor's
    // initialiser list can only name its own class's members.
    waveDatas = std::move(possibleWaves);
    const Shared<SocialModeSettings> league = GameAssets::League();
    // The names keep the order of oldWaves, because blocks refer to their preset by index: index 2
    // has to lead to the name of the third old wave.
    for (const Shared<WaveData>& wave : league->oldWaves) spawnPresetsInLevel.push_back(wave->name);
}

Shared<SpawnPreset> SocialModeLevelData::GetSpawnPreset(const BlockData& block) const {
    return GameAssets::League()->GetSpawnPreset(GetSpawnPresetID(block.spawnPresetIndex));
}

// With an unlock level of 10 and a difficultyLevel of 5 this gives 15. The unlock level is read at
// each call, so a changed remote config shows up in levels already built.
int SocialModeLevelData::GetDifficultyValue() const {
    return RemoteConfigsLoader::SocialModeConfig.unlockLevel + difficultyLevel;
}

}  // namespace zolvane
