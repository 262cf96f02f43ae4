/*
 * Writes the values of the enemies text onto the enemy templates. LoadEnemiesFromJSON takes the
 * rows from the remote string, or from the built-in text if that string is empty or unreadable,
 * finds the template of each row by its Id and lets WriteRow fill it, with helpers for boss
 * minions and gaits. The remote configuration and enemiesDictionary must be filled before it runs,
 * as it reads both only then.
 */
#include "battle/fighters/gaits/gaits.h"
#include "battle/fighters/kinds/enemy_boss.h"
#include "battle/fighters/kinds/enemy_skeleton.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"

namespace zolvane {

/// A row of the enemies text. It describes its enemy in full: a member that is left out reads as 0 or nothing.
struct EnemyExportData {
    // Optional, so that ParseRows can tell a row without an Id from one whose Id is empty.
    std::optional<std::string> Id;
    bool IsBoss = false;
    int DamageBase = 0;
    int MinionsEveryXAttacks = 0;
    /// Enemy ids, separated by commas.
    std::string MinionsSummonedUnprocessedString;
    float JumpLength = 0;
    float JumpTime = 0;
    float JumpInterval = 0;
    float TunnelSpeed = 0;
    float HealRatioPerTick = 0;
    float SkullStartingHealthRatio = 0;
    int MaxRevive = 0;
    int HpBase = 0;
    int ShieldValue = 0;
    int BarrierValue = 0;
    int PowerLevel = 0;
    float AttackInterval = 0;
    std::string CollectionRewards;
    std::string CollectionThresholds;

    JSON_FIELDS(Id, IsBoss, DamageBase, MinionsEveryXAttacks, MinionsSummonedUnprocessedString, JumpLength, JumpTime,
                JumpInterval, TunnelSpeed, HealRatioPerTick, SkullStartingHealthRatio, MaxRevive, HpBase, ShieldValue,
                BarrierValue, PowerLevel, AttackInterval, CollectionRewards, CollectionThresholds);
};

namespace {

using Rows = std::vector<Shared<EnemyExportData>>;

Rows ParseRows(std::string_view text) {
    const auto rows = FromJson<std::optional<Rows>>(text);
    if (!rows) throw JsonError("the text is null");
    // A single null row or missing Id rejects the whole text, so a remote text with such a row
    // gives way entirely to the built-in one. Past this check, `*row->Id` can be read without
    // another test.
    if (Any(*rows, [](const auto& row) { return !row || !row->Id; })) throw JsonError("a row has no Id");
    return *rows;
}

void LogRemoteText(const std::string& text) {
    constexpr int kExcerpt = 120;
    // Counted in characters, as the excerpts are. With 300 of them the last excerpt starts at 180;
    // with 120 or fewer both excerpts are the whole text.
    const int length = Utf8Length(text);
    Log::Info("[ENEMIES JSON] remote recu, {} caracteres\nDEBUT : {}\nFIN   : {}", length,
              Utf8Substring(text, 0, kExcerpt), Utf8Substring(text, std::max(0, length - kExcerpt), kExcerpt));
}

Rows ReadRemoteOrBuiltIn() {
    const std::string& remote = RemoteConfigsLoader::DifficultyEnemiesGlobalSettings.enemiesConfigString;
    if (remote.empty()) {
        Log::Warning("[ENEMIES JSON] enemiesConfigString vide -> fallback sur DefaultJsons/enemies.json");
    } else {
        LogRemoteText(remote);
        try {
            return ParseRows(remote);
        } catch (const JsonError& error) {
            Log::Error("[ENEMIES JSON] parsing du remote echoue -> fallback sur DefaultJsons/enemies.json : {}",
                       error.what());
        }
    }
    // Outside the try: if the built-in text fails too, the JsonError passes through
    // LoadEnemiesFromJSON to its caller, before any template is changed.
    return ParseRows(GameSettings::LoadEnemiesFromDefaultJSON());
}

void WriteMinions(const EnemyExportData& row, Ref<Enemy> enemy, const GameSettings& content) {
    const Ref<EnemyBoss> boss = enemy.As<EnemyBoss>();
    if (!boss) throw std::invalid_argument(*row.Id + " is not a boss");
    boss->minionsEveryXattack = row.MinionsEveryXAttacks;
    boss->minionsPrefabs = content.GetEnemiesPrefabsFromString(Split(row.MinionsSummonedUnprocessedString, ','));
}

void WriteGait(const EnemyExportData& row, Ref<EnemyAnimation> gait) {
    // An enemy without a gait misses only these values; WriteRow goes on with the rest.
    if (!gait) {
        Log::Info("Animator not found for {} !", *row.Id);
        return;
    }
    gait->delayBetweenJumps = row.JumpInterval;
    gait->jumpLength = row.JumpLength;
    gait->jumpTime = row.JumpTime;

    const auto tunnelling = gait.As<EnemyTunnelerAnimation>();
    if (!tunnelling) return;
    if (row.TunnelSpeed > 0) {
        tunnelling->tunnelSpeed = row.TunnelSpeed;
    } else {
        // The template keeps its own speed, so that it does not come to this.
        Log::Error(
            "[ENEMIES JSON] TunnelSpeed <= 0 pour {} : le tunneler ne sortira jamais de terre et bloquera la vague.",
            *row.Id);
    }
}

void WriteRow(const EnemyExportData& row, Ref<Enemy> enemy, const GameSettings& content) {
    // Comes before the other writes: it throws if the template is not an EnemyBoss, and then
    // nothing of the row is written. With IsBoss false, a boss keeps the minions it had.
    if (row.IsBoss) WriteMinions(row, enemy, content);
    enemy->damage = row.DamageBase;
    enemy->maxLife = row.HpBase;
    enemy->maxShield = row.ShieldValue;
    enemy->hasShield = row.ShieldValue > 0;
    enemy->maxBarrier = row.BarrierValue;
    enemy->hasBarrier = row.BarrierValue > 0;
    enemy->powerLevel = row.PowerLevel;
    enemy->attacksEveryXSeconds = row.AttackInterval;
    WriteGait(row, enemy->enemyAnimation);
    if (const auto skeleton = enemy.As<EnemySkeleton>()) {
        skeleton->healRatioPerTick = row.HealRatioPerTick;
        skeleton->skullStartingHealthRatio = row.SkullStartingHealthRatio;
        skeleton->maxRevive = row.MaxRevive;
    }
    enemy->collectionRewards = row.CollectionRewards;
    enemy->collectionThresholds = row.CollectionThresholds;
}

}  // namespace

void GameSettings::LoadEnemiesFromJSON() {
    // Keeps every row, also those whose Id matches no template and is skipped below.
    enemiesData = ReadRemoteOrBuiltIn();
    for (const Shared<EnemyExportData>& row : enemiesData) {
        const auto entry = enemiesDictionary.find(*row->Id);
        if (entry == enemiesDictionary.end()) {
            Log::Info("Did not found {}", *row->Id);
            continue;
        }
        Log::Info("Found {}", *row->Id);
        // Caught for each row, so one that fails is logged and the next enemies are still written.
        try {
            WriteRow(*row, entry->second, *this);
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
}

}  // namespace zolvane
