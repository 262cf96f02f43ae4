#pragma once

#include "debug/debugger/debug_screen.h"
#include "foundation/prelude.h"

namespace zolvane {

/// The debug options: shifts of the server-synced clock. The game's calendar has its own, in the cheats menu.
struct SROptions {
    static constexpr const char* TRUSTEDTIME = "TrustedTime";

    static void ResetToNow();
    static void AddOneDay();
    static void AddOneHour();
    static void MinusOneHour();
};

/// The debugger's screen with a button for each option, under its category.
class OptionsPanel : public DebugScreen {
public:
    void Initialize();
};

}  // namespace zolvane
