#pragma once

#include "debug/debugger/debug_screen.h"
#include "foundation/prelude.h"

namespace zolvane {

/// What the game or a module adds to the debugger: a page that fills itself. List a new one in debug/pages/pages.cpp.
class CustomDebugger {
public:
    virtual ~CustomDebugger() = default;

    /// Whether the page is built anew each time that it is shown.
    virtual bool ReSetupScreenOnShown() const { return false; }
    virtual std::string GetTitle() const = 0;
    /// Pages are listed by this, then by title.
    virtual int GetOrderIndex() const { return 0; }
    virtual void SetupScreen(Ref<DebugScreen> screen) = 0;
};

struct DebugCustomUtility {
    /// A new instance of every page, in order.
    static std::vector<Shared<CustomDebugger>> GetAllCustomDebugger();
};

/// The screen that shows one such page, and owns it.
class CustomDebuggerScreen : public DebugScreen {
public:
    void Initialize(Shared<CustomDebugger> page);
    void OnScreenShow() override;

private:
    void SetupScreen();
    void ReSetupScreen();

    Shared<CustomDebugger> debugger;
};

}  // namespace zolvane
