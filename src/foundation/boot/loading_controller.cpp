/*
 * Brings the game from launch or reload to its first scene. Waking subscribes to the SDK and
 * settles the language; Start then calls the backend and runs InitialLoad as a coroutine. The two
 * callbacks raise flags that this coroutine polls, after which it waits for the remote
 * configuration, makes the service bridges, loads the content and picks a scene. Content must come
 * before the scene, since LoadGameScene takes level 0 from it.
 */
#include "foundation/boot/loading_controller.h"

#include "backend/nakama_manager.h"
#include "backend/zolvane_cloud_data_config.h"
#include "engine/platform/device.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/economy_global_config.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "services/bridges/zolvane_ads.h"
#include "services/bridges/zolvane_analytics.h"
#include "services/bridges/zolvane_iap.h"
#include "services/sdk/pelmora.h"

namespace zolvane {

namespace {

constexpr float MINIMUM_WAIT = 1;
// Progress follows time, not work: 20 steps of 0.1 seconds fill the bar in about 2 seconds,
// however long the services take.
constexpr float PERCENT_PER_STEP = 0.05f;
constexpr float kSecondsPerStep = 0.1f;

// English is left out because it is the fallback for whatever isn't listed.
constexpr std::string_view kOfferedLanguages[] = {"DE", "ES", "FR", "ID",    "IT",   "JA",
                                                  "KO", "PT", "RU", "ZH-CN", "ZH-TW"};

/// A reload of the game finds its bridges still there. A second purchases bridge would grant every purchase twice.
template <class Bridge>
Ref<Bridge> EnsureBridge(std::string name) {
    if (const Ref<Bridge> existing = Scenes::FindComponent<Bridge>()) return existing;
    return Object::Create(std::move(name), Scenes::KeptRoot())->Add<Bridge>();
}

void CreateBridges() {
    EnsureBridge<ZolvaneAnalytics>("ZolvaneAnalytics");
    EnsureBridge<ZolvaneAds>("ZolvaneAds");
    // Assigned to a bridge that was found as well as to a new one, so a reload renews its economy
    // data.
    EnsureBridge<ZolvaneIAP>("ZolvaneIAP")->shopEconomy = GameAssets::Economy()->ShopEconomyDatas.at(0);
}

bool IsRemoteConfigurationRead() {
    const Ref<RemoteConfigsLoader> loader = RemoteConfigsLoader::Instance();
    // A loader that doesn't exist yet counts as unread, so the wait goes on.
    return loader && loader->IsInitialized();
}

}  // namespace

void LoadingController::OnWake() {
    // The wait below is in game time, and a reload may come from a paused game.
    Time::scale = 1;
    Pelmora::SubscribeOnInitFinishedEvent(this, [this](const PelmoraInitCallbackResult&) { _pelmoraLoaded = true; });
    InitLanguage();
}

void LoadingController::InitLanguage() {
    std::string code = SaveManager::get->GetLanguage();
    // Only without a saved code is the device asked. The result is saved, so a later change of the
    // device's language has no effect.
    if (code.empty()) {
        code = LocalizationLanguageCode::SystemLanguageToLanguageCode();
        if (!Contains(kOfferedLanguages, code)) code = LocalizationLanguageCode::englishLanguageCode;
        SaveManager::get->SetLanguage(code);
    }
    Localization::SetLanguage(code);
}

void LoadingController::Start() {
    NakamaManager::Instance->StartServer(MakeShared<ZolvaneCloudDataConfig>(),
                                         Weak(this, [this] { OnNakamaComplete(); }));
    Run(InitialLoad());
}

void LoadingController::OnNakamaComplete() {
    _nakamaLoaded = true;
    SaveManager::get->OnNakamaInit();
}

Sequence LoadingController::InitialLoad() {
    Log::Info("LOADING STARTED...");
    // Real time, for the log; startTime is game time, for the minimum wait.
    const DateTime loadingStart = Clock::UtcNow();
    const double startTime = Time::Now();
    Device::KeepScreenAwake(true);

    while (!_pelmoraLoaded || !_nakamaLoaded || Time::Now() - startTime < MINIMUM_WAIT) {
        co_await Seconds(kSecondsPerStep);
        if (_PXProgress <= 1) _PXProgress += PERCENT_PER_STEP;
    }
    // Services that are ready early leave the bar partly filled, so it jumps to full here and
    // stays there while the configuration is awaited.
    _PXProgress = 1;
    Pelmora::UnSubscribeOnInitFinishedEvent(this);
    co_await Until(IsRemoteConfigurationRead);

    CreateBridges();
    Log::Info("LOADING MAIN SCENE...");
    LoadContent();
    if (SaveManager::get->GetFirstTutoShown()) {
        LoadMainMenu();
    } else {
        LoadGameScene();
    }
    Pelmora::OnGameInteractable();
    Log::Info("loading time (ticks) : {}", (Clock::UtcNow() - loadingStart).Ticks());
}

void LoadingController::LoadContent() {
    GS->LoadSpawnPresets();
    GS->LoadLevelsFromJSON();
    GS->LoadEnemiesFromJSON();
    GS->LoadItemsFromJSON();
    GS->LoadRewardsFromJSON();
}

void LoadingController::LoadMainMenu() {
    Scenes::Load(kMenuScene);
}

void LoadingController::LoadGameScene() {
    // These static settings carry the choice across the scene change, so they are set before Load.
    ReloadSceneSettings::currentLevelData = GS->levels.at(0);
    ReloadSceneSettings::pvpMode = false;
    Scenes::Load(kGameScene);
}

}  // namespace zolvane
