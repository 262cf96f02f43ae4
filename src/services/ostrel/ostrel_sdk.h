#pragma once

#include "foundation/prelude.h"
#include "services/ostrel/ostrel_platform.h"

namespace zolvane {

struct OstrelContextSDKConfiguration;

using OstrelParameters = OrderedMap<std::string, std::string>;

/// The entry point of the publisher's own ad network, which runs in a native plugin. The module gives the plugin its
/// parameters and the publisher signals and, when it stands alone, loads and shows its ads.
class OstrelSdk {
public:
    static constexpr const char* PluginVersion = "2.1.0";

    /// A second call sends the parameters again, and restarts nothing.
    static void Initialize(OstrelSdkInitializationMode initializationMode, bool consent,
                           const OstrelParameters& extraParameters,
                           const OstrelContextSDKConfiguration& contextSDKConfiguration);
    /// Back to how the process began; for when the services are closed.
    static void Shutdown();

    static bool IsSdkInitialized() { return Platform().IsInitialized(); }
    static void SetSdkParameter(const std::string& key, const std::string& value) {
        Platform().SetSdkParameter(key, value);
    }
    static void SetExtraParameter(const std::string& key, const std::string& value) { SetSdkParameter(key, value); }
    static void SetPublisherSignal(const std::string& key, const std::string& value) {
        Platform().SetPublisherSignal(key, value);
    }
    static void SetPublisherSignals(const std::string& json) { Platform().SetPublisherSignals(json); }
    static void SetExtraParameters(const std::string& json) { SetPublisherSignals(json); }
    // These two leave the stored switches alone.
    static void SetTestAdsEnabled(bool enabled) { Platform().SetTestAdsEnabled(enabled); }
    static void SetDebugModeEnabled(bool enabled) { Platform().SetDebugModeEnabled(enabled); }

    /// The plugin's own account of itself.
    static std::optional<std::string> LogSdkStateSnapshot() { return Platform().LogSdkDebugInfo(); }
    /// The publisher signals last sent.
    static std::optional<std::string> LogSdkDebugInfo();

    static void LoadInterstitial() { Platform().LoadInterstitial(); }
    static bool IsInterstitialReady() { return Platform().IsInterstitialReady(); }
    static void ShowInterstitial() { Platform().ShowInterstitial(); }
    static void LoadRewardedAd() { Platform().LoadRewardedAd(); }
    static bool IsRewardedAdReady() { return Platform().IsRewardedAdReady(); }
    static void ShowRewardedAd() { Platform().ShowRewardedAd(); }

private:
    static IOstrelSdk& Platform();

    static inline std::unique_ptr<IOstrelSdk> platformSdk;
};

/// The two switches of the debugger's page, kept in the key-value store.
class OstrelPreferences {
public:
    static bool IsTestAdsEnabled() { return GetBool(kTestAdsKey); }
    static void SetTestAdsEnabled(bool enabled) { SetBool(kTestAdsKey, enabled); }
    static bool IsDebugModeEnabled() { return GetBool(kDebugModeKey); }
    static void SetDebugModeEnabled(bool enabled) { SetBool(kDebugModeKey, enabled); }

private:
    static constexpr const char* kTestAdsKey = "ostrel_test_ads_enabled";
    static constexpr const char* kDebugModeKey = "ostrel_debug_mode_enabled";

    static bool GetBool(const std::string& key);
    static void SetBool(const std::string& key, bool value);
};

/// How the ads layer starts the module.
class OstrelSdkInitializer {
public:
    static void SetupSdk(OstrelSdkInitializationMode initializationMode, bool consent,
                         const OstrelParameters& extraParameters = {});

private:
    static OstrelContextSDKConfiguration LoadContextSDKConfiguration();
};

}  // namespace zolvane
