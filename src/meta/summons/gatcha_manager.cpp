/*
 * Picks summon rewards by weight. A row's currency leads to a hero ID, the ID to the hero's saved
 * record, and the record decides whether the row still has its weight. Weights are worked out from
 * the save on each call, so an ascension counts from the next draw.
 */
#include "meta/summons/gatcha_manager.h"

#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/save_records.h"
#include "foundation/save/serializable_save_data.h"

namespace zolvane {

bool GatchaManager::IsGatchaUnlocked() const {
    return SaveManager::get->IsGatchaUnlocked();
}

void GatchaManager::UnlockGatcha() {
    SaveManager::get->SetGatchaUnlocked(true);
}

std::string GatchaManager::GetHeroID(CurrencyType shard) {
    // ShardHero6 ascends Chara6.
    return IsHeroShard(shard) ? Replace(EnumName(shard), "ShardHero", "Chara") : "";
}

std::optional<OneCharacterSaveData> GatchaManager::GetCharacterSaveData(CurrencyType currencyType) const {
    const std::string heroID = GetHeroID(currencyType);
    if (heroID.empty()) return std::nullopt;
    const auto& heroes = SaveManager::get->Data()->Characters()->charactersSaveData;
    if (heroes && heroes->contains(heroID)) return heroes->at(heroID);
    Log::Error("No save data for {}", heroID);
    return std::nullopt;
}

// Only an unlocked hero at the ascension limit drops to 0. Other currencies, and heroes with no
// record, keep the configured weight.
float GatchaManager::GetCurrentWeight(const GatchaLootConfig& config) const {
    const std::optional<OneCharacterSaveData> hero = GetCharacterSaveData(config.currencyType);
    const bool fullyAscended = hero && hero->isUnlock && hero->AscendLevel >= R::get->GS->charactersMaxAscends;
    return fullyAscended ? 0 : config.weight;
}

float GatchaManager::GetTotalWeight() const {
    float total = 0;
    for (const auto& config : settings->configs) total += GetCurrentWeight(*config);
    return total;
}

Shared<GatchaLootConfig> GatchaManager::GetItemAt(float roll) const {
    const float total = GetTotalWeight();
    if (total <= 0) return {};

    // Walks the rows, taking off each weight until the rest fits. With weights 5, 0, 3 and 2, a
    // roll of 0.6 starts at 6, leaves 1 after the first row and stops at the third.
    float left = total * roll;
    Shared<GatchaLootConfig> reached;
    for (const auto& config : settings->configs) {
        const float weight = GetCurrentWeight(*config);
        if (weight <= 0) continue;
        // Remembered before the test, so a roll of 1, or a rounding remainder, still gives the
        // last row with weight.
        reached = config;
        if (left < weight) break;
        left -= weight;
    }
    return reached;
}

}  // namespace zolvane
