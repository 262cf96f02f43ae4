/*
 * Builds the round result screen: two contender cards that slide in from the sides, crossed by a
 * swords icon, over a panel with rounds and hearts and a column of buttons. Widgets are stored in
 * the fields of PvpEndTransitionScreen as the tree is built, so the component has to exist before
 * its children.
 */
#include "ui_ingame/pvp/pvp_end_transition_screen.h"

#include "ui_ingame/pvp/heart_panel.h"
#include "ui_ingame/pvp/pvp_layout_parts.h"
#include "ui_ingame/pvp/pvp_player_ui.h"
#include "ui_ingame/pvp/rounds_bar.h"
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_kit/kit.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

using namespace kit;

namespace {

// Two cards centred at -268 and 268 reach from -518 to 518, which is the 1036 width of the match
// panel below them. Change these numbers together.
constexpr float kCardWidth = 500;

// The field is taken by reference and filled before the children are made, since they store
// themselves in the new component. Both result docks are built, and PvpPlayerUI is given them to
// switch between.
Node Contender(std::string name, Tone tone, Ref<PvpPlayerUI>& field) {
    const Node root = Card(std::move(name), tone).Size(kCardWidth, 860);
    const auto player = field = root.Add<PvpPlayerUI>();
    return root.Holds({
        Node("Won")
            .Size(0)
            .At(0, 150)
            .As(player->winDock)
            .Holds({
                Rays(520, kWhite.WithAlpha(0.45f)),
                PoppingIn(Ribbon("Result", "Pvp.Winner", Tone::Gold, 490).At(0, 290)),
            }),
        Node("Lost")
            .Size(0)
            .At(0, 150)
            .As(player->looseDock)
            .Holds({
                Ribbon("Result", "Pvp.Loser", Tone::Gray, 490).At(0, 290),
            }),
        Node(BuildHeroPortrait(400)).At(0, 130).As(player->heroPortrait),
        Label("Name", kHeading).Width(kCardWidth - 60).At(0, -150).As(player->playerNameTexts),
        Label("Level").Width(kCardWidth - 60).At(0, -222).Tint(kGold).As(player->levelTexts),
        Pill("Damage")
            .Size(kCardWidth - 70, 84)
            .At(0, -325)
            .Holds({
                Label("Label").Stretch({24, 0}).As(player->damageDoneText),
            }),
    });
}

}  // namespace

Ref<PvpEndTransitionScreen> BuildPvpEndTransitionScreen() {
    using Screen = PvpEndTransitionScreen;
    // Starts hidden; Show activates it.
    const Node root = Layer("PvpRoundEnd").Inactive();
    const auto screen = root.Add<Screen>();
    // SlidingIn reads the position its node has at that moment, so At has to come before it. The
    // revive button gets no click handler here, because ShowButtons passes its callbacks along
    // with the price. Continue and Results are both in the column, and ShowButtons leaves one of
    // them active.
    root.Holds({
        Backdrop("Background", kPanelDark, kNight).PointerTarget(),
        SlidingIn(Contender("Player", Tone::Blue, screen->playerUI).At(-268, 470), -600),
        SlidingIn(Contender("Opponent", Tone::Red, screen->opponentUI).At(268, 470), 600),
        PoppingIn(Icon("Swords", "icons/swords", 170).At(0, 560)),
        Panel("Match").Size(1036, 440).At(0, -230).Holds({
            Node(BuildRoundsBar(150)).At(0, 95).As(screen->roundBar),
            Node(BuildHeartPanel(130)).At(0, -85).As(screen->heartPanel),
        }),
        Column("Buttons").At(0, -760).Holds({
            Node(BuildButtonPurchase("Revive", Tone::Green)).Width(620).As(screen->reviveButton),
            TextButton("Continue", Tone::Gold, "Common.Continue")
                .Width(620)
                .As(screen->continueButton)
                .OnClick(screen, &Screen::OnContinueClicked),
            TextButton("Next", Tone::Gold, "Pvp.Results")
                .Width(620)
                .As(screen->resultsButton)
                .OnClick(screen, &Screen::OnResultClicked),
        }),
    });
    return screen;
}

}  // namespace zolvane
