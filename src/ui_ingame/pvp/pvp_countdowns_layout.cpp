/*
 * Builds the two full-screen layers that call out the start of a PvP round and its last seconds.
 * Both begin inactive, and their components keep the texts to change.
 */
#include "ui_ingame/pvp/pvp_start_cooldown_ui.h"

#include "ui_ingame/pvp/pvp_layout_parts.h"
#include "ui_ingame/pvp/time_up_screen.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

/// Between the two heroes, below the bot's bag.
Node Call(std::string name, std::string key, Color color) {
    // Half as large again as kHuge, with the same edge but a colour of its own.
    return Caption(std::move(name), std::move(key), {kHuge.size * 1.5f, color, kHuge.edge}).Width(1000).At(0, 470);
}

}  // namespace

Ref<PvpStartCooldownUI> BuildPvpStartCooldownUI() {
    const Node root = Layer("PvpStartCountdown").Inactive();
    const auto countdown = root.Add<PvpStartCooldownUI>();
    // Both texts share one spot, so they are meant to be seen in turn.
    root.Holds({
        PoppingIn(Call("Number", {}, kWhite)).As(countdown->timerTexts),
        PoppingIn(Call("Call", "Pvp.Fight", kGold)).As(countdown->fightTexts),
    });
    return countdown;
}

Ref<TimeUpScreen> BuildTimeUpScreen() {
    const Node root = Layer("PvpTimeUp").Inactive();
    const auto screen = root.Add<TimeUpScreen>();
    root.Holds({Call("Seconds", {}, kCherry).As(screen->timerText)});
    return screen;
}

}  // namespace zolvane
