/*
 * Starts the plugin and relays calls to it by method name. Initialize applies the stored switches
 * in both modes; standalone, it also starts the plugin with a callback that leads its events to
 * OstrelSdkCallbacks.
 */
#include "services/ostrel/ostrel_platform.h"

#include "services/ostrel/ostrel_callbacks.h"
#include "services/ostrel/ostrel_logger.h"
#include "services/ostrel/ostrel_sdk.h"

namespace zolvane {

void OstrelSdkBase::Initialize(OstrelSdkInitializationMode mode) {
    if (std::exchange(isInitialized, true)) return;
    try {
        ApplyPreferences();
        if (mode != OstrelSdkInitializationMode::Standalone) return;
        // Comes before the plugin starts, so the main thread's id is known when the first event
        // arrives.
        OstrelMainThreadExecutor::InitializeIfNeeded();
        InitializeSdk();
    } catch (const std::exception& error) {
        OstrelLogger::LogError(std::string("OstrelSdkInitializer initialization failed: ") + error.what());
    }
}

void OstrelSdkBase::ApplyPreferences() {
    SetTestAdsEnabled(OstrelPreferences::IsTestAdsEnabled());
    SetDebugModeEnabled(OstrelPreferences::IsDebugModeEnabled());
}

void OstrelSdkBase::HandleEventBackgroundCallback(const std::string& propsStr) {
    // ForwardEvent throws on malformed JSON; catching it here keeps the exception from unwinding
    // into the plugin's thread.
    try {
        OstrelSdkCallbacks::ForwardEvent(propsStr);
    } catch (const std::exception& error) {
        OstrelLogger::LogError(std::string("Publisher callback execution failed: ") + error.what());
    }
}

Json OstrelSdkAndroid::Call(std::string_view method, std::initializer_list<Json> arguments) {
    // Without a plugin the result is null, which the queries compare with true and so answer no.
    return PluginClass ? PluginClass->CallStatic(method, std::vector<Json>(arguments)) : Json();
}

void OstrelSdkAndroid::InitializeSdk() {
    if (PluginClass) PluginClass->CallStatic("initialize", HandleEventBackgroundCallback);
}

void OstrelSdkAndroid::SetDebugModeEnabled(bool enabled) {
    Call("setVerboseLogging", {enabled});
    if (enabled) SetSdkParameter("diagnostic_sampling_percentage", "100");
}

std::optional<std::string> OstrelSdkAndroid::LogSdkDebugInfo() {
    const Json text = Call("logSdkDebugInfo");
    return text.IsNull() ? std::nullopt : std::optional(text.Text());
}

}  // namespace zolvane
