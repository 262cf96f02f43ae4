#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class BagSlot;
class BoostersScreen;
class BossLifebar;
class ButtonCool;
class ButtonPurchase;
class ButtonReroll;
class EnemyIconUI;
class Item;
class PopupGameplayUpgrades;
class PopupUnlockBagSlot;
class PopupUnlockItem;
class ProgressTrackCartel;
class PvpInGameMenu;
class PvpMatchmakingUI;
class PvpStartCooldownUI;
class RessourcePanel;
class ShopUpgrade;
class TimeUpScreen;
class WaveBar;

/// The HUD of a run: the controls and messages that lie over the battlefield and the bag. The run controller drives it
/// at each change of phase, and its buttons call the run controller back.
///
/// The controls of the loot phase are in menu_ingame_loot.cpp, the passing messages in menu_ingame_messages.cpp.
class MenuIngame : public Component {
public:
    void Init();
    /// At the start of a story run past the boosters' introduction, this also sends the party to their chest.
    void Show();
    void Hide();
    void HideWaveBar();
    void ClickButtonPause();
    void ClickFastForwardButton();
    void RefreshFastForwardButton();

    // The loot phase. The two getters give the buttons of the layout in use.
    Ref<ButtonCool> BattleButton() const;
    Ref<ButtonReroll> ButtonRerollLoot() const;
    void ShowBattleButton();
    void HideBattleButton();
    void ClickResolutionButton();
    void RefreshButtonsReroll();
    void RerollLoot();
    void ShowStoryModePaidItemsLoot();
    void EnableRVGainCurrencyButton();
    void OnAdWatchedForCurrency();

    // The upgrade shop.
    void ShowGameplayUpgrades(std::vector<Shared<ShopUpgrade>> upgrades, bool fromReroll);
    void HideShop();
    void RerollShop();
    void ClickButtonContinue();
    /// Sends `count` pictures, `size` pixels large, from a point of the screen to the pause button.
    void ShowUpgradeFX(Vec3 position, Sprite sprite, int count, float size);
    void OnAnyStatFX();

    // Unlocking a loot item or a bag cell.
    void ShowUnlockRVItemPopup(Ref<Item> item);
    void ConfirmItemRVUnlock();
    void CancelItemRVUnlock();
    void ShowUnlockRVBagSlotPopup(Ref<BagSlot> slot);
    void ConfirmBagSlotUnlock();
    void CancelBagSlotRVUnlock();

    // Messages.
    void ShowTapToUnfreezeMessage();
    void HideTapToUnfreezeMessage();
    void ShowExperienceText(int experienceCount, float initialDelay);
    Ref<Object> GetExperienceIcon() const { return experienceIcon; }
    /// Also grants the league tokens of that wave.
    void ShowSocialModeWaveClearedMessageWithAnim(int currentWave);

    // PvP.
    void ShowPvpButtons();
    void HidePvpButtons();
    void DisplayApocalypse();

    Ref<WaveBar> waveBar;
    Ref<BossLifebar> bossLifeBar;
    Ref<Object> buttonPause;
    Ref<Object> buttonFastForward;
    Ref<Object> buttonFastForwardInactive;
    Ref<Object> buttonFastForwardActive;
    Ref<PopupGameplayUpgrades> popupGameplayUpgrades;
    Ref<ParticleSystem> statFX;
    Ref<BoostersScreen> boostersScreen;
    Ref<PopupUnlockItem> confirmUnlockRVItemPopup;
    Ref<PopupUnlockBagSlot> confirmUnlockBagSlotPopup;

    Ref<ProgressTrackCartel> experienceCartel;
    Ref<Object> experiencePanel;
    Ref<Object> experienceIcon;
    Ref<Text> experienceText;
    Ref<Object> tapToUnfreezeMessage;
    Ref<Object> socialModeWaveClearedMessageCont;
    Ref<Text> socialModeWaveClearedMessage;

    Ref<PvpInGameMenu> pvpInGameMenu;
    Ref<PvpMatchmakingUI> pvpMatchmakingUI;
    Ref<Object> pvpApocalypseView;
    Ref<TimeUpScreen> timeUpScreen;
    Ref<PvpStartCooldownUI> pvpStartCooldownUI;

    Ref<Object> classicButtonsParent;
    Ref<ButtonCool> classicBattleButton;
    Ref<ButtonReroll> buttonRerollLoot;

    Ref<Object> storyModePaidItemsButtonsParent;
    Ref<ButtonCool> storyModePaidItemsBattleButton;
    Ref<ButtonReroll> storyModePaidItemsButtonRerollLoot;
    Ref<ButtonPurchase> rvForCurrencyButton;
    Ref<RessourcePanel> storyModePaidItemsCurrencyPanel;
    Ref<Object> storyModePaidItemsLifePanel;
    Ref<Text> storyModePaidItemsLifeText;
    Ref<Text> storyModePaidItemsWaveText;
    Ref<Object> storyModePaidItemsEnemiesCont;
    Ref<EnemyIconUI> enemyIconTemplate;

    /// Whether a video may still pay for one upgrade of the shop.
    bool canUseAdToPurchaseUpgrade = false;
    bool frozenItemMessageShowing = false;

private:
    void Update() override;

    void InitLootControls();
    void InitMessages();
    bool IsDueForBoosters() const;
    void GoToBoosters();
    Sequence OpenShop(std::vector<Shared<ShopUpgrade>> upgrades, bool fromReroll);
    void PulseButtonSummary();
    Ref<Item> CloseItemUnlock();
    void EndDragHeldBySlotUnlock();
    Sequence ExperienceMessage(int experienceCount, float initialDelay);

    void OfferRerollForHard(int price);
    void HideStoryModePaidItemsLoot();
    void RefreshStoryModePaidItemsEnemies();
    void RefreshStoryModePaidItemsLife(bool force);
    void PlaceLifeAndEnemies();
    void RefreshCallToAction();
    void RefreshRVForCurrencyButton();
    bool CanOfferRVForCurrency();
    void ShowRVForCurrencyButton();
    void HideRVForCurrencyButton(bool instant);

    Ref<Item> unlockingRVItem;
    Ref<BagSlot> unlockingBagSlot;

    bool storyModePaidItemsLootShown = false;
    std::vector<Ref<EnemyIconUI>> storyModePaidItemsEnemyIcons;
    int displayedLife = -1;
    int displayedMaxLife = -1;

    /// Whether this run offers coins for a video at all; rolled once, when first needed.
    std::optional<bool> rvForCurrencyRollSucceeded;
    bool rvForCurrencyButtonShown = false;
};

Ref<MenuIngame> BuildMenuIngame();

}  // namespace zolvane
