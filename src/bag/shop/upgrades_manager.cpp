/*
 * Draws the offers of the upgrade shop, keeps the level of each upgrade by its id, and words what
 * a level gives. Init fills the tables first; then ShowGameplayUpgrades fills currentShopUpgrades
 * slot by slot and hands it to the HUD. The cost questions read that same list until HideShop
 * empties it. Levels and opened bag cells leave through GetUpgradesState and return through
 * RestoreUpgrades, along with the reroll counters, which belong to the game manager.
 */
#include "bag/shop/upgrades_manager.h"

#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/items_manager.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/costs_economy_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/run_save.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "foundation/stats/stats_settings.h"
#include "ui_ingame/cards/menu_cards.h"
#include "ui_ingame/hud/menu_ingame.h"

namespace zolvane {

namespace {

constexpr int kOfferCount = 3;
constexpr int kPriceStep = 10;
constexpr std::string_view kUnlockBagSlot = "UnlockBagSlot";
constexpr std::string_view kInstantHeal = "InstantHeal";
constexpr std::string_view kPoisonSpread = "PoisonSpread";

std::string Highlighted(const std::string& text) {
    return "<color=#FFDD00>" + text + "</color>";
}

std::string UnitOf(ShopUpgradeParamType type) {
    if (type == ShopUpgradeParamType::Percent) return "%";
    return type == ShopUpgradeParamType::Seconds ? " sec" : "";
}

}  // namespace

void ShopUpgrade::Init(Shared<ShopUpgradeData> upgradeData, bool emptyOOS) {
    data = upgradeData;
    // An offer without data has no type to read, so the caller tells which kind of slot it fills.
    special = data ? data->type != ShopUpgradeType::Stat : emptyOOS;
    if (!data) return;

    level = R::get->game->upgradesManager->GetUpgradeLevel(data->ID);
    // The level plays no part in the price, so a further level costs the same as the first.
    const float cost =
        data->priceModifier * static_cast<float>(R::get->economyManager->CostsEconomy()->shopUpgradesCost);
    // Rounded to the nearest ten but never free: a cost of 43 gives 40, while a cost of 4 rounds
    // to 0 and is raised to 1.
    price = std::max(1, RoundToInt(cost / kPriceStep) * kPriceStep);
    // For bag cells the lower limit counts: a data limit of 8 and a baseNbOfLockedSlots of 5 give
    // 5.
    maxLevel =
        data->ID == kUnlockBagSlot ? std::min(data->maxLevel, run::PlayerBag()->baseNbOfLockedSlots) : data->maxLevel;
}

UpgradesManager::UpgradesManager()
    : statUpgradesData(GameAssets::ShopUpgrades()->statUpgradesData),
      specialUpgradesData(GameAssets::ShopUpgrades()->specialUpgradesData) {}

void UpgradesManager::Init() {
    for (const auto& data : statUpgradesData) {
        // A stat upgrade takes its icon, name and first value from the stat itself, so whatever
        // its data held in those fields is overwritten.
        const auto stat = R::get->stats->GetStat(data->statType);
        data->icon = stat->icon;
        data->fullName = stat->GetName();
        // front() needs an element, so an upgrade without parameters gets a default one to write
        // into.
        if (data->listParams.empty()) data->listParams.emplace_back();
        data->listParams.front().value = stat->GetUpgradeValue(1);
    }
    for (const auto* table : {&statUpgradesData, &specialUpgradesData}) {
        for (const auto& data : *table) {
            dicoUpgrades[data->ID] = data;
            // Every level starts at 0, so Init has to run before RestoreUpgrades or it would wipe
            // the restored levels.
            dicoUpgradesLevel[data->ID] = 0;
        }
    }
}

int UpgradesManager::GetStatUpgradeLevel(StatType type) const {
    for (const auto& [ID, data] : dicoUpgrades) {
        // The first match ends the search. Special upgrades have a statType too, but the stat
        // upgrades were entered before them and so are met first.
        if (data->statType == type) return GetUpgradeLevel(ID);
    }
    return 0;
}

std::vector<std::string> UpgradesManager::GetAllUpgradeNames() const {
    std::vector<std::string> names;
    for (const auto* table : {&statUpgradesData, &specialUpgradesData}) {
        for (const auto& data : *table) names.push_back(data->ID);
    }
    return names;
}

// Handles the two upgrades that act once, at the moment of purchase; for other ids it does
// nothing. It leaves the level alone, which AddUpgrade raises.
void UpgradesManager::ApplyInstantUpgrade(Shared<ShopUpgrade> upgrade) {
    if (upgrade->data->ID == kInstantHeal) {
        run::Battle()->hero->Heal(upgrade->data->GetParam(0).value);
    } else if (upgrade->data->ID == kUnlockBagSlot) {
        // A negative index is not recorded, so the save does not list it as an opened cell.
        if (const int index = run::PlayerBag()->OpenRandomSlot(); index >= 0) indexOfBagSlotsUnlocked.push_back(index);
    }
}

// In the text, @1 to @3 stand for the single parameters and $ for the first one times the level.
// With a value of 5 and two levels bought, $ reads 15 in an offer, which counts the next level,
// and 10 in the summary.
std::string UpgradesManager::ComputeUpgradeDesc(Shared<ShopUpgrade> upgrade, bool isSummary) const {
    const auto data = upgrade->data;
    std::string text = Localization::GetTranslation(data->desc_key);
    for (int i = 0; i < 3; ++i) {
        const ShopUpgradeParam param = data->GetParam(i);
        text = Replace(text, Format("@{0}", i + 1), Highlighted(ToText(param.value) + UnitOf(param.type)));
    }
    const int level = GetUpgradeLevel(data->ID) + (isSummary ? 0 : 1);
    return Replace(text, "$", Highlighted(ToText(data->GetParam(0).value * static_cast<float>(level))));
}

bool UpgradesManager::IsFirstEverUpgradesShop() const {
    const auto game = R::get->game;
    const bool firstRun =
        R::get->currentLevelGlobal == 0 && R::get->maxLevelGlobal == 0 && SaveManager::get->GetLevelAttempt(0) == 1;
    // The list must fill all three slots, because ShowForcedFirstUpgrades reads one entry for
    // each.
    return run::IsPaidStory() && !game->inSocialMode && firstRun && game->currentWave == R::get->GS->shopEveryXWaves &&
           Count(R::get->GS->firstEverUpgrades) >= kOfferCount;
}

void UpgradesManager::ShowGameplayUpgrades(bool fromReroll) {
    // The list must be empty before drawing: CanOffer refuses what is already in it, so a reroll
    // would otherwise bar the offers it replaces.
    currentShopUpgrades.clear();
    if (IsFirstEverUpgradesShop()) {
        ShowForcedFirstUpgrades();
        return;
    }
    const int specialSlot = Random::Range(0, kOfferCount);
    for (int slot = 0; slot < kOfferCount; ++slot) {
        // Each offer is added before the next is drawn, which keeps the same upgrade from coming
        // up twice.
        AddOffer(DrawFrom(slot == specialSlot ? specialUpgradesData : statUpgradesData), slot == specialSlot);
    }
    run::Hud()->ShowGameplayUpgrades(currentShopUpgrades, fromReroll);
}

void UpgradesManager::ShowForcedFirstUpgrades() {
    for (int slot = 0; slot < kOfferCount; ++slot) AddOffer(R::get->GS->firstEverUpgrades.at(slot), false);
    run::Hud()->ShowGameplayUpgrades(currentShopUpgrades, false);
}

void UpgradesManager::AddOffer(Shared<ShopUpgradeData> data, bool special) {
    currentShopUpgrades.push_back(MakeShared<ShopUpgrade>());
    currentShopUpgrades.back()->Init(data, special);
}

Shared<ShopUpgradeData> UpgradesManager::DrawFrom(const std::vector<Shared<ShopUpgradeData>>& table) const {
    const auto candidates = Where(table, [this](const auto& data) { return CanOffer(data); });
    // With no candidate left the slot still gets an offer, only one without data, so the shop
    // keeps its three entries.
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

bool UpgradesManager::CanOffer(Shared<ShopUpgradeData> data) const {
    // This compares with the limit in the data alone; whether the bag has a cell left to open is
    // asked further down.
    if (GetUpgradeLevel(data->ID) >= data->maxLevel) return false;
    if (Any(currentShopUpgrades, [&](const auto& offer) { return offer->data == data; })) return false;
    if (data->ID == kUnlockBagSlot) return run::PlayerBag()->CheckIfBagHasLockedSlot();
    if (data->ID == kInstantHeal) return !run::Battle()->hero->IsMaxLife();
    if (data->ID == kPoisonSpread) return R::get->itemsManager->IsAnyPoisonItemUnlocked();
    return true;
}

void UpgradesManager::RerollShop() {
    ShowGameplayUpgrades(true);
}

void UpgradesManager::HideShop() {
    const auto game = R::get->game;
    game->bagZone->HideBackgroundShop();
    run::StatCards()->Show();
    game->MoveViewUp();
    currentShopUpgrades.clear();
    run::Hud()->HideShop();
    game->phase = GamePhase::Battle;
    R::get->RestoreTimeScale();
    game->GoToLoot(true);
}

int UpgradesManager::UpgradesTotalCost() const {
    int total = 0;
    // An offer without data keeps its price of 0 and adds nothing.
    for (const auto& offer : currentShopUpgrades) total += offer->price;
    return total;
}

bool UpgradesManager::PlayerCanAffordAllItems() const {
    return run::Coins() >= UpgradesTotalCost();
}

UpgradesSave UpgradesManager::GetUpgradesState() const {
    // The values go to UpgradesSave by position, so their order must follow its fields.
    return {dicoUpgradesLevel, R::get->game->rerollCount, R::get->game->freeRerollLeft, indexOfBagSlotsUnlocked};
}

void UpgradesManager::RestoreUpgrades(const UpgradesSave& save) {
    // Without saved levels the present ones stay, whereas a save without opened cells empties that
    // list below. An id that the saved levels lack reads as level 0.
    if (save.dicoUpgradesLevel) dicoUpgradesLevel = *save.dicoUpgradesLevel;
    R::get->game->rerollCount = save.rerollsCount;
    R::get->game->freeRerollLeft = save.freeRerollsLeft;
    // The cells themselves come back with the bag, which has them among its own unlocks.
    indexOfBagSlotsUnlocked = save.bagSlotsUnlocked.value_or(std::vector<int>());
}

}  // namespace zolvane
