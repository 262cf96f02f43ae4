/*
 * Starts the whole game through its fixture and checks what startup, reloads, saved data and won
 * levels leave behind. The tests act through the static get pointers of the save manager and of R,
 * which holds the level counters, and then read the current scene, the saved values or those
 * counters. Saved values and static settings are put in place before the restart or call that
 * reads them.
 */
#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "foundation/boot/loading_controller.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/shop_economy_data.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "foundation/services/sound_manager.h"
#include "services/bridges/zolvane_iap.h"
#include "support/game_fixture.h"

namespace zolvane {
namespace {

using testing::SizeIs;

using Boot = GameTest;

TEST_F(Boot, ANewPlayerWaitsASecondThenPlaysTheFirstLevelAndLaterGetsTheMenu) {
    Launch();
    game->Wait(0.6f);
    EXPECT_NEAR(Scenes::FindComponent<LoadingController>()->LoadingProgress(), 0.25f, 0.051f);
    // Makes 0.9 seconds in all, just short of the second, so the first scene must still be
    // showing.
    game->Wait(0.3f);
    EXPECT_EQ(Scenes::CurrentName(), "Preload");

    game->FinishLoading();
    EXPECT_EQ(Scenes::CurrentName(), "Main");
    EXPECT_EQ(ReloadSceneSettings::currentLevelData, R::get->GS->levels.at(0));

    // This saved flag decides where the next start leads: to the menu instead of the first level.
    SaveManager::get->SetFirstTutoShown(true);
    Restart();
    EXPECT_EQ(Scenes::CurrentName(), "MainMenu");
}

TEST_F(Boot, TheDeviceLanguageIsSavedOnceAndOnlyIfOffered) {
    Start();
    const std::pair<const char*, const char*> cases[] = {
        {"fr", "FR"}, {"zh-TW", "ZH-TW"}, {"th", "EN"}, {"he", "EN"}, {"sv", "EN"}};
    for (const auto& [device, saved] : cases) {
        SaveManager::get->SetLanguage("");
        Device::OverrideLanguage(device);
        LoadingController::InitLanguage();
        // The second call sees another device language and must keep the first result. That holds
        // for the fallback too: "th" is saved as "EN" and does not turn into German.
        Device::OverrideLanguage("de");
        LoadingController::InitLanguage();
        EXPECT_EQ(SaveManager::get->GetLanguage(), saved);
        EXPECT_EQ(Localization::LanguageCode(), saved);
    }
}

TEST_F(Boot, AReloadKeepsOneOfEachLastingService) {
    // Names one economy value and leaves out the rest, so CostToRevive becomes 9 while
    // RatioHardSoft keeps its 5. It is set before Start so that loading can pick it up.
    SetRemoteConfig(R"({"EconomySettings": {"CostToRevive": 9}, "NewCollections": {"unlockLevel": 2}})");
    Start();
    SaveManager::get->SetFirstTutoShown(false);
    // Goes through the preload scene a second time in the same run; services under the kept root
    // outlive the change of scene and must not be added again.
    Scenes::Load(kPreloadScene);
    game->Frames(1);
    game->FinishLoading();

    EXPECT_THAT(Scenes::KeptRoot()->GetAllInChildren<ZolvaneIAP>(), SizeIs(1));
    EXPECT_THAT(Scenes::KeptRoot()->GetAllInChildren<RemoteConfigsLoader>(), SizeIs(1));
    EXPECT_THAT(Scenes::KeptRoot()->GetAllInChildren<SoundManager>(), SizeIs(1));
    EXPECT_EQ(RemoteConfigsLoader::EconomySettings.CostToRevive, 9);
    EXPECT_EQ(RemoteConfigsLoader::EconomySettings.RatioHardSoft, 5);
    EXPECT_EQ(RemoteConfigsLoader::NewCollectionsConfig.unlockLevel, 2);

    const Shared<IAPPurchaseConfig> offer = R::get->economyManager->ShopEconomy()->ExtraGold;
    const int gems = R::get->economyManager->GetValue(CurrencyType::Hard);
    offer->DoPurchase({}, {}, "test");
    // The purchase is finished by tapping Buy, so the gems are compared after that. An exact
    // difference also catches an offer paid out twice.
    Script("until Buy \n tap Buy \n wait 1");
    EXPECT_EQ(R::get->economyManager->GetValue(CurrencyType::Hard) - gems, offer->GetAmountOf(CurrencyType::Hard));
}

TEST_F(Boot, ASavedLanguageThatTheGameLacksStartsInEnglish) {
    StartInMenu();
    // Remembered from a normal start, so the check after the restart does not depend on the
    // wording.
    const std::string english = Localization::GetTranslation("Loading.Loading");
    SaveManager::get->SetLanguage("XX");
    Restart();
    EXPECT_EQ(Scenes::CurrentName(), "MainMenu");
    EXPECT_EQ(Localization::GetTranslation("Loading.Loading"), english);
}

TEST_F(Boot, FeaturesUnlockWhenTheirLevelIsReached) {
    // The levels lie on both sides of each threshold: 1 and 2 for heroes, 4 and 5 for gear.
    for (const int level : {0, 1, 2, 4, 5}) {
        StartRun(level);
        EXPECT_TRUE(SaveManager::get->IsGatchaUnlocked());
        EXPECT_EQ(SaveManager::get->IsHeroesUnlocked(), level >= 2) << level;
        EXPECT_EQ(SaveManager::get->IsGearUnlocked(), level >= 5) << level;
    }
}

TEST_F(Boot, WinningMovesTheLevelCounters) {
    Start();
    R& r = *R::get;
    // With 20 levels the last index is 19, which the cases below rely on.
    r.GS->levels.resize(20);
    using Counters = std::array<int, 4>;  // level, global, highest, loop
    // A replay below the highest level leaves the highest at 10. Winning index 19 in the first
    // round starts loop 1 at level 1, not 0. In loop 1 the same win goes on to 20 and the loop
    // count stays.
    const std::pair<Counters, Counters> cases[] = {
        {{3, 3, 10, 0}, {4, 4, 10, 0}},
        {{19, 19, 19, 0}, {1, 20, 20, 1}},
        {{19, 39, 39, 1}, {20, 40, 40, 1}},
    };
    for (const auto& [before, after] : cases) {
        // tuple_cat turns the array into a tuple, which can be assigned to the tied counters.
        std::tie(r.currentLevel, r.currentLevelGlobal, r.maxLevelGlobal, r.gameLoop) = std::tuple_cat(before);
        r.CompleteCurrentLevel();
        EXPECT_EQ((Counters{r.currentLevel, r.currentLevelGlobal, r.maxLevelGlobal, r.gameLoop}), after);
    }
    // Goes on from the last case, with the level at 20 and the highest at 40. Both come round to
    // index 0 of 20, and one step back from there is 19.
    EXPECT_EQ(r.GetNextLevelData(), r.GS->levels[0]);
    r.SetCurrentLevelToMaxLevel();
    EXPECT_EQ(r.currentLevel, 0);
    r.SetToPreviousLevel();
    EXPECT_EQ(r.currentLevel, 19);
}

TEST_F(Boot, TheBestWaveBelongsToTheFurthestStoryLevelAndLastsUntilAWin) {
    StartRun(3);
    // A wave counts when it beats the best so far, so reaching 4 again reports false.
    EXPECT_TRUE(R::get->ReachWaveProgress(4));
    EXPECT_FALSE(R::get->ReachWaveProgress(4));

    // Wave 7 would beat 4, but is refused twice: first on an earlier level, then on the furthest
    // level in pvp mode.
    R::get->SetToPreviousLevel();
    EXPECT_FALSE(R::get->ReachWaveProgress(7));
    R::get->SetCurrentLevelToMaxLevel();
    ReloadSceneSettings::pvpMode = true;
    EXPECT_FALSE(R::get->ReachWaveProgress(7));
    EXPECT_EQ(SaveManager::get->GetBestWaveProgress(), 4);

    // Pvp mode is still on here, and the win clears the best wave all the same.
    R::get->CompleteCurrentLevel();
    EXPECT_EQ(SaveManager::get->GetBestWaveProgress(), 0);
}

}  // namespace
}  // namespace zolvane
