#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"

namespace zolvane {

class ButtonCool;
struct GatchaLootConfig;
class SimpleCurrencyElement;

/// One reel of the slot machine: an endless strip of rewards drawn from the summon table. It runs on real time.
class GatchaUIElement : public Component {
public:
    std::vector<Ref<SimpleCurrencyElement>> elements;
    float spacing = 0;
    /// Pixels a second.
    float defaultSpeed = 0;
    std::vector<Ref<Object>> lockedElements;
    std::vector<Ref<Object>> unlockedElements;
    Ref<Object> chainVisual;

    /// A locked reel keeps its reward through a reroll.
    bool IsLocked = false;
    /// The cell that it stops on; empty until that is known.
    Ref<SimpleCurrencyElement> currentReward;
    /// What it stops on, drawn when the spin was paid for.
    Shared<GatchaLootConfig> destined;

    void StartRolling();
    void StopRolling(float duration);
    void ToggleLock();
    void ForceUnlock();

private:
    void Start() override;
    void Update() override;

    void Wrap(Ref<SimpleCurrencyElement> cell) const;
    void ComeToRest();
    void RefreshLock();

    bool isRolling = false;
    bool isStopping = false;
    float stopDuration = 0;
};

/// The slot machine: one summon, which may be rerolled before it is taken.
///
/// What the reels stop on is drawn, and granted, as the summon or the reroll is paid for; the reels and Get only show
/// it, so that quitting at any moment loses nothing that was paid for.
class GatchaResultsScreen : public Component {
public:
    std::vector<Ref<GatchaUIElement>> UIElements;
    /// What each reel gives.
    std::vector<Ref<SimpleCurrencyElement>> rewards;
    Ref<ButtonCool> rerollButton;
    Ref<Text> rerollText;
    Ref<Text> remainingText;
    Ref<Object> holderRewards;
    Ref<Object> bonusDock;
    Ref<SimpleCurrencyElement> bonusReward;
    Ref<Text> bonusText;
    Ref<ParticleSystem> DoubleRewardFX;
    Ref<ParticleSystem> TripleRewardFX;
    Ref<CanvasGroup> DoubleBonusContent;
    Ref<CanvasGroup> TripleBonusContent;
    /// The fires beside the machine, at rest and while it spins.
    std::vector<Ref<Object>> sleepingFires;
    std::vector<Ref<Object>> turningFires;

    // Seconds.
    float SkipDelay = 0.4f;
    /// Before each reel stops; the last holds for any further reels.
    std::vector<float> StopDelay{0.3f, 0.1f};
    float StopDuration = 0.45f;
    float BonusDelay = 0.25f;
    float BonusContentVisibleTime = 2;
    float BonusContentDisappearDelay = 0.5f;

    /// Draws and grants the spins just paid for, which the machine then shows one by one.
    void GrantSpins(int spins);
    void Show(int remaining, Action onClosed);
    /// During the spin it only hurries it.
    void OnGetClicked();
    void OnRerollClicked();
    bool IsAnimating() const { return animating; }

private:
    Sequence Animate();
    Sequence RevealReward(int reel);
    void SetFires(bool turning);
    void ShowBonus();
    bool CanAffordReroll() const;

    using Spin = std::vector<Shared<GatchaLootConfig>>;
    /// With `sign` -1, takes back what a reroll replaces.
    void Grant(const Spin& spin, int sign) const;
    std::optional<CurrencyWithAmount> BonusOf(const Spin& spin) const;
    /// Granted for the spins not yet taken.
    int HeldBack(CurrencyType currency) const;

    /// Paid for and granted, the one on show first.
    std::deque<Spin> paidSpins;
    bool animating = false;
    bool userSkipped = false;
    Action closeCallback;
};

/// Sells a number of summons.
class GatchaPurchaseButton : public Component {
public:
    Ref<Text> summonText;
    Ref<Text> priceText;

    void Refresh(CurrencyWithAmount cost, int summons, std::function<void(int)> onPurchased);
    void OnClicked();

private:
    CurrencyWithAmount purchasePrice;
    int purchaseAmount = 0;
    std::function<void(int)> onClickCallback;
};

/// Opens the odds of a summon.
class MainMenuGachaInfoSummonButton : public Component {
public:
    void OnClick();
};

/// Hero summons: the offers, and then the machine once for each summon bought.
class GatchaScreen : public Component {
public:
    Ref<GatchaResultsScreen> resultsScreen;
    Ref<Object> entryScreen;
    Ref<GatchaPurchaseButton> purchase1Button;
    Ref<GatchaPurchaseButton> purchase3Button;
    Ref<MainMenuGachaInfoSummonButton> infoButton;

    void Show();
    void Hide() { object->SetActive(false); }
    /// Summons have been paid for and not yet taken: hiding the screen would lose them.
    bool IsSummoning() const { return resultsScreen->object->IsActiveInScene(); }

private:
    void Refresh();
    void OnSummonClicked(int summons);
};

Ref<GatchaScreen> BuildGatchaScreen();

}  // namespace zolvane
