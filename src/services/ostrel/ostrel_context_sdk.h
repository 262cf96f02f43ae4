#pragma once

#include "foundation/prelude.h"

namespace zolvane {

enum class OstrelAdFormat { RewardedVideo, Interstitial };

/// A remote-configuration item.
struct OstrelContextSDKConfiguration {
    static constexpr std::string_view kName = "OstrelContextSDKConfiguration";
    static constexpr unsigned DefaultDelay = 150;

    bool enabled = true;
    /// In milliseconds.
    unsigned delay = DefaultDelay;

    JSON_FIELDS(enabled, delay);
};

/// The same settings under their older name.
struct ContextSDKConfiguration : OstrelContextSDKConfiguration {
    static constexpr std::string_view kName = "ContextSDKConfiguration";
};

struct OstrelContextSDKTriggerNames {
    static constexpr const char* TriggerBeforeBidRequest = "before_bid_request";
    static constexpr const char* TriggerADLoadRequest = "ad_load_request";
    static constexpr const char* TriggerADLoaded = "ad_loaded";
    static constexpr const char* TriggerADShown = "ad_shown";
    static constexpr const char* TriggerADShowFailed = "ad_show_failed";
    static constexpr const char* TriggerADClicked = "ad_clicked";
    static constexpr const char* TriggerADClosed = "ad_closed";
    static constexpr const char* Unknown = "unknown";
};

/// An outside vendor's source of contextual signals. Signals are JSON objects; an empty placement is none.
class IOstrelContextSDK {
public:
    virtual ~IOstrelContextSDK() = default;

    virtual void Initialize(unsigned delay) = 0;
    /// The callback may come later, on any thread, or never.
    virtual void GetSignals(const std::string& trigger, const std::string& adId, const std::string& placement,
                            std::function<void(Json)> callback) = 0;
    virtual Json GetLatestSignals() = 0;
};

/// The only source that there is here: it never has signals.
class OstrelContextSDKUnsupportedPlatform : public IOstrelContextSDK {
public:
    static constexpr bool IsInitialized = false;
    static constexpr const char* ContextSDKVersion = "";

    void Initialize(unsigned) override {}
    void GetSignals(const std::string&, const std::string&, const std::string&, std::function<void(Json)>) override {}
    Json GetLatestSignals() override { return Json::Object(); }
};

/// Tells the source each step of an ad's life, and remembers its latest answer for the debugger's page.
class OstrelContextSDK {
public:
    explicit OstrelContextSDK(Shared<IOstrelContextSDK> platformSdk = MakeShared<OstrelContextSDKUnsupportedPlatform>())
        : platformSdk(std::move(platformSdk)) {}

    /// With a disabled configuration everything else does nothing.
    void Initialize(const OstrelContextSDKConfiguration& config);
    void RefreshSignal(const std::string& trigger, const std::string& id, const std::string& placement) const;
    Json GetLatestSignals() const;

    static inline OstrelContextSDKConfiguration LoadedContextSDKConfiguration;
    static constexpr bool IsSdkInitialized = OstrelContextSDKUnsupportedPlatform::IsInitialized;
    static constexpr const char* SDKVersion = OstrelContextSDKUnsupportedPlatform::ContextSDKVersion;
    static Json LatestSignals();
    static std::string LatestPlacement();

private:
    static void SaveSignals(Json signals);

    Shared<IOstrelContextSDK> platformSdk;
    bool isInitialized = false;
};

/// The connector as the publisher signals use it.
class OstrelContextSDKSignalsCollector {
public:
    explicit OstrelContextSDKSignalsCollector(const OstrelContextSDKConfiguration& config,
                                              OstrelContextSDK contextSDK = OstrelContextSDK());

    Json GetLatestSignals() const { return contextSDK.GetLatestSignals(); }

    void OnAdLoadRequestEvent(const std::string& id, OstrelAdFormat adFormat) const {
        Refresh(Triggers::TriggerADLoadRequest, id, adFormat);
    }
    void OnAdLoadedEvent(const std::string& id, OstrelAdFormat adFormat) const {
        Refresh(Triggers::TriggerADLoaded, id, adFormat);
    }
    void OnAdShownEvent(const std::string& id, OstrelAdFormat adFormat) const {
        Refresh(Triggers::TriggerADShown, id, adFormat);
    }
    void OnAdShowFailedEvent(const std::string& id, OstrelAdFormat adFormat) const {
        Refresh(Triggers::TriggerADShowFailed, id, adFormat);
    }
    void OnAdClickedEvent(const std::string& id, OstrelAdFormat adFormat) const {
        Refresh(Triggers::TriggerADClicked, id, adFormat);
    }
    void OnAdClosedEvent(const std::string& id, OstrelAdFormat adFormat) const;

private:
    using Triggers = OstrelContextSDKTriggerNames;

    void Refresh(const char* trigger, const std::string& id, OstrelAdFormat adFormat) const;

    OstrelContextSDK contextSDK;
};

struct OstrelContextSdkUtils {
    /// For a source that gives every signal as text: each becomes a boolean or a number where it reads as one.
    static Json ConvertToTypedValues(const OrderedMap<std::string, std::string>& values);
};

}  // namespace zolvane
