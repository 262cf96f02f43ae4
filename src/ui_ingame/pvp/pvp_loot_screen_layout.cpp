/*
 * Builds the screen for a new PvP rank on top of a finished loot screen: `PvpLootScreen` is added
 * to the same root that already holds the chest. A row with the old emblem, an arrow and the new
 * emblem then pops in over it, and building that row fills the screen's icon and text fields.
 */
#include "ui_ingame/pvp/pvp_loot_screen.h"

#include "ui_ingame/loot/loot_screen.h"
#include "ui_ingame/pvp/pvp_layout_parts.h"
#include "ui_kit/buttons.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

Node Emblem(std::string name, float side, Tone tone, Ref<Image>& icon, Ref<Text>& number) {
    return Icon(std::move(name), {}, side).As(icon).Holds({Badge("Number", tone).CenterAt(Anchor::Bottom).As(number)});
}

}  // namespace

Ref<PvpLootScreen> BuildPvpLootScreen() {
    const Ref<LootScreen> chest = BuildLootScreen("Pvp.RankUp");
    const Node root = Node(chest).Named("PvpRankUp");
    // The component has to exist before the row, because the emblems store their parts in its
    // fields.
    const auto screen = root.Add<PvpLootScreen>();
    screen->basicLootScreen = chest;
    // Nothing of the finished match shows through.
    chest->baseAlphaBackground = 1;
    Node(chest->buttonContinue).OnClick(screen, &PvpLootScreen::OnContinueClicked);
    root.Holds({
        PoppingIn(Row("Ranks", kMargin).CenterAt(Anchor::Top, 0, -230))
            .Holds({
                Emblem("Previous", 190, Tone::Gray, screen->previousRankIcon, screen->previousRankText),
                Icon("Arrow", "icons/arrow", 100),
                Emblem("New", 260, Tone::Gold, screen->newRankIcon, screen->newRankText),
            }),
    });
    return screen;
}

}  // namespace zolvane
