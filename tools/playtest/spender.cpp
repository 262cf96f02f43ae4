/*
 * Spends the wallet the way a thrifty player would, by calling the game's managers directly. Spend
 * takes the track's reward first, then opens chests and sorts gear, so that upgrades go to the
 * pieces that end up worn. Payments pass through TryPay, and the list of upgrades is built again
 * after each purchase because levels and prices have moved. It must run in the menu, as the price
 * of the next skill is read from there.
 */
#include "playtest/spender.h"

#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/costs_economy_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/stats_settings.h"
#include "meta/gear/gear_manager.h"
#include "meta/progress_track/progress_track_manager.h"
#include "playtest/player.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/gear/gear_fusion_screen.h"
#include "ui_menu/gear/main_menu_gear.h"
#include "ui_menu/skills/main_menu_upgrades.h"

namespace zolvane::playtest {
namespace {

using enum CurrencyType;

struct Upgrade {
    /// The gold comes first.
    std::vector<CurrencyWithAmount> price;
    // Run only after the price has been paid. It outlives the function that makes it, so it holds
    // copies of what it uses.
    Action apply;
};

// The whole price is checked before anything is taken, so a price in two currencies is never half
// paid: with the gold there but a token short, both stay.
bool TryPay(const std::vector<CurrencyWithAmount>& price) {
    const auto wallet = R::get->economyManager;
    if (!wallet->MissingFor(price).empty()) return false;
    for (const auto& [currency, amount] : price)
        wallet->AddCurrency(currency, -amount, PlacementTransaction::NotSpecified, false);
    return true;
}

void CollectTrack() {
    const auto track = R::get->progressTrackManager;
    if (!track->isEnabled()) return;
    int consumed = 0;
    // Starts as true so that the first call is made; a call that reaches no new level ends the
    // loop.
    for (bool levelledUp = true; levelledUp && track->availableExperience > 0;)
        track->ConsumeExperienceToNextLevel(levelledUp, consumed);
    // A level beyond the track's end is held to its last one: level 32 of 30 takes reward 30.
    track->TakeReward(std::min(track->playerLevel, track->levelMaximum()), {});
}

void OpenChests() {
    const auto gear = R::get->gearManager;
    // Paid only when no silver key is left, because the key is tried first on every turn. Two keys
    // and 250 gems at a price of 100 open four chests and leave 50 gems.
    const int gemPrice = R::get->economyManager->CostsEconomy()->GetLootboxCost(LootboxType::Silver);
    while (TryPay({{GoldKey, 1}})) gear->LootRandomGear(LootboxType::Gold, false);
    while (TryPay({{SilverKey, 1}}) || TryPay({{Hard, gemPrice}})) gear->LootRandomGear(LootboxType::Silver, false);
}

void WearTheBest() {
    const auto gear = R::get->gearManager;
    // The search starts over after each fusion, since the owned gear has changed and the new piece
    // may be fusable itself.
    while (const auto piece =
               FindFirst(gear->allOwnedGear, [](const auto& owned) { return MainMenuGear::IsFusable(*owned); })) {
        auto copies = Where(gear->allOwnedGear, [&](const auto& other) {
            return other->data == piece->data && other->rarity == piece->rarity;
        });
        // Spare copies are kept. This counts on IsFusable holding only where enough copies are
        // owned, as resize would otherwise add empty entries.
        copies.resize(MainMenuGearFusionScreen::kPiecesToFuse);
        gear->Fuse(copies);
    }
    // A copy is walked so that Equip is free to change the list.
    for (const auto& piece : CopyOf(gear->allOwnedGear)) {
        const auto worn = gear->currentGear[piece->data->slot];
        // Only a higher rarity replaces a worn piece; at equal rarity it stays on, whatever the
        // levels.
        if (!worn || worn->rarity < piece->rarity) gear->Equip(piece);
    }
}

std::vector<Upgrade> UpgradesOnSale() {
    const auto stats = R::get->stats;
    const auto costs = R::get->economyManager->CostsEconomy();
    const auto gear = R::get->gearManager;
    const auto hero = R::get->GS->GetEquippedHero();

    std::vector<Upgrade> upgrades;
    if (stats->GetUpgradesLevel() < stats->GetMaxUpgradesAmount()) {
        upgrades.push_back({{{Soft, R::get->mainMenu->upgrades->GetCurrentUpgradePrice()}}, [stats] {
                                stats->LevelUpSkill(stats->GetNextUpgrade());
                                SaveManager::get->SetTotalSkillsCount(stats->GetUpgradesLevel() + 1);
                            }});
    }
    if (!hero->IsLevelMaxedWithCurrentAscension()) {
        upgrades.push_back({{{Soft, costs->GetCharacterPerkUpgradeSoftPrice(hero->Level())},
                             {HeroToken, costs->GetCharacterPerkUpgradeHeroTokenPrice(hero->Level())}},
                            [hero] { hero->LevelUp(); }});
    }
    for (const auto& [slot, worn] : gear->currentGear) {
        if (!worn || !worn->CanBeUpgraded()) continue;
        upgrades.push_back({{{Soft, gear->settings->GetGearUpgradePrice(worn->level)},
                             {GearGlobalSettings::GetBlueprintCurrencyType(slot),
                              gear->settings->GetBlueprintsNeededAmount(worn->level)}},
                            [gear, piece = worn] { gear->UpgradeGear(piece); }});
    }
    return upgrades;
}

bool BuyCheapestUpgrade() {
    std::vector<Upgrade> upgrades = UpgradesOnSale();
    // Equal prices keep their listed order: skill, hero, then gear.
    std::ranges::stable_sort(upgrades, {}, [](const Upgrade& upgrade) { return upgrade.price.front().amount; });
    for (const Upgrade& upgrade : upgrades) {
        // The cheapest in gold may lack another currency. If gear at 200 is short of blueprints,
        // the skill at 300 is tried next.
        if (!TryPay(upgrade.price)) continue;
        upgrade.apply();
        return true;
    }
    return false;
}

}  // namespace

void Spend(Session& session) {
    DismissPopups(session);
    CollectTrack();
    if (R::get->gearManager->IsGearUnlocked()) {
        OpenChests();
        WearTheBest();
    }
    while (BuyCheapestUpgrade()) continue;
    R::get->economyManager->SaveAllCurrencyValues();
    session.LoadMenu();
}

}  // namespace zolvane::playtest
