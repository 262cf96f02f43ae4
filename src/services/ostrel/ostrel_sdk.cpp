/*
 * Starts the module: SetupSdk installs the logger and picks the signals configuration, then
 * OstrelSdk::Initialize starts the publisher signals, sends the parameters and starts the
 * platform.
 */
#include "services/ostrel/ostrel_sdk.h"

#include "engine/platform/prefs.h"
#include "services/ostrel/ostrel_context_sdk.h"
#include "services/ostrel/ostrel_logger.h"
#include "services/ostrel/signals/ostrel_publisher_signals.h"
#include "services/sdk/helpers.h"
#include "services/sdk/pelmora.h"

namespace zolvane {

// Created on first use. After Shutdown the next call makes a new object, which can be initialized
// again.
IOstrelSdk& OstrelSdk::Platform() {
    if (!platformSdk) platformSdk = std::make_unique<OstrelSdkAndroid>();
    return *platformSdk;
}

void OstrelSdk::Initialize(OstrelSdkInitializationMode initializationMode, bool consent,
                           const OstrelParameters& extraParameters,
                           const OstrelContextSDKConfiguration& contextSDKConfiguration) {
    OstrelPublisherSignals::Initialize(consent, contextSDKConfiguration);
    if (PlatformUtils::kIsAndroid) SetSdkParameter("enable_self_attribution_tracking", "true");
    // Sent after the tracking parameter, so an extra one can replace it, but before "tcf_mode",
    // which therefore follows consent whatever the extras hold.
    for (const auto& [key, value] : extraParameters) SetSdkParameter(key, value);
    SetSdkParameter("tcf_mode", consent ? "1" : "2");
    Platform().Initialize(initializationMode);
}

void OstrelSdk::Shutdown() {
    OstrelPublisherSignals::Shutdown();
    platformSdk.reset();
}

std::optional<std::string> OstrelSdk::LogSdkDebugInfo() {
    return OstrelPublisherSignals::GetLastCollectedSignals();
}

bool OstrelPreferences::GetBool(const std::string& key) {
    // A key never stored reads as 0, so both switches start off.
    return Prefs::GetInt(key, 0) == 1;
}
void OstrelPreferences::SetBool(const std::string& key, bool value) {
    Prefs::SetInt(key, ToInt(value));
}

void OstrelSdkInitializer::SetupSdk(OstrelSdkInitializationMode initializationMode, bool consent,
                                    const OstrelParameters& extraParameters) {
    // Set first, so that lines logged during the start already go through it.
    OstrelLogger::CustomLogger = MakeShared<OstrelSdkCustomLogger>();
    OstrelSdk::Initialize(initializationMode, consent, extraParameters, LoadContextSDKConfiguration());
}

OstrelContextSDKConfiguration OstrelSdkInitializer::LoadContextSDKConfiguration() {
    // The item under the current name wins; the older name is read only when that is absent.
    if (const auto own = OrvellClient::GetItem<OstrelContextSDKConfiguration>()) return *own;
    return Pelmora::GetItemOrDefault<ContextSDKConfiguration>();
}

}  // namespace zolvane
