#pragma once

#include "debug/debugger/debug_screen.h"
#include "foundation/prelude.h"

namespace zolvane {

/// The remote configuration as its service would describe it to a tester.
struct DebugOrvixManager {
    /// On the desktop the configurations are those of the settings file. Like the service that they stand in for, they
    /// cannot be had without a network.
    static void LoadDebugConfigurations(const std::function<void(const Json& configurations)>& onSuccess,
                                        const std::function<void(const std::string& message)>& onError);
};

/// The debugger's screen for the remote configuration: the player's A/B tests, and what overrides the defaults.
class OrvellHomeDebugScreen : public DebugScreen {
public:
    void Initialize() { title = "Orvell"; }
    void Load();

private:
    void Start() override { Load(); }
    void ShowConfigurations(const Json& configurations);
    void ShowError(const std::string& message);
};

}  // namespace zolvane
