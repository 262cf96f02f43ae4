#include "debug/debugger/custom_debugger.h"

namespace zolvane {

void CustomDebuggerScreen::Initialize(Shared<CustomDebugger> page) {
    debugger = std::move(page);
    SetupScreen();
}

void CustomDebuggerScreen::SetupScreen() {
    // A broken page keeps the widgets that it got so far, and leaves the other pages alone.
    try {
        title = debugger->GetTitle();
        debugger->SetupScreen(this);
    } catch (const std::exception& error) {
        Log::Error("[Debugger] The page \"{}\" failed to set itself up: {}", title, error.what());
    }
}

void CustomDebuggerScreen::OnScreenShow() {
    if (debugger->ReSetupScreenOnShown()) ReSetupScreen();
}

void CustomDebuggerScreen::ReSetupScreen() {
    ClearDisplay();
    SetupScreen();
}

}  // namespace zolvane
