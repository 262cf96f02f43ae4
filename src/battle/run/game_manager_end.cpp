/*
 * Turns the end of a run into rewards and popups, for a won level, a lost one, a league run and a
 * PvP match. A won level goes either straight to Win or through the gift chest, whose rewards are
 * drawn while the level index still names the level just won. Death leads to the revive popup, and
 * a second death after a revive leads on to GameOver. The flags playerDead and revivedInThisGame
 * steer that path, so the order in which they change matters. In each ending the boosters are told
 * last or after the popup, since they can still affect the reward.
 */
#include "bag/loot/loot_zone.h"
#include "battle/field/level.h"
#include "battle/run/boosters_manager.h"
#include "battle/run/controller.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/loots_economy_data.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/sound_manager.h"
#include "meta/gear/gear_manager.h"
#include "meta/league/social_mode_manager.h"
#include "meta/pvp/pvp_manager.h"
#include "meta/quests/quests_manager.h"
#include "services/bridges/zolvane_analytics.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/loot/loot_screen.h"
#include "ui_ingame/popups/popup_revive.h"
#include "ui_ingame/popups/run_end/popup_win_lose.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {

namespace {

// Applied after the random spread but before the cut for old levels, so a reduction of 40 percent
// still turns 5 into 3.
constexpr int kMinGameOverReward = 5;
/// The levels below this one give a second silver key.
constexpr int kGenerousLevels = 10;
constexpr std::array kBlueprints{CurrencyType::HeadBlueprint, CurrencyType::BodyBlueprint, CurrencyType::BookBlueprint,
                                 CurrencyType::JewelBlueprint};

const LootsEconomyData& Loots() {
    return *R::get->economyManager->LootsEconomy();
}

// Varies a reward by up to 15 percent either way: 100 becomes something from 85 to 115. Each call
// draws anew, so call it once for each reward and pass the result on.
int WithRandomSpread(int reward) {
    return RoundToInt(static_cast<float>(reward) * Random::Range(0.85f, 1.15f));
}

// The setting is the percentage taken away, not the one kept: with 30, a reward of 200 becomes
// 140.
int ReducedForOldLevel(int reward, int level) {
    if (!Loots().DoYouGetReducedReward(level)) return reward;
    const int percentKept = 100 - RemoteConfigsLoader::EconomySettings.rewardReductionPercentForOldLevels;
    return RoundToInt(static_cast<float>(reward) * static_cast<float>(percentKept) / 100);
}

}  // namespace

// A planned gift chest counts only once gear is unlocked. Until then HandlePostBattleChestOrWin
// goes straight to Win, so an unlock due at this victory has to come before this check.
bool GameManager::IsGift() const {
    return nextChestType == ChestBattleType::Gift && R::get->gearManager->IsGearUnlocked();
}

void GameManager::UnlockGearIfEligible() {
    // The unlock level counts from 1, and is the one that this win opens.
    const bool opensGearLevel = RemoteConfigsLoader::GearConfig.gearUnlockLevel == R::get->currentLevelGlobal + 2;
    // With an unlock level of 5 this holds at index 3, because winning index 3 opens index 4, the
    // fifth level. It needs the index from before Win moves it on.
    if (opensGearLevel && !R::get->gearManager->IsGearUnlocked()) R::get->gearManager->UnlockGear();
}

void GameManager::HandlePostBattleChestOrWin() {
    if (IsGift()) {
        GoToGift();
    } else {
        Win(false);
    }
}

void GameManager::GoToGift() {
    Run(AnimGoToGift());
}

// Win is not called here: the sequence ends by handing the rewards to the loot screen. The time
// scale is restored only after the walk to the chest, and the loot zone is made active before the
// chest is tweened towards it.
Sequence GameManager::AnimGoToGift() {
    EndBags();
    co_await Seconds(1);
    co_await run::Field()->MoveToLoot(ChestBattleType::Gift);
    R::get->RestoreTimeScale();
    co_await Seconds(1);
    MoveViewDown(false);
    LootZone()->object->SetActive(true);
    run::Field()->TweenChestToLoot();
    co_await Seconds(0.2f);
    R::get->ui->lootScreen->Show(GetFirstCompletionRewards(), PlacementTransaction::GameOver);
}

// Must run before CompleteCurrentLevel, as it reads the current index as the level just won. The
// blueprints are random, so two calls give different rewards.
std::vector<CurrencyWithAmount> GameManager::GetFirstCompletionRewards() const {
    const int level = R::get->currentLevelGlobal;
    // Indexes 0 to 9 give two keys, later ones give one.
    std::vector<CurrencyWithAmount> rewards{{CurrencyType::SilverKey, level < kGenerousLevels ? 2 : 1}};
    if (const int coins = Loots().GetGatchaCoinsWonAtLevel(level); coins > 0) {
        rewards.push_back({CurrencyType::GatchaCoin, coins});
    }

    const int blueprints =
        RoundToInt(static_cast<float>(Loots().blueprintsPerLevelComplete) * Random::Range(1.0f, 1.2f));
    // Blueprints are drawn one by one and gathered by kind, so each currency has a single entry. A
    // base of 10 gives 10 to 12 draws, shared among at most four kinds.
    for (int drawn = 0; drawn < blueprints; ++drawn) {
        const CurrencyType kind = Random::Pick(kBlueprints);
        if (const auto entry = std::ranges::find(rewards, kind, &CurrencyWithAmount::currency);
            entry != rewards.end()) {
            ++entry->amount;
        } else {
            Log::Info("REWARDS ADD ====== {}", kind);
            rewards.push_back({kind, 1});
        }
    }
    return rewards;
}

// Completing the level comes first, and the code below counts on the index having moved on: after
// winning index 3 the quests receive 4, while the reward is looked up for 3. The parameter is only
// passed on to the popup.
void GameManager::Win(bool fromLootScreen) {
    R::get->CompleteCurrentLevel();
    // Unscaled, so that the effect comes after a quarter of a real second whatever the game speed.
    After(0.25f, [this] { winFX->SetActive(true); }).Unscaled();
    controls->OnWin();
    R::get->questsManager->OnLevelComplete(R::get->currentLevelGlobal);
    run::Hud()->Hide();

    const int levelWon = R::get->currentLevelGlobal - 1;
    const int reward = WithRandomSpread(Loots().GetSoftGainedAtLevel(levelWon) + Loots().softBonusForLevelCompletion);
    R::get->ui->menuWin->Show(ReducedForOldLevel(reward, levelWon), fromLootScreen);
    // Only now, because a booster may double the reward.
    R::get->boostersManager->OnRunFinished();
    SoundManager::get->Play("win");
    R::get->economyManager->SaveAllCurrencyValues();
    SaveManager::get->SetLeftDuringAGame(false);
}

// Further calls do nothing until a revive clears playerDead. The battle manager is told before
// that flag is set, so it still sees the hero as not yet dead.
void GameManager::PlayerDeath() {
    if (playerDead) return;
    run::Bank()->HideAllPanels();
    if (!run::IsPvp()) SaveManager::get->SetLeftDuringAGame(false);
    if (phase == GamePhase::Battle) battleManager->OnPlayerDeath();
    playerDead = true;
    // In PvP the death of either hero just ends the round.
    if (run::IsPvp()) return;

    R::get->ui->menuRevive->Show();
    controls->Stop();
    // One revive per run: the popup just shown is hidden again by GameOver.
    if (revivedInThisGame) GameOver();
}

void GameManager::OnPlayerRevive() {
    controls->OnStart();
    // Has to be cleared before the battle manager is told, or PlayerDeath would ignore a death
    // that follows at once.
    playerDead = false;
    R::get->ui->menuRevive->Hide(false);
    run::Bank()->ShowPanel(CurrencyType::Ingame);
    run::Bank()->HidePanel(CurrencyType::Hard);
    revivedInThisGame = true;
    // The first wave is never saved: until the second, the record is that of some earlier run.
    if (!inSocialMode && currentWave > 0) SaveManager::get->SetLeftDuringAGame(true);
    // Last, because the bombers that it sets off may end the run after all.
    if (phase == GamePhase::Battle) battleManager->OnPlayerRevive(battleManager->hero);
}

void GameManager::GameOver() {
    ZolvaneAnalytics::get->WaveFinished(false);
    SoundManager::get->Play("loose");
    ReloadSceneSettings::resumePreviousGame = false;

    const int level = R::get->currentLevelGlobal;
    // Not capped at 1. Six waves of 15 give 0.4, so a level worth 50 has a base of 20 and pays 17
    // to 23; more than 15 waves pay more than the level's full amount.
    const float progress = static_cast<float>(currentWave) / static_cast<float>(maxWave);
    const int base = RoundToInt(progress * static_cast<float>(Loots().GetSoftGainedAtLevel(level)));
    const int reward = std::max(WithRandomSpread(base), kMinGameOverReward);

    R::get->ui->menuRevive->Hide(true);
    if (inSocialMode) {
        ShowLeagueResult(reward);
    } else {
        R::get->ui->menuLose->Show(ReducedForOldLevel(reward, level), false);
    }
    R::get->boostersManager->OnRunFinished();
}

// Adds up the tokens of each cleared wave, from 0 to currentWave - 1, so a loss in the first wave
// gives none. The best score is written only when beaten, not when equalled.
void GameManager::ShowLeagueResult(int reward) {
    int tokens = 0;
    for (int wave = 0; wave < currentWave; ++wave) tokens += R::get->socialModeManager->GetTokensGained(wave);
    if (currentWave > SaveManager::get->GetEventBestWaveScore()) SaveManager::get->SetEventBestWaveScore(currentWave);
    R::get->ui->menuWinSocialMode->Show(reward, tokens, false);
}

// Serves both outcomes, told apart here only by the lives left. The record of an unfinished game
// is cleared here because PlayerDeath leaves it alone in PvP, where a death ends just the round.
void GameManager::PvpEnd() {
    SoundManager::get->Play(pvpManager->healthLeft <= 0 ? "loose" : "win");
    R::get->boostersManager->OnRunFinished();
    controls->OnWin();
    ReloadSceneSettings::resumePreviousGame = false;
    SaveManager::get->SetLeftDuringAGame(false);
}

}  // namespace zolvane
