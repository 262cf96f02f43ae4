#pragma once

#include "foundation/prelude.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

class StatsPanel;
class UpgradePanel;

/// The hero's stats. Game time stands still while it is open.
class PopupSummary : public PopupBase {
public:
    Ref<StatsPanel> statsPanel;

    void Show(bool instant = false, bool forceInstantBackground = false, float delay = 0) override;
    void Hide(bool instant = false) override;

private:
    /// The speed to go back to.
    float previousTimescale = 1;
};

/// The pause of a run, which also lists the passive upgrades bought and offers to leave.
class PopupSummaryGame : public PopupSummary {
public:
    Ref<Object> upgradesCont;
    Ref<Image> pvpIcon;
    Ref<Object> specialUpgradesParent;
    Ref<Text> specialUpgradesAltText;
    Ref<UpgradePanel> upgradePanelPrefab;

    void Show(bool instant = false, bool forceInstantBackground = false, float delay = 0) override;
    void ClickButtonMainMenu();

private:
    /// Says whether there are any.
    bool ShowPassiveUpgrades();
    void EndLeagueRun();

    std::map<std::string, Ref<UpgradePanel>> dicoUpgradePanels;
};

Ref<PopupSummary> BuildPopupSummary();
Ref<PopupSummaryGame> BuildPopupSummaryGame();

}  // namespace zolvane
