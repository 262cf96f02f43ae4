/*
 * Shows the remote configuration on a debugger screen, or an error with a way to try again. Load
 * puts up a placeholder and asks for the configurations, and one of two callbacks then clears it
 * and fills the screen. The callback runs before the request returns, and the Retry button leads
 * back into Load.
 */
#include "debug/pages/orvell_debug_screen.h"

#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "services/sdk/remote_config/orvell_persistent_data.h"

namespace zolvane {

void DebugOrvixManager::LoadDebugConfigurations(const std::function<void(const Json&)>& onSuccess,
                                                const std::function<void(const std::string&)>& onError) {
    // Returning here keeps to one callback per call: after an error onSuccess is not reached.
    if (!Device::IsInternetReachable()) return onError("The network cannot be reached");
    onSuccess(Settings::Get().remoteConfig);
}

void OrvellHomeDebugScreen::Load() {
    ClearDisplay();
    Label("Loading...");
    DebugOrvixManager::LoadDebugConfigurations(
        [this](const Json& configurations) { ShowConfigurations(configurations); },
        [this](const std::string& message) { ShowError(message); });
}

void OrvellHomeDebugScreen::ShowConfigurations(const Json& configurations) {
    ClearDisplay();
    std::vector<std::string> tests;
    for (const ABTest& test : OrvellPersistentData::SavedABTests()) tests.push_back(test.Name);
    Label("A/B tests", tests.empty() ? "None" : Join(tests, ", "));

    if (configurations.Members().empty()) Label("Configuration", "The defaults");
    for (const auto& [name, item] : configurations.Members()) Label(name, item.Dump(true));
}

void OrvellHomeDebugScreen::ShowError(const std::string& message) {
    ClearDisplay();
    // The label gets a function that holds its own copy of the message, because the parameter is
    // only a reference and may not outlive this call.
    Label("", [message] { return message; }, true);
    Button("Retry", [this] { Load(); });
}

}  // namespace zolvane
