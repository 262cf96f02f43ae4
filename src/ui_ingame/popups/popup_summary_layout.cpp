/*
 * Builds two popups around the same stats panel: a plain one with a cross, and the pause of a run
 * with the list of upgrades, a note and two answers. The parts that change are stored in fields,
 * for Show to fill.
 */
#include "ui_ingame/popups/popup_summary.h"

#include "ui_ingame/shop/upgrade_panel.h"
#include "ui_ingame/widgets/stat_cartel.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

// Takes the base type, so that both builders can use it. As fills statsPanel, which
// PopupSummary::Show uses unchecked in either popup.
Node Stats(Ref<PopupSummary> popup) {
    using enum StatType;
    return Node(BuildStatsPanel({Damage, MaxHealth, AtkSpeed, Defense, CritRate, CritDmg, Dodge, Luck, GoldGain,
                                 Lifesteal, PoisonDamage, AOESize}))
        .As(popup->statsPanel);
}

}  // namespace

Ref<PopupSummary> BuildPopupSummary() {
    const auto popup = Node("PopupSummary").Add<PopupSummary>();
    PopupFrame(
        popup,
        Dialog("Popups.Summary.Title").Holds({Stats(popup), CloseCross().OnClick(popup, &PopupSummary::Hide, false)}));
    return popup;
}

Ref<PopupSummaryGame> BuildPopupSummaryGame() {
    const auto popup = Node("PopupSummaryGame").Add<PopupSummaryGame>();
    // A pattern card, which ShowPassiveUpgrades clones for each upgrade that has no card yet. It
    // must be there before the popup is first shown.
    popup->upgradePanelPrefab = BuildUpgradePanel();
    // The card list and the note are both built, and Show decides which of them is seen. Resume
    // and the cross both call Hide, which gives the game its speed back, while Leave goes through
    // ClickButtonMainMenu.
    PopupFrame(
        popup,
        Dialog("Popups.Pause.Title")
            .Holds({
                Stats(popup),
                Caption("UpgradesTitle", "Popups.Pause.Upgrades").Size(kDialogContentWidth, 60).Tint(kGold),
                ScrollList("Upgrades", Node("Cards").Row(kGap).FitWidth().As(popup->upgradesCont), Axis::Horizontal)
                    .Height(kUpgradePanelSize.y + kGap),
                Inset("NoUpgrades")
                    .Size(kDialogContentWidth, 200)
                    .Row(kGap, {40, 20})
                    .As(popup->specialUpgradesParent)
                    .Holds({
                        Icon("Pvp", "icons/swords", 120).As(popup->pvpIcon),
                        Label("Message", kSmall).Height(160).Flexible().Tint(kMuted).As(popup->specialUpgradesAltText),
                    }),
                Row("Answers").Holds({
                    TextButton("Leave", Tone::Red, "Popups.Pause.Leave", "icons/home")
                        .Width(400)
                        .OnClick(popup, &PopupSummaryGame::ClickButtonMainMenu),
                    TextButton("Resume", Tone::Gold, "Popups.Resume.Yes", "icons/play")
                        .Width(456)
                        .OnClick(popup, &PopupSummaryGame::Hide, false),
                }),
                CloseCross().OnClick(popup, &PopupSummaryGame::Hide, false),
            }));
    return popup;
}

}  // namespace zolvane
