#pragma once

#include "foundation/economy/loots_economy_data.h"
#include "foundation/prelude.h"
#include "foundation/stats/stat_type.h"
#include "ui_menu/frame/main_menu_panel.h"

namespace zolvane {

class ButtonPurchase;
class Item;
class MainMenuItemUnlockedScreen;
class MainMenuUpgradeItemsRarityCont;
class MainMenuUpgradesItem;
class MainMenuUpgradesItemPrize;
class MainMenuUpgradesPrizeRewardsScreen;

/// The Skills page. Each upgrade that the player buys raises the next stat of a fixed order, and may win a prize.
///
/// The upgrade, and any prize that it wins, are committed at the tap. The lottery that seems to pick them only presents
/// them, so neither paging away nor quitting can lose what was paid for.
class MainMenuUpgrades : public MainMenuPanel {
public:
    std::vector<Ref<MainMenuUpgradeItemsRarityCont>> conts;
    Ref<ButtonPurchase> upgradeButton;
    Ref<Object> reachMaxPanel;
    Ref<Object> reachMaxPanelTitleTransform;
    Ref<ScrollView> scrollRect;
    /// The seconds of each blink, over the course of the lottery.
    Curve randomSpeedCurve;
    Ref<ParticleSystem> statFX;
    Ref<MainMenuItemUnlockedScreen> rewardPopup;
    Ref<MainMenuUpgradesPrizeRewardsScreen> prizesScreen;
    std::vector<Ref<MainMenuUpgradesItemPrize>> normalPrizesItems;
    Ref<MainMenuUpgradesItemPrize> jackpotPrizesItem;
    Ref<Text> timeUntilNextPrizes;

    void Init();
    void Refresh();
    void OnScrollToPanel() override;
    bool CheckIfNeedNotif() override { return CheckCanBuySkill(); }
    bool CheckCanBuySkill() const;
    int GetCurrentUpgradePrice() const;

    void SetupPrizes();
    /// Presents the upgrade that was last bought.
    void DoUpgradeAnimation();
    void ShowStatFX(StatType type, Vec3 position, int count);
    void OnHitStatFX();

    // The rewards of the countdown that every upgrade lowers.
    void GetReward(Ref<Item> item);
    void GetReward(int amount);

private:
    void OnDisable() override;

    void ShowUnlockButton();
    void OfferMissingSoft();
    void OnUpgradeButtonClicked();
    bool RollForPrize(int upgradesDone) const;
    void CommitUpgrade();
    void GrantPendingPrize();
    void SetPresenting(bool value);

    Sequence FinishInit();
    Sequence PrizeUpgradeSequence();
    Sequence FakeRandomUpgradeSequence();
    Sequence HighlightRandomUpgradesSequence();
    void ShowPendingPrize();
    void CelebrateMaximum();

    OrderedMap<StatType, Ref<MainMenuUpgradesItem>> allItems;
    std::vector<SkillWheelPrize> currentPrizes;
    SequenceHandle timeUntilNextEventPrizes;
    bool allUpgradesDone = false;

    /// From the tap until the stat is revealed; the button stays hidden and the rows keep their old levels meanwhile.
    bool presenting = false;
    StatType boughtStat = StatType::Empty;
    /// Won and not yet shown: an index into `currentPrizes`, or one past them for the jackpot.
    std::optional<int> pendingPrize;
};

/// Its two full screens go under `popups`.
Ref<MainMenuUpgrades> BuildMainMenuUpgrades(Ref<Object> popups);

}  // namespace zolvane
