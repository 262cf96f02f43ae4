#pragma once

#include "foundation/prelude.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

class GearInstance;
class GearVisualShiny;
class Notification;
class PurchaseButtonGearUpgrade;
struct GearStatBoostInfo;

/// One owned piece of gear, which the player equips, unequips or upgrades here.
class MainMenuGearInfoPopup : public PopupBase {
public:
    Ref<Text> nameText;
    Ref<Text> rarityText;
    Ref<Text> levelText;
    Ref<GearVisualShiny> visual;
    Ref<Text> mainStatText;
    Ref<Text> mainStatTextValue;
    Ref<Image> mainStatIcon;
    /// The inactive template of a boost's row: a text, "Line", and "Pastille" with "Lock" and, in "bgs", one child for
    /// each rarity.
    Ref<Object> statBoostCartel;
    Color disabledBonusTextColor;
    Ref<Text> blueprintsText;
    Ref<Image> blueprintIcon;
    Ref<Text> equipButtonText;
    Ref<PurchaseButtonGearUpgrade> upgradeButton;
    Ref<Notification> upgradeButtonNotif;
    Ref<Notification> equipButtonNotif;
    Ref<ParticleSystem> upgradeFX;

    void Init() override;
    void ShowFor(Shared<GearInstance> gear);
    // Both do nothing before a piece has been shown.
    void Refresh();
    void RefreshAfterUpgrade();
    void OnClickEquip();

private:
    void ShowLevelAndCosts(bool sayMax);
    void ShowBoosts();
    void AddBoostRow(const GearStatBoostInfo& boost, const std::string& text, bool isLast);
    void OnUpgrade();
    void OnUpgradeFail();
    bool NeedUpgradeNotif() const;
    bool NeedEquipNotif() const;

    Shared<GearInstance> currentGearInstance;
    std::vector<Ref<Object>> statCartelsList;
};

Ref<MainMenuGearInfoPopup> BuildMainMenuGearInfoPopup();

}  // namespace zolvane
