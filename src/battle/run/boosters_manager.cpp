/*
 * Keeps the player's boosters in two stores: a run list held by ReloadSceneSettings, and timers
 * counted down here from expiry moments in the save. Init must come first, since it builds the
 * type lookup that offers and activity checks use, clears the run list and starts timers for
 * expiries still ahead. An offer filters that lookup by activity and limit, then draws three
 * entries. Buying a run booster adds it to the list at once, while buying a timed one writes its
 * expiry for a later Init to pick up.
 */
#include "battle/run/boosters_manager.h"

#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/booster_data.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/color_scheme.h"
#include "foundation/services/date_time_manager.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/bars/character_ui.h"

namespace zolvane {

namespace {

constexpr int kHoursInHalfDay = 12;
constexpr int kOfferCount = 3;
constexpr int kMaxDrawsForRarity = 100;
constexpr float kLegendaryChance = 0.15f;
constexpr float kEpicOrBetterChance = 0.5f;

std::vector<BoosterType>& RunList() {
    return ReloadSceneSettings::activeBoostersThisRun;
}

// One draw is compared with rising bounds: 0.1 is legendary, 0.3 epic and 0.7 common, which makes
// the odds 15, 35 and 50 percent. The legendary bound has to stay the lower one.
BoosterRarity DrawRarity() {
    const float draw = Random::Value();
    if (draw < kLegendaryChance) return BoosterRarity::Legendary;
    return draw < kEpicOrBetterChance ? BoosterRarity::Epic : BoosterRarity::Common;
}

// Draws at random until the rarity fits, and after 100 misses settles for the last entry drawn, so
// a pool without that rarity still yields something. The entry leaves the pool, which must not be
// empty on entry.
Shared<BoosterData> TakeOne(std::vector<Shared<BoosterData>>& available, BoosterRarity wanted) {
    int index = 0;
    for (int draw = 0; draw < kMaxDrawsForRarity; ++draw) {
        index = Random::Range(0, Count(available));
        if (available.at(index)->rarity == wanted) break;
    }
    const Shared<BoosterData> taken = available.at(index);
    RemoveAt(available, index);
    return taken;
}

void SaveExpiry(BoosterType type, int minutes) {
    // The save holds the moment of expiry, not the time left: 30 minutes from 10:00 is stored as
    // 10:30, and an Init at 10:20 starts a timer of 10.
    const DateTime expiry = DateTimeManager::GetNowDateTime().AddMinutes(minutes);
    SaveManager::get->SetBoosterExpirationDate(type, expiry.ToBinaryText());
}

/// The two boosters that double a currency mark its panel.
void ShowSticker(BoosterType type, bool shown) {
    if (type == BoosterType::SoftBet) run::Bank()->SetPanelStickerVisibility(CurrencyType::Soft, shown);
    if (type == BoosterType::Banker) run::Bank()->SetPanelStickerVisibility(CurrencyType::Ingame, shown);
}

}  // namespace

void BoostersManager::Init() {
    // Boosters of a resumed run have to be restored after this, or they are wiped.
    RunList().clear();
    const DateTime now = DateTimeManager::GetNowDateTime();
    for (const Shared<BoosterData>& data : R::get->GS->boosterDatas) {
        // The first entry for a type wins. A repeated one is skipped whole, so a type never gets
        // two timers here.
        if (!boosterDatasDictionary.emplace(data->type, data).second) continue;
        if (data->duration.type != BoosterDurationType::Minutes) continue;
        const auto expiry = DateTime::TryFromBinaryText(SaveManager::get->GetBoosterExpirationDate(data->type));
        if (expiry && *expiry > now) StartTimer(data->type, *expiry - now);
    }

    const ColorScheme& colors = *R::get->colors;
    boosterColors = {{BoosterRarity::Common, colors.boostersCommonColor},
                     {BoosterRarity::Epic, colors.boostersEpicColor},
                     {BoosterRarity::Legendary, colors.boostersLegendaryColor}};

    // The stamp is the start of a half day, so one of 12:00 makes the next reset due from
    // midnight. The dictionary must be full by now, as ResetLimits walks it.
    const auto lastReset = DateTime::TryFromBinaryText(SaveManager::get->GetLastBoosterResetDateBinaryString());
    if (!lastReset || (now - *lastReset).TotalHours() >= kHoursInHalfDay) ResetLimits();
}

bool BoostersManager::HasActiveBooster(BoosterType type) const {
    if (boosterDatasDictionary.at(type)->duration.type == BoosterDurationType::Minutes) {
        return boosterTimers.contains(type);
    }
    return Contains(RunList(), type);
}

std::vector<Shared<BoosterData>> BoostersManager::GetRandomAvailableBoosters() const {
    const std::array<BoosterRarity, kOfferCount> wanted{BoosterRarity::Common, BoosterRarity::Common, DrawRarity()};
    std::vector<Shared<BoosterData>> available;
    for (const auto& [type, data] : boosterDatasDictionary) {
        if (!HasActiveBooster(type) && !IsOverLimit(type)) available.push_back(data);
    }
    // Each pick removes an entry, so three are needed. The fallback lets in active and over-limit
    // boosters too.
    if (Count(available) < kOfferCount) {
        Log::Error("Error when picking available boosters, so adding all boosters to the list");
        for (const auto& [type, data] : boosterDatasDictionary) available.push_back(data);
    }

    std::vector<Shared<BoosterData>> offers;
    for (const BoosterRarity rarity : wanted) offers.push_back(TakeOne(available, rarity));
    return offers;
}

void BoostersManager::OnPurchaseBooster(Shared<BoosterData> data) {
    const BoosterType type = data->type;
    if (data->duration.type == BoosterDurationType::Minutes) {
        // No timer starts here, so HasActiveBooster gives the same answer as before until Init
        // reads the expiry.
        SaveExpiry(type, data->duration.durationInMinutes);
        const int activations = SaveManager::get->GetBoostersActivatedSinceLastReset(type);
        SaveManager::get->SetBoostersActivatedSinceLastReset(type, activations + 1);
        return;
    }
    RunList().push_back(type);
    ShowSticker(type, true);
    if (type == BoosterType::StartingItem) run::Game()->bagZone->bag->UpgradeStartingItem();
    if (type == BoosterType::ExtraLife) run::Battle()->hero->ui->ShowBoosterRevive();
}

Color BoostersManager::GetBoosterColor(BoosterRarity rarity) const {
    return boosterColors.at(rarity);
}

void BoostersManager::ConsumeBooster(BoosterType type) {
    Remove(RunList(), type);
}

void BoostersManager::OnRunFinished() {
    RunList().clear();
}

void BoostersManager::RestoreActiveBoosters(std::vector<BoosterType> boosters) {
    RunList() = std::move(boosters);
}

const std::vector<BoosterType>& BoostersManager::GetActiveBoostersToSave() const {
    return RunList();
}

std::vector<BoosterType> BoostersManager::GetActiveBoosters() const {
    // A copy, so that adding the timed ones leaves the run list alone.
    std::vector<BoosterType> active = RunList();
    for (const auto& [type, left] : boosterTimers) active.push_back(type);
    return active;
}

TimeSpan BoostersManager::GetTimeLeftOnBooster(BoosterType type) const {
    return boosterTimers.at(type);
}

// Unlike a purchase, this starts the timer at once as well as saving the expiry, and leaves the
// activation count alone.
void BoostersManager::ProlongateTimerOnBooster(BoosterType type, int minutes) {
    if (boosterTimers.contains(type)) throw std::invalid_argument(EnumName(type) + " already has a timer");
    SaveExpiry(type, minutes);
    StartTimer(type, TimeSpan::FromMinutes(minutes));
}

bool BoostersManager::IsOverLimit(BoosterType type) const {
    // A limit of zero or less means no limit.
    const int limit = boosterDatasDictionary.at(type)->limitPer12h;
    return limit > 0 && SaveManager::get->GetBoostersActivatedSinceLastReset(type) > limit;
}

DateTime BoostersManager::GetCurrentHalfDay() {
    const DateTime today = DateTimeManager::GetTodayDateTime();
    return DateTimeManager::GetNowDateTime().Hour() < kHoursInHalfDay ? today : today.AddHours(kHoursInHalfDay);
}

void BoostersManager::ResetLimits() {
    for (const auto& [type, data] : boosterDatasDictionary)
        SaveManager::get->SetBoostersActivatedSinceLastReset(type, 0);
    SaveManager::get->SetLastBoosterResetDateBinaryString(GetCurrentHalfDay().ToBinaryText());
}

void BoostersManager::StartTimer(BoosterType type, TimeSpan left) {
    // The entry must exist before the sequence runs, as its loop reads it first. A second call
    // while a timer runs would have two sequences count down the same entry.
    boosterTimers[type] = left;
    Run(BoosterTimerSequence(type));
}

Sequence BoostersManager::BoosterTimerSequence(BoosterType type) {
    // Whole seconds are taken off, so 1.4 seconds left need two waits.
    while (boosterTimers.at(type) > TimeSpan()) {
        co_await RealSeconds(1);
        boosterTimers.at(type) -= TimeSpan::FromSeconds(1);
    }
    OnBoosterTimerRunsOut(type);
}

void BoostersManager::OnBoosterTimerRunsOut(BoosterType type) {
    boosterTimers.erase(type);
    if (R::get->mode == Mode::Game) ShowSticker(type, false);
}

}  // namespace zolvane
