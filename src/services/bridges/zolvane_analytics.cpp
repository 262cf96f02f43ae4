/*
 * Gathers the state of a wave, a currency change or a video offer into named values and hands them
 * to the analytics SDK. Small helpers each add one group of values to a shared context, so the
 * start and the end of a wave report level, wave and mode alike. The end also carries the player's
 * loadout, written as JSON texts in two layouts. Values are read live when a call comes, so the
 * wave reports need a run whose game and level are loaded.
 */
#include "services/bridges/zolvane_analytics.h"

#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/item.h"
#include "battle/field/level.h"
#include "battle/field/level_manager.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/new_level_data.h"
#include "foundation/economy/currency_type.h"
#include "foundation/economy/placement_transaction.h"
#include "foundation/save/save_manager.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/stats_settings.h"
#include "meta/gear/gear_manager.h"
#include "meta/league/social_mode_manager.h"
#include "meta/progress_track/progress_track_manager.h"
#include "meta/pvp/pvp_manager.h"
#include "meta/pvp/pvp_ranking_manager.h"
#include "services/sdk/pelmora.h"

namespace zolvane {
namespace {

// Records that the end of a wave reports as JSON texts. Analytics knows their members by these names.

using StatMap = OrderedMap<StatType, float>;

struct ItemUsedContext {
    std::string itemName;
    int level = 0;
    int tier = 0;
    JSON_FIELDS(itemName, level, tier);
};

// One shape for hero and gear alike: key says which it is, dim names it and metric is its level.
// The hero has no rarity and sends "NA".
struct WaveContextInfo {
    std::string key;
    std::string dim;
    int metric = 0;
    std::string rarity;
    JSON_FIELDS(key, dim, metric, rarity);
};

struct OldGearSlotInfo {
    std::string type;
    std::string name;
    std::string rarity;
    int level = 0;
    JSON_FIELDS(type, name, rarity, level);
};

// The hero sits in key_a and the gear slots in key_b to key_e, where a slot without gear stays an
// empty optional. LoadoutContext leaves hero_use unset in this record.
struct WaveFinishedContext {
    std::optional<std::string> hero_use;
    int nb_heros_unlocked = 0;
    int nb_gears_equipped = 0;
    std::optional<WaveContextInfo> key_a, key_b, key_c, key_d, key_e;
    StatMap hero_stats;
    JSON_FIELDS(hero_use, nb_heros_unlocked, nb_gears_equipped, key_a, key_b, key_c, key_d, key_e, hero_stats);
};

// The same loadout in another shape, with the hero by name alone. Both records go out with each
// finished wave, so a change to what the loadout holds belongs in both.
struct OldWaveFinishedContext {
    std::string hero_use;
    StatMap hero_stats;
    std::optional<OldGearSlotInfo> gearslot_1, gearslot_2, gearslot_3, gearslot_4;
    JSON_FIELDS(hero_use, hero_stats, gearslot_1, gearslot_2, gearslot_3, gearslot_4);
};

// Takes the backslashes out of the JSON, so names in these records must need no escaping.
template <class Record>
std::string AsText(const Record& record) {
    return Replace(ToJson(record), "\\", "");
}

// Hands the text back, so that it can wrap a value inside an initializer list.
std::string Logged(std::string text) {
    Log::Info("Jsonstring length:{}", Utf8Length(text));
    Log::Info(text);
    return text;
}

std::optional<WaveContextInfo> GetGearSlotInfo(GearSlot slot) {
    const auto gear = R::get->gearManager->currentGear.value_or(slot, {});
    // A slot without an entry and one that holds an empty gear both come out as nothing.
    if (!gear) return std::nullopt;
    return WaveContextInfo{EnumName(slot), gear->data->ID, gear->level, EnumName(gear->rarity)};
}

std::optional<OldGearSlotInfo> GetOldGearSlotInfo(GearSlot slot) {
    const auto gear = GetGearSlotInfo(slot);
    if (!gear) return std::nullopt;
    // The order matters, since level comes last here but before rarity in WaveContextInfo: key,
    // dim, rarity and metric become type, name, rarity and level.
    return OldGearSlotInfo{gear->key, gear->dim, gear->rarity, gear->metric};
}

StatMap HeroStats() {
    StatMap stats;
    for (const StatType stat : EnumValues<StatType>()) {
        // Empty is a value of the enum but no stat, so no bonus is asked for it.
        if (stat != StatType::Empty) stats[stat] = R::get->stats->GetStatBonus(stat, true, true, false);
    }
    return stats;
}

std::vector<ItemUsedContext> ItemsUsed() {
    std::vector<ItemUsedContext> items;
    for (const auto& item : R::get->game->bagZone->bag->currentItems)
        items.push_back({item->ID, item->level, item->tier});
    return items;
}

// What the player went into the wave with.
EventContext LoadoutContext() {
    using enum GearSlot;
    const Shared<CharacterData> hero = R::get->GS->GetEquippedHero();
    // Worked out once and copied into both records, so they cannot disagree.
    const StatMap stats = HeroStats();
    const WaveFinishedContext heroUsed{.nb_heros_unlocked = R::get->GS->GetHeroesUnlockedCount(),
                                       .nb_gears_equipped = R::get->gearManager->GetGearEquippedCount(),
                                       .key_a = WaveContextInfo{"hero", hero->fullName, hero->Level(), "NA"},
                                       .key_b = GetGearSlotInfo(Body),
                                       .key_c = GetGearSlotInfo(Book),
                                       .key_d = GetGearSlotInfo(Head),
                                       .key_e = GetGearSlotInfo(Jewel),
                                       .hero_stats = stats};
    // Slots 1 to 4 follow the order of key_b to key_e above: Body, Book, Head, Jewel. Reordering
    // either list would put gear under the wrong slot in the reports.
    const OldWaveFinishedContext heroUsedOld{.hero_use = hero->fullName,
                                             .hero_stats = stats,
                                             .gearslot_1 = GetOldGearSlotInfo(Body),
                                             .gearslot_2 = GetOldGearSlotInfo(Book),
                                             .gearslot_3 = GetOldGearSlotInfo(Head),
                                             .gearslot_4 = GetOldGearSlotInfo(Jewel)};
    return {{"nb_upgrades", R::get->stats->GetUpgradesLevel()},
            {"nb_upgrades_hero", hero->Level()},
            {"items_used", Logged(AsText(ItemsUsed()))},
            {"hero_used", Logged(AsText(heroUsed))},
            {"hero_used_old", AsText(heroUsedOld)}};
}

// Reports count levels from 1, so index 0 is sent as 1. Saved attempts are looked up by the raw
// index instead.
int LevelNumber() {
    return R::get->currentLevelGlobal + 1;
}

int WaveNumber() {
    return R::get->game->currentWave + 1;
}

int WaveCount() {
    return R::get->levelManager->level->data->maxWave();
}

int Attempts() {
    return SaveManager::get->GetLevelAttempt(R::get->currentLevelGlobal);
}

void AddLeague(EventContext& context) {
    const Ref<SocialModeManager> league = R::get->socialModeManager;
    // With the league off, only this false is sent, and neither its data nor the player's rank is
    // asked for.
    context["social_mode"] = league->isOn;
    if (!league->isOn) return;
    context["event_league"] = league->GetCurrentLeagueData()->nameKey;
    context["event_rank"] = league->GetCurrentPlayerRank();
}

void AddWave(EventContext& context, bool isLastWave) {
    context["macro_level"] = LevelNumber();
    context["is_last_wave"] = isLastWave;
    context["attempt_count"] = Attempts();
    context["wave"] = WaveNumber();
}

void AddMode(EventContext& context) {
    // Social mode wins if the pvp flag is set as well, and then no pvp values are added.
    if (R::get->game->inSocialMode) {
        context["mode"] = "socialMode";
    } else if (ReloadSceneSettings::pvpMode) {
        context["pvpRank"] = ToText(R::get->pvpRankingManager->GetRankIndex());
        context["pvpScore"] = ToText(R::get->pvpRankingManager->GetCurrentScore());
        context["pvpHealth"] = ToText(R::get->game->pvpManager->healthLeft);
        context["mode"] = "pvp";
    } else {
        context["mode"] = "normal";
    }
}

// The wave's index reaches the count only after the last wave, so a wave's start never reports it as the last.
// Reports are built on that.
bool IsPastLastWave() {
    return R::get->game->currentWave >= WaveCount();
}

}  // namespace

void ZolvaneAnalytics::Start() {
    get = this;
    object->KeepAcrossScenes();
}

void ZolvaneAnalytics::AddLevelAttempt(int lvl) {
    SaveManager::get->AddLevelAttempt(lvl);
}

void ZolvaneAnalytics::AddPvpAttempt() {
    SaveManager::get->AddPvpAttempt();
}

void ZolvaneAnalytics::WaveStarted() {
    EventContext context;
    AddWave(context, IsPastLastWave());
    AddMode(context);
    Pelmora::OnGameStarted(ToText(LevelNumber()), context);
}

void ZolvaneAnalytics::WaveFinished(bool victory) {
    Log::Info("Last wave:{} {} {}", ToText(IsPastLastWave()), R::get->game->currentWave, WaveCount());
    EventContext context = LoadoutContext();
    AddLeague(context);
    // Compares the wave's number, which is one above its index: of 10 waves, index 9 gives 10 and
    // counts as the last, while IsPastLastWave would need index 10.
    AddWave(context, WaveNumber() >= WaveCount());
    context["rerolls"] = R::get->game->rerollCount;
    context["meta_level"] = R::get->stats->GetUpgradesLevel();
    context["xp_level"] = R::get->progressTrackManager->playerLevel;
    AddMode(context);
    Pelmora::OnGameFinished(victory, 0, ToText(LevelNumber()), context);
}

void ZolvaneAnalytics::ItemTransaction(CurrencyType item, ItemType item_type, int nb_units, int balance,
                                       PlacementTransaction placement) {
    // The sign becomes the direction and the amount goes out positive: -50 is 50 units Out, 50 is
    // 50 units In, and 0 counts as Out. Widening to double first keeps the absolute value defined
    // even for the lowest int.
    Pelmora::OnItemTransaction({.item = {EnumName(item), item_type},
                                .nbUnits = std::abs(static_cast<double>(nb_units)),
                                .transactionType = nb_units > 0 ? TransactionType::In : TransactionType::Out,
                                .level = ToText(LevelNumber()),
                                .balance = balance,
                                .placement = EnumName(placement)});
}

ItemType ZolvaneAnalytics::ItemTypeOf(CurrencyType currency) {
    return currency == CurrencyType::Hard ? ItemType::hard_currency : ItemType::soft_currency;
}

void ZolvaneAnalytics::RvTriggered(const std::string& placement) {
    // Without a game there is no wave to ask for, so wave is sent as 0. In a run WaveNumber counts
    // from 1, which keeps the two apart.
    Pelmora::TrackCustomEventWithContext("rv_trigger", {{"macro_level", LevelNumber()},
                                                        {"wave", R::get->game ? WaveNumber() : 0},
                                                        {"rv_type", placement},
                                                        {"attempt_count", Attempts()}});
}

}  // namespace zolvane
