#pragma once

#include "foundation/content/game_assets.h"
#include "foundation/prelude.h"
#include "meta/summons/gatcha_settings.h"

namespace zolvane {

struct OneCharacterSaveData;

/// Draws the rewards of hero summons. The shards of a hero who can ascend no further leave the table.
class GatchaManager : public Component {
public:
    void Init() {}
    bool IsGatchaUnlocked() const;
    void UnlockGatcha();

    /// The hero that a shard ascends; empty for any other currency.
    static std::string GetHeroID(CurrencyType shard);
    std::optional<OneCharacterSaveData> GetCharacterSaveData(CurrencyType currencyType) const;
    float GetCurrentWeight(const GatchaLootConfig& config) const;
    float GetTotalWeight() const;
    /// Empty when nothing is left to win.
    Shared<GatchaLootConfig> GetRandomItem() const { return GetItemAt(Random::Value()); }
    /// What a roll from 0 to 1 gives.
    Shared<GatchaLootConfig> GetItemAt(float roll) const;

    Shared<GatchaSettings> settings = GameAssets::Summons();
};

}  // namespace zolvane
