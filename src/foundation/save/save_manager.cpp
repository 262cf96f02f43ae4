#include "foundation/save/save_manager.h"

#include "engine/platform/prefs.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/economy_global_config.h"
#include "foundation/economy/purchase_config.h"
#include "foundation/economy/shop_economy_data.h"
#include "foundation/save/legacy/transition_manager.h"
#include "foundation/save/save_json.h"
#include "foundation/save/serializable_save_data.h"
#include "foundation/services/date_time_manager.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/stats_settings.h"
#include "services/sdk/pelmora.h"

namespace zolvane {
namespace {

constexpr const char* kNoAdsOffer = "NoAds";

/// The progress track introduces itself to returning players who are this far in the story, and no further on it.
constexpr int kReturningPlayerLevel = 20;

std::string RandomPlayerName() {
    return "Player" + ToText(Random::Range(1000, 9999));
}

}  // namespace

void SaveManager::OnWake() {
    if (get) return object->Destroy();
    get = this;
    object->KeepAcrossScenes();
    Init();
}

// This runs before the backend layer has loaded, so it works on the save file's own records.
void SaveManager::Init() {
    data = saveJSON->LoadSave();
    if (data->transitionToSaveNotDone) {
        saveJSON->CreateInitialSave();
        data = transitionManager->DoTransition();
        data->KeepInRange();
        thereWasAnIssueWithTheTransition = saveJSON->thereWasAnIssueWithTheTransition;
    }
    KeepWithinContent();

    if (!data->hasInit) {
        SetUpFirstRun();
    } else if (data->versionID != currentVersionID) {
        UpgradeFileCopy();
    }
    data->versionID = currentVersionID;
}

void SaveManager::SetUpFirstRun() {
    data->hasInit = true;
    SetHaptics(false);
    SetMusic(true);
    SetSFX(true);
    Prefs::SetInt("Score", 0);
    SetPlayerName(RandomPlayerName());
    GiveFirstHero();
    SetWavesUntilAirplaneCheck(GS->airplaneFightCheckEveryXWaves);
    saveJSON->Save(*data);
}

void SaveManager::GiveFirstHero() {
    const Shared<CharacterData> hero = GS->heroesData.at(0);
    hero->Unlock();
    hero->Select();
}

void SaveManager::UpgradeFileCopy() {
    if (data->versionID == "1.6.0") {
        const std::string longAgo = DateTimeManager::GetTodayDateTime().AddDays(-30).ToBinaryText();
        SetPremiumSubscriptionPopupLastShown(longAgo);
        SetPremiumSubscriptionEndDate(longAgo);
    }
    SetPlayerName(RandomPlayerName());
    SetLeftDuringAGame(false, /*dontSaveJSON=*/true);
    SetHeroesUnlocked(true);
}

void SaveManager::OnNakamaInit() {
    Log::Warning("Init NAKAMA");
    const Shared<VersionSaveData> version = data->Version();
    Log::Info("Version at Nakama init 1:{}", version->versionID.value_or(""));
    const bool isFirstInit = !version->hasInit;
    if (isFirstInit || version->transitionToSaveNotDone) data->TransitionToServer();
    Log::Info("Version at Nakama init 2:{}", version->versionID.value_or(""));
    ReplaceLostEssentials();
    KeepWithinContent();

    const bool isUpgrade = !isFirstInit && version->versionID != currentVersionID;
    if (isUpgrade) UpgradeLiveRecords();
    if (SyncNoAds() || isUpgrade) SaveShop();

    version->versionID = currentVersionID;
    SaveVersion();
}

/// A record that was lost starts from its defaults, and those have no hero to play and no name.
void SaveManager::ReplaceLostEssentials() {
    if (!data->Characters()->currentlyPlayingCharacterID) GiveFirstHero();
    if (!data->SocialMode()->playerName) SetPlayerName(RandomPlayerName());
}

/// The bounds that depend on the game's content, which the records do not know as they are read. What changes here is
/// stored with the record's next save.
void SaveManager::KeepWithinContent() {
    if (auto& heroes = data->Characters()->charactersSaveData) {
        for (auto& [id, hero] : *heroes) hero.AscendLevel = std::min(hero.AscendLevel, GS->charactersMaxAscends);
    }
    // A loop through the level list is only counted once its last level is passed.
    if (!GS->levels.empty()) {
        const Shared<ProgressionSaveData> progression = data->Progression();
        const int furthest = std::max(progression->currentLevelGlobal, progression->maxLevelGlobal);
        progression->gameLoop = std::min(progression->gameLoop, furthest / Count(GS->levels));
    }

    const Shared<SkillsSaveData> skills = data->Skills();
    skills->totalSkillsCount = std::min(skills->totalSkillsCount, GameAssets::Stats()->GetMaxUpgradesAmount());
}

void SaveManager::UpgradeLiveRecords() {
    // A run saved by another version may name items or waves that this one lacks.
    SetLeftDuringAGame(false, /*dontSaveJSON=*/true);
    Log::Info("Transition from version {} to {}", data->Version()->versionID.value_or(""), currentVersionID);
    if (data->Progression()->maxLevelGlobal < kReturningPlayerLevel ||
        GetProgresstrackLevel() > kReturningPlayerLevel) {
        SetOldPlayersPopupProgressTrack2Seen(true);
    }
}

/// Brings the no-ads flag and the SDK in line with the offers bought, and says whether the shop record changed.
bool SaveManager::SyncNoAds() {
    const Shared<ShopSaveData> shop = data->Shop();
    const bool changed = GetConfigPurchased(kNoAdsOffer) && !std::exchange(shop->purchasedNoAds, true);
    if (shop->purchasedNoAds && !Pelmora::IsPremium()) Pelmora::EnablePremium();
    return changed;
}

bool SaveManager::CheckIfNeedToRestorePurchasesFromPlayerPrefs() const {
    return !data->Shop()->purchasesTransferedFromPlayerPrefs;
}

void SaveManager::RestorePurchasesFromPlayerPrefs() {
    if (economy->ShopEconomyDatas.empty()) return;
    std::string report = "Restored purchased from playerPrefs:";
    for (const Shared<ShopEconomyData>& catalogue : economy->ShopEconomyDatas) {
        if (!catalogue) continue;
        for (const Shared<PurchaseConfig>& offer : catalogue->GetAllPurchaseConfigs()) {
            if (!offer || !offer->LegacyAlreadyBought()) continue;
            report += offer->PlayerPref + "\n";
            RestorePurchase(*offer);
        }
    }
    SyncNoAds();
    data->Shop()->purchasesTransferedFromPlayerPrefs = true;
    SaveShop();
    Log::Info(report);
}

void SaveManager::RestorePurchase(const PurchaseConfig& offer) {
    SetConfigPurchased(offer.PlayerPref, true);
    for (const Shared<CharacterData>& hero : offer.heroesUnlocked) {
        if (hero && !hero->IsUnlocked()) hero->Unlock();
    }
    if (offer.UnlocksHeroes && !IsHeroesUnlocked()) SetHeroesUnlocked(true);
    if (offer.UnlocksGear && !IsGearUnlocked()) SetGearUnlocked(true);
}

}  // namespace zolvane
