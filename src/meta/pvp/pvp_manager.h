#pragma once

#include "foundation/content/game_assets.h"
#include "foundation/prelude.h"
#include "meta/pvp/pvp_settings.h"

namespace zolvane {

class CharacterSkinData;
class SpecialAttackData;

/// One PvP match, reached as `R::get->game->pvpManager`: the lives, the shop's tier, the bot and the damage done in the
/// round. There is no live opponent: each round a new bot replays a bag from a stored game.
class PvpManager : public Component {
public:
    struct EnemyConfig {
        static constexpr int kSkinNotDrawn = -1;

        std::string name;
        int randomSkinIndex = kSkinNotDrawn;
        OrderedMap<Shared<SpecialAttackData>, int> specialAttackDatasAndLevels;
        OrderedMap<StatType, float> statBonuses;
        Shared<OpponentPvpSaveScriptable> pvpSave;
        PvpSettings::PlayerDetails playerDetails;
    };

    static bool IsInPvp();

    void InitInGame();
    Shared<NewLevelData> GetRandomLevel() const;
    /// The index of the round: those won and those lost. A revive takes one back.
    int GetPvpWave() const;
    int GetRoundCurrency() const;
    /// The factor on the life of both heroes.
    float GetPlayerHealthMultiplicator() const;
    /// Shows the two players and their bags, then starts the fight.
    void StartRound();
    void LeavePvpGame();

    // The bot.
    void GenerateRandomOpponent();
    const PvpSettings::BagRound& GetCurrentBag() const;
    std::string GetCurrentHeroID() const { return GetCurrentBag().heroID; }
    int GetAscendLevel() const;
    Shared<CharacterSkinData> GetCurrentSkin() const;

    // What decides a round that both heroes survive.
    void AddPlayerDamage(int amount);
    void AddOpponentDamage(int amount);

    // The shop's tier. Paying is the caller's job.
    bool IsUpgradeMaxed() const;
    int GetUpgradePrice() const;
    void UpgradeTier();

    Shared<PvpSettings> settings = GameAssets::Pvp();
    int healthLeft = 0;
    int tierUpgradeLevel = 0;
    int lastTierUpgradeWave = 0;
    /// Empty before the first bot is made.
    Shared<EnemyConfig> enemyConfig;
    /// The shop's next roll must hold an item of the tier just bought.
    bool forceLastTierUpgradeItem = false;
    int playerDamageDone = 0;
    int opponentDamageDone = 0;

private:
    Sequence RoundStartRoutine();
    Shared<OpponentPvpSaveScriptable> PickStoredGame(PvpSettings::PvpStrength strength, int botLevel) const;
    void GiveOpponentSpecialAttacks();
    void GiveOpponentStats(const PvpSettings::RankData& rank, float power);

    SequenceHandle roundStart;
};

}  // namespace zolvane
