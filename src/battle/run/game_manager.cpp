/*
 * Steps a run through its phases: loot, battle, then shop or loot again until the last wave. Long
 * changes run as sequences that wait, move the view and call the zones, battle manager and HUD in
 * turn, so state can change between their steps. currentWave goes up at the end of a battle, while
 * the next chest type is planned early in the battle and read on the way to the loot. PvP shares
 * the zones and the view code but has its own start and end of a round, where a loss costs health
 * and leaves currentWave as it was.
 */
#include "battle/run/game_manager.h"

#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/loot/loot_zone.h"
#include "bag/loot/paid_items_loot_zone.h"
#include "bag/loot/temporary_zone.h"
#include "bag/shop/upgrades_manager.h"
#include "battle/field/level.h"
#include "battle/field/level_manager.h"
#include "battle/fighters/hero.h"
#include "battle/run/controller.h"
#include "battle/run/run_context.h"
#include "battle/specials/special_attacks_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/new_level_data.h"
#include "foundation/content/wave_rewards.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/loots_economy_data.h"
#include "foundation/economy/social_mode_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/stats_settings.h"
#include "meta/achievements/achievements_manager.h"
#include "meta/league/social_mode_manager.h"
#include "meta/pvp/pvp_manager.h"
#include "services/bridges/zolvane_ads.h"
#include "services/bridges/zolvane_analytics.h"
#include "services/bridges/zolvane_iap.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/bars/character_ui.h"
#include "ui_ingame/cards/menu_cards.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/hud/menu_start.h"
#include "ui_ingame/hud/wave_bar.h"
#include "ui_ingame/popups/airplane_fight_popup.h"
#include "ui_ingame/pvp/pvp_end_transition_screen.h"
#include "ui_ingame/pvp/pvp_matchmaking_bags.h"
#include "ui_ingame/pvp/pvp_start_cooldown_ui.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {

namespace {

constexpr float kViewMoveTime = 0.7f;
constexpr float kBattleCameraY = 2.825f;
constexpr float kShopCameraY = 0.8f;
constexpr float kPvpLootCameraY = -3;
constexpr float kPvpLootBagY = -2.26f;
constexpr float kPvpLootBackgroundY = 2;
constexpr float kPvpBattleBagY = 0.25f;

void SlideTo(Ref<Object> object, float localY, float seconds = kViewMoveTime) {
    Tween::LocalMoveY(object, localY, seconds).Eased(Ease::InOutQuad);
}

bool IsShopWave(int wavesCleared) {
    const int interval = R::get->GS->shopEveryXWaves;
    // An interval of zero turns the shop off and must be ruled out before the division. With an
    // interval of 3, the shop comes after 3, 6 and 9 cleared waves.
    return interval != 0 && wavesCleared % interval == 0 && !R::get->socialModeManager->isOn;
}

}  // namespace

Ref<LootZone> GameManager::LootZone() const {
    if (run::IsPvp() || run::UsesPaidItems()) return pvpLootZone;
    return defaultLootZone;
}

bool GameManager::WavesLastWave() const {
    return run::Field()->data->WasThisLastWave(currentWave);
}

bool GameManager::IsShowUpgrades() const {
    return IsShopWave(currentWave) && !WavesLastWave();
}

void GameManager::Init() {
    characterData = R::get->GS->GetEquippedHero();
    inSocialMode = static_cast<bool>(ReloadSceneSettings::currentLevelData.As<SocialModeLevelData>());
    ReloadSceneSettings::fromEventMode = inSocialMode;
    ReloadSceneSettings::fromPvpMode = !inSocialMode && run::IsPvp();
    // The shared flag is cleared first, so a value left from an earlier run does not carry into
    // one without social mode.
    R::get->socialModeManager->isOn = false;
    if (inSocialMode) R::get->socialModeManager->TurnOn();
    currentRVAppearanceChance = RemoteConfigsLoader::UnlockSlotWithRVConfig.appearanceChance;
    RestoreRerolls();

    pvpManager->InitInGame();
    upgradesManager->Init();
    battleManager->Init();
    bagZone->Init();
    controls->Init();
    (LootZone() == defaultLootZone ? pvpLootZone->object : defaultLootZone->object)->SetActive(false);
    matchmakingBags->Init();
    LootZone()->Init();
    achievementManager->Init();

    ReloadSceneSettings::usedFastForwardLastRun = false;
    if (ReloadSceneSettings::resumePreviousGame) {
        RestorePreviousGame();
    } else {
        // A fresh run drops the mark of an unfinished one. CleanBeforeBattle sets it again once a
        // wave has been cleared.
        SaveManager::get->SetLeftDuringAGame(false);
    }
    if (ZolvaneIAP::get->HasFastForward() || ZolvaneIAP::get->HasPremium()) fastForwardUnlocked = true;
    Log::Info("Soft gained:{}",
              R::get->economyManager->LootsEconomy()->GetSoftGainedAtLevel(R::get->currentLevelGlobal));
}

void GameManager::StartGame() {
    if (run::IsPvp()) {
        ZolvaneAnalytics::get->AddPvpAttempt();
    } else {
        ZolvaneAnalytics::get->AddLevelAttempt(R::get->currentLevelGlobal);
    }
    R::get->ui->menuStart->Hide();
    run::Hud()->Show();
    controls->OnStart();
    battleManager->CheckIfNextIsHard();

    // A resumed run goes straight to its round or battle, and returns before the starting currency
    // and first loot would be given again.
    if (ReloadSceneSettings::resumePreviousGame) {
        if (run::IsPvp()) {
            pvpManager->StartRound();
        } else {
            StartBattle();
        }
        return;
    }

    GrantStartingCurrency();
    // The HUD has then started the walk to the boosters chest, and the first loot comes after it.
    const bool boostersFirst = !run::IsPvp() && !inSocialMode &&
                               R::get->maxLevelGlobal >= RemoteConfigsLoader::BoostersConfig.introductionLevel;
    SetPhase(boostersFirst ? GamePhase::Battle : GamePhase::Loot);
    // PvP enters the loot phase without spawning loot here.
    if (!run::IsPvp() && !boostersFirst) LootZone()->SpawnLoot(false, true);
}

void GameManager::SetPhase(GamePhase next) {
    phase = next;
    R::get->RestoreTimeScale();
}

void GameManager::GrantStartingCurrency() {
    if (run::IsPvp()) {
        pvpLootZone->WaveSpawnCurrency(false);
        return;
    }
    if (!run::UsesPaidItems()) return;

    int amount = RemoteConfigsLoader::PaidIGItems.baseRewardPerRound;
    const int waveCount = run::Field()->data->maxWave();
    if (!inSocialMode && R::get->levelManager->HasOverridesForRewardsForThisNumberOfWaves(waveCount)) {
        const auto table = std::ranges::find(R::get->GS->rawWaveRewardsRoot->Data, waveCount, &RawWaveRewards::Waves);
        // The check above has to hold for this wave count, because the search result is used as it
        // is. The first entry of the table then replaces the configured base amount.
        amount = table->WavesDict().begin()->second;
    }
    R::get->economyManager->AddCurrency(CurrencyType::Ingame, amount, PlacementTransaction::NotSpecified, false);
}

void GameManager::MoveViewUp() {
    run::Bank()->HidePanel(CurrencyType::Soft);
    SlideTo(R::get->mainCamera->object, kBattleCameraY);
    R::get->ui->menuCards->TweenToBattle();
    // The bag and backdrop move only in PvP, since the other modes keep the bag at 0 in both the
    // loot and shop views.
    if (run::IsPvp()) {
        SlideTo(bagZone->bag->object, kPvpBattleBagY, 0.4f);
        SlideTo(bagZone->backgroundParent, 0);
    }
    if (run::UsesPaidItems()) LootZone()->HideSellZone(true);
}

void GameManager::MoveViewDown(bool toShop) {
    run::Hud()->HideWaveBar();
    if (LootZone() == pvpLootZone) pvpLootZone->tempZone->Hide();

    const Ref<Object> camera = R::get->mainCamera->object;
    const Ref<MenuCards> cards = R::get->ui->menuCards;
    if (toShop) {
        SlideTo(camera, kShopCameraY);
        SlideTo(bagZone->bag->object, 0);
        cards->TweenToShop();
    } else if (run::IsPvp()) {
        SlideTo(camera, kPvpLootCameraY);
        SlideTo(bagZone->bag->object, kPvpLootBagY);
        SlideTo(bagZone->backgroundParent, kPvpLootBackgroundY);
        cards->TweenToPvp();
    } else {
        SlideTo(camera, 0);
        SlideTo(bagZone->bag->object, 0);
        cards->TweenToLoot();
    }
}

// The start of a wave.

void GameManager::StartBattle() {
    Run(AnimStartBattle());
}

Sequence GameManager::CleanBeforeBattle() {
    SetPhase(GamePhase::Battle);
    run::Bank()->HidePanel(CurrencyType::Soft);
    run::Hud()->HideBattleButton();
    run::Hud()->HidePvpButtons();
    R::get->ui->menuCards->HidePreviews();
    // The sale is awaited, so the state is saved only after it. A resumed battle has no loot phase
    // before it and skips the sale.
    if (!ReloadSceneSettings::resumePreviousGame) co_await LootZone()->Sell();
    if (currentWave > 0) {
        SaveState();
        SaveManager::get->SetLeftDuringAGame(true);
    }
}

// Starts the fight, then lifts the view, and lets the bags act about 1.25 seconds after the fight
// began. The battle can end during either wait, so isOn is asked after each one.
Sequence GameManager::AnimStartBattle() {
    co_await CleanBeforeBattle();
    battleManager->StartBattle();
    MoveViewUp();
    R::get->RestoreTimeScale();
    co_await Seconds(0.5f);
    // A wave without enemies is over by now, and the party is on its way to the chest.
    if (!battleManager->isOn) co_return;
    PlanNextReward();
    LootZone()->object->SetActive(false);
    co_await Seconds(0.75f);
    // Starting bags that EndBags has already stopped would leave them running into the loot phase.
    if (battleManager->isOn) StartBags();
}

void GameManager::PlanNextReward() {
    std::vector<WaveBarIconType> icons;
    // currentWave still counts the waves before this one, so the reward is planned for one more.
    // With a shop every 3 waves and two cleared, the bar gets a shop icon and then the chest.
    if (run::Field()->data->WasThisLastWave(currentWave + 1)) {
        if (R::get->currentLevelGlobal == R::get->maxLevelGlobal) nextChestType = ChestBattleType::Gift;
        icons.push_back(WaveBarIconType::End);
    } else {
        if (IsShopWave(currentWave + 1)) icons.push_back(WaveBarIconType::Shop);
        // Luck works as a percentage: 25 gives about one lucky chest in four, and 100 or more
        // always gives one.
        const bool lucky = Random::Range(0.0f, 100.0f) <= R::get->stats->GetComputedFloat(StatType::Luck, true, {}, 1);
        nextChestType = lucky ? ChestBattleType::Lucky : ChestBattleType::Base;
        icons.push_back(lucky ? WaveBarIconType::LuckyChest : WaveBarIconType::Chest);
    }
    run::Hud()->waveBar->ResetBar(icons);
}

void GameManager::StartBags() {
    if (bagZone->opponentBag) bagZone->opponentBag->StartBattle();
    bagZone->bag->StartBattle();
}

void GameManager::EndBags() {
    bagZone->bag->EndBattle();
    if (bagZone->opponentBag) bagZone->opponentBag->EndBattle();
}

// The end of a wave.

void GameManager::EndBattle() {
    const bool success = !playerDead;
    // Comes before CheckAirPlane, which raises currentWave, so the cleared message gets 0 for the
    // first wave.
    if (success) HandlePlayerVictory();
    CheckAirPlane();
    battleManager->OnBattleEnd(success);
}

void GameManager::HandlePlayerVictory() {
    ZolvaneAnalytics::get->WaveFinished(true);
    if (inSocialMode) run::Hud()->ShowSocialModeWaveClearedMessageWithAnim(currentWave);
}

void GameManager::CheckAirPlane() {
    CheckForLastWave();
    UpdateWavesUntilAirplaneCheck();
}

void GameManager::CheckForLastWave() {
    // Raised before the tests below, so that they and IsShowUpgrades count the wave just fought.
    ++currentWave;
    // The resumed battle is over, so the next CleanBeforeBattle sells loot as usual.
    ReloadSceneSettings::resumePreviousGame = false;
    if (!WavesLastWave()) {
        HandleWaveReward();
        return;
    }
    run::Bank()->HideAllPanels();
    UnlockGearIfEligible();
    HandlePostBattleChestOrWin();
    battleManager->OnLevelComplete();
}

void GameManager::HandleWaveReward() {
    const bool toShop = IsShowUpgrades();
    ZolvaneAds::get->ShowInterstitial(toShop);
    if (toShop) {
        OpenGameplayUpgrades();
    } else {
        GoToLoot(false);
    }
}

void GameManager::UpdateWavesUntilAirplaneCheck() {
    // A saved 3 becomes 2, then 1, and the third call checks the connection. That call writes no
    // count itself, so while the 1 stays saved, the next call checks again.
    const int wavesLeft = SaveManager::get->GetWavesUntilAirplaneCheck() - 1;
    if (wavesLeft > 0) {
        SaveManager::get->SetWavesUntilAirplaneCheck(wavesLeft);
        return;
    }
    const Ref<AirplaneFightPopup> popup = R::get->ui->popupAirplaneFight;
    if (!popup->IsInternetAvailableOrUnnecessary()) popup->ShowPopup();
}

void GameManager::RestoreRerolls() {
    freeRerollLeft = R::get->stats->GetSkillLevel(StatType::FreeReroll);
}

// Between waves.

void GameManager::OpenGameplayUpgrades() {
    EndBags();
    Run(AnimOpenShop());
}

Sequence GameManager::AnimOpenShop() {
    co_await Seconds(1);
    // The view comes down while the party is still walking.
    Run(WalkToShop());
    co_await Seconds(1);
    MoveViewDown(true);
    LootZone()->object->SetActive(true);
    co_await Seconds(1);
    // The phase changes three seconds after the start, without waiting for WalkToShop to finish.
    SetPhase(GamePhase::Shop);
    bagZone->ShowBackgroundShop();
    upgradesManager->ShowGameplayUpgrades(false);
}

Sequence GameManager::WalkToShop() {
    co_await run::Field()->MoveToShop();
    R::get->RestoreTimeScale();
}

void GameManager::GoToLoot(bool fromShop) {
    Run(AnimGoToLoot(fromShop));
}

void GameManager::GoToScale() {
    nextChestType = ChestBattleType::Scale;
    blessingsShown = true;
    GoToLoot(false);
}

void GameManager::GoToLootAfterBoosters() {
    MoveViewUp();
    nextChestType = ChestBattleType::Base;
    // Lasts for one chest: ShowLoot clears it as it reads it.
    nextChestDoesntHaveCoins = true;
    GoToLoot(false);
}

// Outside PvP the party first walks to the chest, and ShowChest takes over from there. PvP has no
// walk and goes through OnPvpLootAnimDone to ShowLoot directly. The zone is switched on before the
// view comes down to it, as AnimStartBattle had hidden it.
Sequence GameManager::AnimGoToLoot(bool fromShop) {
    EndBags();
    if (!run::IsPvp()) {
        co_await Seconds(1);
        // The shop has an icon of its own, so the bar has to step past it to the chest.
        if (fromShop) run::Hud()->waveBar->GoToNextReward();
        co_await run::Field()->MoveToLoot(nextChestType);
        R::get->RestoreTimeScale();
        co_await Seconds(1);
        run::Field()->TweenChestToLoot();
    }
    LootZone()->object->SetActive(true);
    MoveViewDown(false);
    co_await Seconds(0.2f);
    if (run::IsPvp()) {
        co_await OnPvpLootAnimDone();
    } else {
        LootZone()->ShowChest(nextChestType);
    }
}

void GameManager::ShowLoot(bool lucky, bool firstLoot) {
    const auto zone = LootZone();
    if (!zone->BlocksRVExtraSlot()) OfferRVSlot(lucky);
    SetPhase(GamePhase::Loot);
    zone->object->SetActive(true);

    // PvP returns early: no currency is spawned here, and the loot ignores the lucky flag.
    if (run::IsPvp()) {
        zone->SpawnLoot(false, firstLoot);
        run::Hud()->ShowPvpButtons();
        run::Hud()->HideBattleButton();
        return;
    }
    if (!std::exchange(nextChestDoesntHaveCoins, false)) zone->SpawnCurrency(lucky);
    zone->SpawnLoot(lucky, firstLoot);
    run::Hud()->ShowBattleButton();
    run::Hud()->EnableRVGainCurrencyButton();
}

void GameManager::OfferRVSlot(bool lucky) {
    if (Random::Value() >= currentRVAppearanceChance) return;
    bagZone->bag->SetRandomSlotToUnlock(lucky);
    // Once made, the offer comes back in every loot phase until it is taken.
    if (RemoteConfigsLoader::UnlockSlotWithRVConfig.decreaseChanceOnRVTaken > 0) currentRVAppearanceChance = 1;
}

void GameManager::OnRVSlotTaken() {
    ++slotsUnlockedWithRV;
    const auto& config = RemoteConfigsLoader::UnlockSlotWithRVConfig;
    if (config.decreaseChanceOnRVTaken <= 0) return;
    // Starts again from the configured chance, because OfferRVSlot may have set the current one to
    // 1. With 0.8 and a decrease of 0.5, one slot taken leaves 0.4 and two leave 0.2.
    currentRVAppearanceChance = config.appearanceChance;
    for (int slot = 0; slot < slotsUnlockedWithRV; ++slot) {
        currentRVAppearanceChance -= currentRVAppearanceChance * config.decreaseChanceOnRVTaken;
    }
}

// A PvP round.

Sequence GameManager::StartPvpBattle() {
    run::Hud()->RefreshFastForwardButton();
    run::Bank()->HidePanel(CurrencyType::Hard);
    battleManager->StartBattle();
    R::get->RestoreTimeScale();
    // The monsters are on their way, but neither hero acts before the countdown is over.
    battleManager->isOn = false;
    co_await Seconds(0.5f);
    run::Hud()->pvpStartCooldownUI->Show();
    co_await Seconds(pvpManager->settings->delayBeforeHeroAttack);
    // The hero can die during the wait, and the special attacks then get no wave start.
    if (!playerDead) battleManager->specialAttacksManager->OnWaveStart();
    battleManager->isOn = true;
    StartBags();
}

void GameManager::EndBattlePvp() {
    const Ref<Hero> hero = battleManager->hero;
    // A dead opponent wins the player the round even when the hero died too. If both live, damage
    // decides and a tie goes to the player: 120 against 120 is a win. If only the hero died, the
    // round is lost.
    const bool victory = battleManager->opponent->dead ||
                         (!hero->dead && pvpManager->playerDamageDone >= pvpManager->opponentDamageDone);
    ZolvaneAnalytics::get->WaveFinished(victory);
    if (victory) {
        ++currentWave;
    } else {
        --pvpManager->healthLeft;
    }
    // With health left the hero is restored after either result, since the next round needs it
    // alive.
    if (pvpManager->healthLeft > 0) {
        hero->ResetShield();
        hero->Revive();
        hero->ui->UpdateLifebar(1, true);
    }
    ReloadSceneSettings::resumePreviousGame = false;
    run::Bank()->HideAllPanels();
    R::get->ui->pvpTransitionScreen->Show(victory);
    UpdateWavesUntilAirplaneCheck();
}

Sequence GameManager::OnPvpLootAnimDone() {
    run::Hud()->buttonFastForward->SetActive(false);
    co_await Seconds(0.2f);
    ShowLoot(false, false);
    // StartPvpBattle hid this panel and EndBattlePvp hid them all, so the loot phase has to bring
    // back the two it uses.
    run::Bank()->ShowPanel(CurrencyType::Hard);
    run::Bank()->ShowPanel(CurrencyType::Ingame);
    battleManager->ReplaceOpponent();
}

}  // namespace zolvane
