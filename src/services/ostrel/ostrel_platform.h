#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// With mediation the module only feeds the plugin; standalone it also starts it and hears its events.
enum class OstrelSdkInitializationMode { WithMediation, Standalone };

/// The bridge to the entry class of the ad network's native plugin. A desktop has none.
class OstrelPluginBridge {
public:
    /// Takes one event as JSON text, on the plugin's own thread.
    using EventCallback = std::function<void(const std::string& propsStr)>;

    virtual ~OstrelPluginBridge() = default;
    virtual Json CallStatic(std::string_view method, const std::vector<Json>& arguments) = 0;
    /// The one call whose argument is not data.
    virtual void CallStatic(std::string_view method, EventCallback onEvent) = 0;
};

/// What the module needs of a platform.
class IOstrelSdk {
public:
    virtual ~IOstrelSdk() = default;

    virtual void Initialize(OstrelSdkInitializationMode mode) = 0;
    virtual bool IsInitialized() = 0;
    virtual void SetDebugModeEnabled(bool enabled) = 0;
    virtual void SetSdkParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetPublisherSignal(const std::string& key, const std::string& value) = 0;
    virtual void SetPublisherSignals(const std::string& json) = 0;
    virtual void SetTestAdsEnabled(bool enabled) = 0;
    virtual std::optional<std::string> LogSdkDebugInfo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void ShowRewardedAd() = 0;
};

/// The start that all platforms share. It is tried once, whether or not it succeeds.
class OstrelSdkBase : public IOstrelSdk {
public:
    void Initialize(OstrelSdkInitializationMode mode) override;

protected:
    virtual void InitializeSdk() = 0;
    static void HandleEventBackgroundCallback(const std::string& propsStr);

private:
    void ApplyPreferences();

    bool isInitialized = false;
};

/// Calls the plugin's methods by name. Without a plugin every call is skipped and every query says no.
class OstrelSdkAndroid : public OstrelSdkBase {
public:
    static inline Shared<OstrelPluginBridge> PluginClass;

    bool IsInitialized() override { return Call("isInitialized") == true; }
    void SetDebugModeEnabled(bool enabled) override;
    void SetSdkParameter(const std::string& key, const std::string& value) override {
        Call("setSdkParameter", {key, value});
    }
    void SetPublisherSignal(const std::string& key, const std::string& value) override {
        Call("setPublisherSignal", {key, value});
    }
    void SetPublisherSignals(const std::string& json) override { Call("setPublisherSignals", {json}); }
    void SetTestAdsEnabled(bool enabled) override { Call("setTestMode", {enabled}); }
    std::optional<std::string> LogSdkDebugInfo() override;
    void LoadInterstitial() override { Call("loadInterstitial"); }
    bool IsInterstitialReady() override { return Call("isInterstitialReady") == true; }
    void ShowInterstitial() override { Call("showInterstitial"); }
    void LoadRewardedAd() override { Call("loadRewardedAd"); }
    bool IsRewardedAdReady() override { return Call("isRewardedAdReady") == true; }
    void ShowRewardedAd() override { Call("showRewardedAd"); }

private:
    void InitializeSdk() override;
    static Json Call(std::string_view method, std::initializer_list<Json> arguments = {});
};

}  // namespace zolvane
