// The side of the registry that knows the scene's managers: starting them, and leaving the scene.

#include "foundation/boot/r.h"

#include "backend/nakama_manager.h"
#include "bag/items/items_manager.h"
#include "battle/field/level.h"
#include "battle/field/level_manager.h"
#include "battle/run/boosters_manager.h"
#include "battle/run/game_manager.h"
#include "engine/platform/device.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/serializable_save_data.h"
#include "foundation/services/haptic_manager.h"
#include "foundation/services/sound_manager.h"
#include "foundation/stats/stats_settings.h"
#include "meta/gear/gear_manager.h"
#include "meta/league/social_mode_manager.h"
#include "meta/progress_track/progress_track_manager.h"
#include "meta/pvp/pvp_ranking_manager.h"
#include "meta/quests/quests_manager.h"
#include "meta/summons/gatcha_manager.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/frame/main_menu.h"

namespace zolvane {

namespace {

constexpr int kFrameRate = 60;
constexpr int kDebugSoftGift = 500;

/// Sets `field` to the component of its kind that `holder` has or holds, and starts it.
template <class Manager>
void FindAndInit(Ref<Manager>& field, Ref<Object> holder) {
    // Stored before Init, so that code run by Init can already find the manager through the
    // registry. The component must exist, as it is used at once.
    field = holder->GetInChildren<Manager>();
    field->Init();
}

}  // namespace

// The order counts: the registry is put in place before the managers that are reached through it,
// the counters are loaded before UnlockReachedFeatures compares them, and that in turn needs the
// gear and gatcha managers started.
void R::OnWake() {
    if (!get) get = this;
    Time::targetFrameRate = kFrameRate;
    SaveManager::get->LoadLevelInfoSafely(currentLevel, currentLevelGlobal, gameLoop, maxLevelGlobal);
    hasMusic = SaveManager::get->CheckIfHasMusic();
    hasSFX = SaveManager::get->CheckIfHasSFX();
    mainCamera = object->Find("Main Camera")->Get<Camera>();

    StartSharedManagers();
    if (const Ref<NakamaManager> backend = NakamaManager::Instance) {
        // Added after the shared managers are started, since RereadRecord calls on them.
        backend->onRecordChangedElsewhere.Add(this, [this](const std::string& name) { RereadRecord(name); });
    }
    UnlockReachedFeatures();
    object->GetInChildren<SoundManager>()->Init();

    // Only looked up here; StartMenu or StartGame calls their Init at its place in the order.
    haptics = object->Get<HapticManager>();
    questsManager = object->Get<QuestsManager>();
    socialModeManager = object->Get<SocialModeManager>();
    if (mode == Mode::Menu) {
        StartMenu();
    } else {
        StartGame();
    }
    // Comes after the start because StartGame still reads resumePreviousGame.
    ReloadSceneSettings::Clear();
}

void R::StartSharedManagers() {
    FindAndInit(economyManager, object);
    GS->Init();
    FindAndInit(gearManager, object);
    FindAndInit(gatchaManager, object);
    FindAndInit(boostersManager, object);
    FindAndInit(progressTrackManager, object);
    // Found but not started: its Init is left to StartMenu.
    pvpRankingManager = object->Get<PvpRankingManager>();
}

/// These are saved from what the scene keeps of them, which would undo another device's progress.
void R::RereadRecord(const std::string& name) {
    // Only the furthest level is taken over, so the current selection stays.
    if (name == ProgressionSaveData::kName) maxLevelGlobal = SaveManager::get->Data()->Progression()->maxLevelGlobal;
    if (name == CurrenciesSaveData::kName) economyManager->RereadWallet();
    // Init serves here as a reload, so it must bear being called more than once in a scene.
    if (name == PlayerLevelSaveData::kName) progressTrackManager->Init();
    if (name == QuestsSaveData::kName) questsManager->Init();
    // A run keeps the gear that it began with.
    if (name == GearSaveData::kName && mode == Mode::Menu) gearManager->Init();
}

void R::UnlockReachedFeatures() {
    // Levels count from 0 and unlock levels from 1: with a furthest level of 4, a feature for
    // level 5 is reached, as 4 + 1 >= 5.
    const auto reached = [this](int unlockLevel) { return maxLevelGlobal + 1 >= unlockLevel; };
    if (!IsHeroesUnlocked() && reached(RemoteConfigsLoader::CharactersReworkConfig.unlockLevel)) UnlockHeroes();
    if (!gearManager->IsGearUnlocked() && reached(RemoteConfigsLoader::GearConfig.gearUnlockLevel))
        gearManager->UnlockGear();
    if (!gatchaManager->IsGatchaUnlocked() && reached(RemoteConfigsLoader::GatchaRemoteConfig.unlockLevel))
        gatchaManager->UnlockGatcha();
}

void R::StartMenu() {
    mainMenu = Scenes::FindComponent<MainMenu>();
    ReloadSceneSettings::pvpMode = false;
    // A player who left during a game keeps the saved selection; otherwise the menu opens on the
    // furthest level.
    if (!SaveManager::get->GetLeftDuringAGame()) SetCurrentLevelToMaxLevel();

    haptics->Init();
    questsManager->Init();
    socialModeManager->Init();
    stats->Init();
    itemsManager->Init();
    pvpRankingManager->Init();
    mainMenu->Init();
    if (hasMusic) SoundManager::get->PlayLoop("menu_music", 0, true);
}

void R::StartGame() {
    // All three are looked up before the first Init below, so each can reach the others through
    // the registry.
    game = Scenes::FindComponent<GameManager>();
    levelManager = Scenes::FindComponent<LevelManager>();
    ui = Scenes::FindComponent<UIManager>();

    haptics->Init();
    levelManager->Init();
    questsManager->Init();
    socialModeManager->Init();
    stats->Init();
    itemsManager->Init();
    game->Init();
    ui->Init();
    // A resumed run keeps its in-run currency; a new one has it reset.
    if (!ReloadSceneSettings::resumePreviousGame) economyManager->ResetCurrency(CurrencyType::Ingame);
    if (hasMusic) SoundManager::get->PlayLoop(levelManager->level->musicName, 0, true);
}

void R::Update() {
    // The keys below hand out currency, so they work in debug builds only.
    if (!Device::IsDebugBuild()) return;
    if (Input::WasKeyPressedThisFrame(Key{'M'}))
        economyManager->AddCurrency(CurrencyType::Soft, kDebugSoftGift, PlacementTransaction::NotSpecified, false);
    if (Input::WasKeyPressedThisFrame(Key{'T'}))
        economyManager->AddCurrency(CurrencyType::HeroToken, 1, PlacementTransaction::NotSpecified, false);
}

void R::RestoreTimeScale() {
    // A forced scale wins over fast-forward. As -1 stands for none, even 0 can be forced.
    if (cheatForceTimeScale != kNoForcedTimeScale) {
        Time::scale = static_cast<float>(cheatForceTimeScale);
    } else {
        // The game manager is empty in the menu, and fast-forward counts only in the battle phase;
        // otherwise the scale is 1.
        Time::scale = game && game->inFastForward && game->phase == GamePhase::Battle ? GS->fastForwardSpeed : 1;
    }
    Log::Info("Setting timescale to:{}", ToText(Time::scale));
}

void R::Clean() {
    // The menu has no level manager, so the mode is checked before it is used.
    if (mode == Mode::Game) levelManager->UnloadBackground();
}

// The name is taken by value because the coroutine outlives the call that started it.
Sequence R::LoadSceneCoroutine(std::string sceneName) {
    // StartGame sets ui and StartMenu sets mainMenu, so the loading screen shown is that of the
    // scene being left.
    if (ui) ui->loadingScreen->SetActive(true);
    if (mainMenu) mainMenu->loadingScreen->SetActive(true);
    // The loading screen is drawn once before the work begins.
    co_await NextFrame();
    Scenes::Load(sceneName);
}

}  // namespace zolvane
