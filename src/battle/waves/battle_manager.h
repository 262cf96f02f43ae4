#pragma once

#include "battle/waves/floating_text.h"
#include "foundation/prelude.h"
#include "foundation/stats/stat_type.h"

namespace zolvane {

class Agent;
class Enemy;
class EnemyBoss;
class Hero;
class Item;
class ItemsBuffsManager;
class RemoteBalanceAdjustmentsManager;
class SpecialAttacksManager;
class Summon;
class Throwable;
class Turret;
class WaveData;
struct SpawnBlock;

/// The wave engine, reached as `R::get->game->battleManager`. It makes the heroes, turns a wave's blocks into enemies
/// over time and hands control back to the run when none is left. It also holds what all fighters share: their lists,
/// the queries that pick targets, the booking of hits and kills, and the floating texts.
///
/// `isPlayer` names the side that asks: the player's hero is attacked by `enemies`, the PvP opponent by `allies`.
/// The story wave is in battle_manager.cpp, with the queries, the hits and the PvP round each in a file beside it.
class BattleManager : public Component {
public:
    Ref<FloatingText> floatingTextPrefab;
    Ref<SpecialAttacksManager> specialAttacksManager;
    Ref<RemoteBalanceAdjustmentsManager> remoteBalanceAdjustmentsManager;
    /// How much the caps of a wave grow each time the player has been through all the levels.
    float perLoopEndOfLevelMultiplier = 3.2f;

    Ref<Hero> hero;
    /// Only in PvP.
    Ref<Hero> opponent;
    std::vector<Ref<Enemy>> enemies;
    std::vector<Ref<Enemy>> allies;
    std::vector<Ref<Summon>> summons;
    std::vector<Ref<Summon>> enemiesSummons;
    std::vector<Ref<Turret>> turrets;
    Ref<ItemsBuffsManager> itemsBuffsManager;
    Ref<ItemsBuffsManager> opponentItemsBuffsManager;
    /// Enemy projectiles in flight; a wave does not end before they land.
    std::vector<Ref<Throwable>> currentlyOnScreenThrowables;
    /// Texts back from showing, handed out again in the order they came back.
    std::deque<Ref<FloatingText>> poolFloatingText;
    /// Texts made ahead of need, never shown yet; they are handed out in the order they were made, as if each had been
    /// made when first needed.
    std::deque<Ref<FloatingText>> floatingTextsAhead;

    /// A wave is running.
    bool isOn = false;
    bool IsNextWaveHard = false;
    int totalHPThisWave = 0;
    int totalWaveProgress = 0;
    int currentWaveProgress = 0;
    /// Game time; set in PvP only.
    double currentWaveStartTime = 0;
    Vec3 lastEnemyKilledPosition;

    // What the achievements watch.
    Observable<int> enemiesCurrentlyPoisoned;
    Observable<int> goldGainedFromItems;
    int dodgeKills = 0;
    int seagullsFrozen = 0;
    Event<> OnWaveStart;
    /// With whether the player is alive.
    Event<bool> OnWaveComplete;
    Event<> OnLevelComplete;
    Event<> OnSkeleRevivedTwice;
    Event<Ref<EnemyBoss>> OnBossKilled;
    Event<> OnDodge3TimeInARow;
    Event<> OnHit30TimeNoDamage;
    Event<> OnSpiderHits;
    Event<> On9000Damage;
    Event<> On3SeagullFrozen;
    Event<> OnEnemyFrozen3Times;
    Event<> OnSnakeFrozen;

    // Waves.
    void Init();
    void StartBattle();
    void OnPlayerDeath();
    void OnPlayerRevive(Ref<Hero> heroRevived);
    void OnBattleEnd(bool isSuccess);
    void CheckIfNextIsHard();
    /// The new enemy stands still until its StartGame.
    Ref<Enemy> SpawnEnemy(Ref<Enemy> prefab);
    /// Local to a spawn point.
    float GetRandomPosYOnBattlefield(bool isPlayer) const;
    float getSpawnValueMultiplier() const;

    // PvP and duels.
    void ReplaceOpponent();
    Ref<Enemy> SpawnAlly(Ref<Enemy> prefab);
    /// Game seconds since the PvP wave started.
    float ElapsedTime() const;
    Sequence ShowDuel(Ref<Enemy> dueled);
    void HideDuel();

    // Queries. Those that end in OnScreen choose among the enemies in view, in range, and not as good as dead.
    Ref<Hero> HeroOf(bool isPlayer) const { return isPlayer ? hero : opponent; }
    const std::vector<Ref<Enemy>>& TargetsOf(bool isPlayer) const { return isPlayer ? enemies : allies; }
    Ref<Enemy> GetClosestEnemyOnScreen(bool isPlayer, bool forAOEWeapon = false) const;
    Ref<Enemy> GetLowestHPEnemyOnScreen(bool isPlayer, bool forAOEWeapon = false) const;
    Ref<Enemy> GetHighestHPEnemyOnScreen(bool isPlayer, bool forAOEWeapon = false) const;
    Ref<Enemy> GetHighestMaxHPEnemyOnScreen(bool isPlayer, bool forAOEWeapon = false) const;
    Ref<Enemy> GetRandomEnemyOnScreen(bool isPlayer, bool forAOEWeapon = false) const;
    std::vector<Ref<Enemy>> GetEnemiesAroundTarget(bool isPlayer, Ref<Enemy> target, float range) const;
    std::vector<Ref<Enemy>> GetEnemiesAroundPos(bool isPlayer, Vec3 position, float range) const;
    int GetTotalLivingEnemiesPL() const;
    /// Only the horizontal axis counts.
    static float Get2DDistance(Ref<Object> a, Ref<Object> b);
    Vec3 GetRandomPosOnBattleField(bool isPlayer) const;
    /// Its x is local to the spawn point of the side's targets.
    Vec3 GetPosOnBattlefieldForHexCircle(bool isPlayer) const;

    // Hits, kills and gains.
    /// Hits, shows the number, and gives the life that was taken.
    int HitEnemy(Ref<Enemy> enemy, int damage, FloatingTextType type, bool piercingWeapon, bool fromAOE,
                 bool fromPoison);
    void OnEnemyDeath(Ref<Enemy> enemy);
    void GainGold(int amount, Ref<Item> item, bool fromBagOrigin);
    void GainGold(int amount, Ref<Enemy> enemy);
    void GainSoftOnKill(int amount, Ref<Enemy> enemy);
    void GainHardOnKill(int amount, Ref<Enemy> enemy);
    bool ItemsBuffConsumeStackBonus(bool isPlayer, StatType stat);
    void OnSummonSpawn(Ref<Summon> summon, bool isPlayer);
    void OnSummonDeath(Ref<Summon> summon, bool isPlayer);
    /// Draws the lowest fighter on screen in front.
    void UpdateAgentsOrder();

    // Floating texts.
    void ShowFloatingText(Vec3 position, std::string value, FloatingTextType type);
    void ShowFloatingText(Vec3 position, int value, FloatingTextType type);
    void AddFloatingTextBackToPool(Ref<FloatingText> text);

private:
    Sequence BattleSequence();
    Sequence StoryModeWaveSequence();
    Sequence RandomBlockSequence(SpawnBlock block);
    Sequence SpawnEnemyListSequence(std::vector<Ref<Enemy>> enemiesWeWillSpawn, bool usePowerForWaveProgress,
                                    float minSpawnDelay, float maxSpawnDelay, float startDelay);
    void SpawnWaveEnemy(Ref<Enemy> prefab, bool usePowerForWaveProgress);
    void PlaceEnemyAtScreenEdge(Ref<Enemy> enemy) const;
    void UpdateWaveBar() const;
    void EndItemBuffs();
    void ReportWaveOver();
    void PayStoryWave();
    void CheckIfFreeRerollsResetThisWave();
    void HandleGoldActions();
    void NotifyPassivesOfNewWave();

    Sequence PVPBattleSequence();
    Sequence PVPWaveSequence();
    void SpawnPvpPair(WaveData& forPlayer, WaveData& forOpponent);
    Sequence ClearPvpField();

    std::vector<Ref<Enemy>> ScreenCandidates(bool isPlayer, bool forAOEWeapon) const;
    Ref<FloatingText> CreateFloatingText();
    Sequence MakeFloatingTextsAhead();

    int floatingTextsMade = 0;

    int currentBlocksStillSpawning = 0;
    Tween duelSlowMotion;
};

}  // namespace zolvane
