#pragma once

#include "debug/debugger/custom_debugger.h"
#include "foundation/prelude.h"

namespace zolvane {

/// The state of the ad-network module, and its two stored switches.
class OstrelDebuggerScreen : public CustomDebugger {
public:
    bool ReSetupScreenOnShown() const override { return true; }
    std::string GetTitle() const override { return "Ostrel Debugger"; }
    void SetupScreen(Ref<DebugScreen> screen) override;
};

/// The state of its context-signals connector.
class OstrelContextSDKDebuggerScreen : public CustomDebugger {
public:
    bool ReSetupScreenOnShown() const override { return true; }
    std::string GetTitle() const override { return "ContextSDK Debugger"; }
    void SetupScreen(Ref<DebugScreen> screen) override;
};

}  // namespace zolvane
