/*
 * Fills two debugger pages with the state of the ad SDK and of its context connector. The labels
 * hold what was read while the page was set up; both classes ask to be set up again when shown,
 * which refreshes them.
 */
#include "debug/pages/ostrel_pages.h"

#include "engine/platform/device.h"
#include "services/ostrel/ostrel_context_sdk.h"
#include "services/ostrel/ostrel_sdk.h"

namespace zolvane {
namespace {

std::string YesOrNo(bool value) {
    return value ? "Yes" : "No";
}

}  // namespace

void OstrelDebuggerScreen::SetupScreen(Ref<DebugScreen> screen) {
    screen->Label("Status");
    screen->Label("Ostrel Initialized", YesOrNo(OstrelSdk::IsSdkInitialized()));
    screen->Label("Debug Settings");
    // Each switch writes to two places. The toggle takes its starting state from the stored
    // preference, while the second call tells the SDK at once; without it only the preference
    // would change.
    screen->Toggle("Enable Test Ads", OstrelPreferences::IsTestAdsEnabled(), [](bool on) {
        OstrelPreferences::SetTestAdsEnabled(on);
        OstrelSdk::SetTestAdsEnabled(on);
    });
    screen->Toggle("Enable Debug Mode", OstrelPreferences::IsDebugModeEnabled(), [](bool on) {
        OstrelPreferences::SetDebugModeEnabled(on);
        OstrelSdk::SetDebugModeEnabled(on);
    });
    screen->Button("Copy SDK Info", [] {
        // With no snapshot to copy, the clipboard keeps what it had.
        if (const std::optional<std::string> info = OstrelSdk::LogSdkStateSnapshot()) Device::SetClipboard(*info);
    });
}

void OstrelContextSDKDebuggerScreen::SetupScreen(Ref<DebugScreen> screen) {
    const OstrelContextSDKConfiguration& configuration = OstrelContextSDK::LoadedContextSDKConfiguration;
    screen->Label("Status");
    screen->Label("Initialized", YesOrNo(OstrelContextSDK::IsSdkInitialized));
    screen->Label("Orvell Settings");
    screen->Label("Enabled", YesOrNo(configuration.enabled));
    screen->Label("Delay", Format("{0} ms", configuration.delay));
    screen->Label("Infos");
    screen->Label("SDK Version", OstrelContextSDK::SDKVersion);
    screen->Label("Golden Signals", OstrelContextSDK::LatestSignals().Dump());
    // The signals are fetched again at the press, so the copied text can be newer than the label
    // above.
    screen->Button("Copy Golden Signals", [] { Device::SetClipboard(OstrelContextSDK::LatestSignals().Dump(true)); });
}

}  // namespace zolvane
