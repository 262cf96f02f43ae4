#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class ButtonReroll;
class HeartPanel;
class LockButton;
class PvpUpgradeButton;
class RoundsBar;

/// The bar of the shop between PvP rounds: reroll, lock, the next tier and the battle button, with the state of the
/// match at the top.
class PvpInGameMenu : public Component {
public:
    void Show();
    void Hide();

    void OnBattleClicked();
    void OnLockClicked();
    // The buttons call these two once they have been paid.
    void OnRerollClicked();
    void OnUpgradeClicked();

    Ref<HeartPanel> heartPanel;
    Ref<RoundsBar> roundsBar;
    Ref<LockButton> pvpLockButton;
    Ref<ButtonReroll> buttonReroll;
    Ref<Image> rerollRemainingBackground;
    Ref<PvpUpgradeButton> upgradeButton;
    Ref<Text> RoundText;
    Ref<Text> HPText;
    Ref<Object> ShopLevelUp;
    std::vector<Ref<Text>> shopLevelUpTexts;
    Ref<Object> topBar;

private:
    void Update() override;
    void OnCurrencyChanged();
    void RefreshRerollButton();
    void RefreshUpgradeButton();
    void OfferCoinsForReroll();
    void DoReroll();

    // As they were at the last refresh.
    int currentRerollCost = 0;
    int currentMoney = 0;
};

/// Covers the HUD's canvas.
Ref<PvpInGameMenu> BuildPvpInGameMenu();

}  // namespace zolvane
