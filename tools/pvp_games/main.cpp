// Writes the stored games that the PvP bots replay. Each is recorded in the real game: a player of some standing goes
// through the PvP shop round after round, by pointer, and the bag is noted whenever the fight would start.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>

#include "bag/grid/bag.h"
#include "bag/grid/bag_slot.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/item.h"
#include "bag/loot/paid_items_loot_zone.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/stats_settings.h"
#include "meta/pvp/pvp_manager.h"
#include "playtest/player.h"
#include "ui_ingame/pvp/pvp_loading_screen.h"

namespace zolvane {
namespace {

using playtest::Session;
using Strength = PvpSettings::PvpStrength;

constexpr int kGamesOfEachStrength = 6;
constexpr int kPvpLevel = 12;
constexpr float kShopSettleSeconds = 1.5f;

/// The kind of player whose games have one strength.
struct Standing {
    Strength strength;
    /// On the progress track, which decides the items; it must be below the lowest level of that strength's bots.
    int trackLevel;
    /// The range of upgrades bought on the skill wheel, which decide the size of the bag.
    int fewestSkills;
    int mostSkills;
    int ascendLevel;
    playtest::ShoppingHabits habits;
};

const Standing kStandings[] = {
    {Strength::Weak, 4, 0, 18, 0, {1, {3}}},
    {Strength::Medium, 14, 18, 50, 1, {2, {2, 5}}},
    {Strength::Strong, 29, 50, 90, 2, {3, {1, 4}}},
};

void EnterMatch(Session& session, const Standing& standing, int heroIndex) {
    session.SetLevel(kPvpLevel);
    const Shared<CharacterData> hero = R::get->GS->heroesData.at(heroIndex % Count(R::get->GS->heroesData));
    hero->Unlock();
    hero->Select();
    SaveManager::get->SetTotalSkillsCount(Random::Range(standing.fewestSkills, standing.mostSkills));
    SaveManager::get->SaveProgressTrackData(standing.trackLevel, 0, 0, kPvpLevel, standing.trackLevel);
    BuildPvpLoadingScreen()->Show();
    session.Until("PvpShopBar/Reroll");
    session.Wait(kShopSettleSeconds);
}

/// Goes on to the next round's shop without the fight.
void SkipFight(Session& session) {
    const Ref<GameManager> game = R::get->game;
    game->Run(game->pvpLootZone->Sell());
    session.Wait(kShopSettleSeconds);
    // The rounds beyond the last win are those that a player loses.
    if (game->currentWave + 1 < game->pvpManager->settings->levelDatas.at(0)->maxWave) {
        ++game->currentWave;
    } else {
        --game->pvpManager->healthLeft;
    }
    game->pvpLootZone->WaveSpawnCurrency(false);
    game->ShowLoot(false, false);
    session.Wait(kShopSettleSeconds);
}

/// A stored bag has an origin of its own, and each item lies at the middle of the cells that it spans.
std::vector<BagSaveItem> StoredItems(const Bag& bag) {
    constexpr Vec2 kOrigin{3.5f, 2};
    std::vector<BagSaveItem> items = bag.GetBagState();
    for (int index = 0; index < Count(items); ++index) {
        const auto& cells = bag.currentItems.at(index)->currentBagSlots;
        const auto [left, right] = std::ranges::minmax(cells, {}, &BagSlot::x);
        const auto [bottom, top] = std::ranges::minmax(cells, {}, &BagSlot::y);
        BagSaveItem& item = items.at(index);
        item.x = static_cast<float>(left->x + right->x) / 2 - kOrigin.x;
        item.y = static_cast<float>(bottom->y + top->y) / 2 - kOrigin.y;
        item.z = 0;
    }
    return items;
}

OpponentPvpSaveScriptable Record(const Standing& standing, int index) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("zolvane-" + NewGuid());
    OpponentPvpSaveScriptable stored{.playerLevel = standing.trackLevel, .strength = standing.strength};
    {
        Session session({.dataFolder = folder, .seed = index + 1});
        EnterMatch(session, standing, index);
        const Ref<GameManager> game = R::get->game;
        const PvpSettings& settings = *game->pvpManager->settings;
        const int rounds = settings.levelDatas.at(0)->maxWave + settings.healthCount - 1;
        for (int round = 0; round < rounds; ++round) {
            if (round > 0) SkipFight(session);
            playtest::ShopForRound(session, standing.habits);
            stored.bagRounds.push_back({
                .saveItems = StoredItems(*game->bagZone->bag),
                .heroID = game->characterData->ID,
                .bagLevel = FloorToInt(R::get->stats->GetStatBonus(StatType::BackpackSlotOrMaxStock)),
                .ascendLevel = standing.ascendLevel,
            });
        }
    }
    std::filesystem::remove_all(folder);
    return stored;
}

/// One item to a line, without what is the same for all.
std::string Describe(const PvpSettings::BagRound& round) {
    std::vector<std::string> items;
    for (const BagSaveItem& item : round.saveItems) {
        const std::string text = ToJson(item, {.omitDefaults = true, .enumsByName = true});
        items.push_back("      " + Replace(text, R"(,"cpuDirections":[])", ""));
    }
    return fmt::format("    {{\"heroID\": \"{}\", \"bagLevel\": {}, \"ascendLevel\": {}, \"saveItems\": [\n{}\n    ]}}",
                       round.heroID, round.bagLevel, round.ascendLevel, Join(items, ",\n"));
}

std::string Describe(const OpponentPvpSaveScriptable& game) {
    std::vector<std::string> rounds;
    for (const PvpSettings::BagRound& round : game.bagRounds) rounds.push_back(Describe(round));
    return fmt::format("  {{\"strength\": \"{}\", \"playerLevel\": {}, \"bagRounds\": [\n{}\n  ]}}", game.strength,
                       game.playerLevel, Join(rounds, ",\n"));
}

std::string RecordAll() {
    std::vector<std::string> games;
    for (const Standing& standing : kStandings) {
        for (int game = 0; game < kGamesOfEachStrength; ++game) {
            games.push_back(Describe(Record(standing, Count(games))));
            fmt::print("Recorded game {} ({})\n", games.size(), standing.strength);
        }
    }
    if (FaultCount() > 0) throw std::runtime_error("the game reported faults");
    return "[\n" + Join(games, ",\n") + "\n]\n";
}

}  // namespace
}  // namespace zolvane

int main(int argc, char** argv) {
    CLI::App app("Records the stored games that the PvP bots replay.");
    std::string file;
    app.add_option("file", file, "Where to write them: assets/data/pvp/stored_games.json")->required();
    CLI11_PARSE(app, argc, argv);

    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    try {
        const std::string games = zolvane::RecordAll();
        if (!(std::ofstream(file) << games << std::flush)) throw std::runtime_error("cannot write " + file);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zolvane-pvp-games: {}\n", error.what());
        return 1;
    }
}
