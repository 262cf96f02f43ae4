/*
 * Fills the shared configuration items from the SDK. One component acts as the instance: on waking
 * it subscribes to the end of the SDK's start and is kept across scenes, and the callback then
 * unsubscribes and fetches the items.
 */
#include "foundation/config/remote_configs_loader.h"

#include "services/sdk/pelmora.h"

namespace zolvane {

namespace {

// The fold assigns in the order of the arguments, and the type of each one selects the item to ask
// for. An item left out of the call keeps its defaults.
template <class... Items>
void Fetch(Items&... items) {
    ((items = Pelmora::GetItemOrDefault<Items>()), ...);
}

}  // namespace

Ref<RemoteConfigsLoader> RemoteConfigsLoader::Instance() {
    if (!_instance) _instance = Scenes::FindComponent<RemoteConfigsLoader>();
    return _instance;
}

void RemoteConfigsLoader::OnWake() {
    // Instance() may have found this component before it woke, so a set `_instance` alone does not
    // make it a duplicate. A real duplicate leaves before it subscribes.
    if (_instance && _instance != this) {
        object->Destroy();
        return;
    }
    _instance = this;
    Pelmora::SubscribeOnInitFinishedEvent(this, [this](const PelmoraInitCallbackResult&) { OnPelmoraInitFinished(); });
    object->KeepAcrossScenes();
}

void RemoteConfigsLoader::OnPelmoraInitFinished() {
    Pelmora::UnSubscribeOnInitFinishedEvent(this);
    isInitialized = true;
    InitializeRemoteConfig();
}

void RemoteConfigsLoader::InitializeRemoteConfig() {
    Fetch(GearConfig, SkillsProgressionConfig, HCFocus, DifficultyCurveIntraLevel, DifficultyEnemiesGlobalSettings,
          EconomySettings, WavePLSettings, QuestsConfig, BlackMarketConfig, UnlockSlotWithRVConfig, BoostersConfig,
          StoreValidationConfig, CharactersReworkConfig, IAPAvailableSetupConfig, SocialModeConfig,
          NewCollectionsConfig, GatchaRemoteConfig, ProgressTrackConfig, StoreConfig, StartupOffersConfig,
          WardrobeConfig, PvPConfig, HardWaveConfig, WeaponsConfig, ShopUpgradesConfig, BagExtensionConfig, PaidIGItems,
          NewRVItemsVisuals, ComplianceConfig);
}

}  // namespace zolvane
