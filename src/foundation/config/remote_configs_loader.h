/*
 * Gives the whole program one set of configuration items, held in static members that can be read
 * without an instance. The component exists to wait for the SDK and then overwrite them, each as a
 * whole object. A value read before that is a default and may differ afterwards, so check
 * IsInitialized() where the difference matters.
 */
#pragma once

#include "foundation/config/remote_configs.h"
#include "foundation/prelude.h"

namespace zolvane {

/// Holds the items of the remote configuration. They have their defaults until the SDK has started, and are fetched
/// once then. Read them where they are needed rather than keeping a copy.
class RemoteConfigsLoader : public Component {
public:
    // Searches the scenes while no instance is known, so it also works before OnWake has run. The
    // result is null if the search finds nothing, so check it before calling IsInitialized().
    static Ref<RemoteConfigsLoader> Instance();
    bool IsInitialized() const { return isInitialized; }
    // Static, since it touches nothing but the static items. Calling it directly fetches them
    // again, but does not set isInitialized.
    static void InitializeRemoteConfig();

    // The member has the name of its type and hides it within the class, so the type needs its
    // `zolvane::` qualifier. Inside the class the bare name means the object.
    static inline zolvane::GearConfig GearConfig;
    static inline zolvane::SkillsProgressionControlled SkillsProgressionConfig;
    static inline zolvane::HCFocus HCFocus;
    static inline zolvane::DifficultyCurveIntraLevel DifficultyCurveIntraLevel;
    static inline zolvane::DifficultyEnemiesGlobalSettings DifficultyEnemiesGlobalSettings;
    static inline zolvane::EconomySettings EconomySettings;
    static inline zolvane::WavePLSettings WavePLSettings;
    static inline zolvane::QuestsConfig QuestsConfig;
    static inline zolvane::BlackMarketConfig BlackMarketConfig;
    static inline zolvane::UnlockSlotWithRVConfig UnlockSlotWithRVConfig;
    static inline zolvane::BoostersConfig BoostersConfig;
    static inline zolvane::StoreValidationConfig StoreValidationConfig;
    static inline zolvane::CharactersReworkConfig CharactersReworkConfig;
    static inline zolvane::IAPAvailableSetupConfig IAPAvailableSetupConfig;
    static inline zolvane::SocialModeConfig SocialModeConfig;
    static inline zolvane::NewCollections NewCollectionsConfig;
    static inline zolvane::GatchaRemoteConfig GatchaRemoteConfig;
    static inline zolvane::ProgressTrackConfig ProgressTrackConfig;
    static inline zolvane::StoreConfig StoreConfig;
    static inline zolvane::StartupOffersConfig StartupOffersConfig;
    static inline zolvane::WardrobeConfig WardrobeConfig;
    static inline zolvane::PvPConfig PvPConfig;
    static inline zolvane::HardWaveConfig HardWaveConfig;
    static inline zolvane::WeaponsConfig WeaponsConfig;
    static inline zolvane::ShopUpgradesConfig ShopUpgradesConfig;
    static inline zolvane::BagExtensionConfig BagExtensionConfig;
    static inline zolvane::PaidIGItems PaidIGItems;
    static inline zolvane::NewRVItemsVisuals NewRVItemsVisuals;
    static inline zolvane::ComplianceConfig ComplianceConfig;

private:
    void OnWake() override;
    void OnPelmoraInitFinished();

    static inline Ref<RemoteConfigsLoader> _instance;
    bool isInitialized = false;
};

}  // namespace zolvane
