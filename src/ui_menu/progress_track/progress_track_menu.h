#pragma once

#include "foundation/prelude.h"

#include "foundation/economy/currency_type.h"

namespace zolvane {

class Item;
class ProgressTrackLine;
class ProgressTrackRewardScreen;

/// The progress track's screen. Opening it is what turns earned experience into levels, one level at a time and with
/// the input blocked; the rewards of the levels reached are then taken here.
class ProgressTrackMenu : public Component {
public:
    Ref<Text> currentAvailableXpText;
    Ref<Text> currentLevelText;
    Ref<ScrollView> scrollRect;
    Ref<Object> backButton;
    Ref<Object> clickBlocker;
    // Templates. Odd levels have their reward on the left.
    Ref<ProgressTrackLine> levelLinePrefabLeft;
    Ref<ProgressTrackLine> levelLinePrefabRight;
    Ref<Object> reachedMaxPrefab;
    Ref<ProgressTrackRewardScreen> rewardPopupPrefab;

    /// Lists the levels around the player's, for as long as the scene lasts, and leaves the screen hidden.
    void Init();
    void Show();
    /// Refused while experience is being applied.
    void Hide();
    void TakeReward(int level, Ref<ProgressTrackLine> line);

    // These only show; they grant nothing.
    void FlyExperience(int experienceCount, Ref<Object> target);
    void FlyCurrency(CurrencyWithAmount reward, Ref<Object> from);
    /// A gift for each item, then one screen for all the currencies.
    void ShowRewardPopup(std::vector<Ref<Item>> items, const OrderedMap<CurrencyType, int>& currencyCount);

    /// In rising order.
    std::vector<Ref<ProgressTrackLine>> levelLines;
    bool isAnimatingExperience = false;

private:
    void GenerateContent();
    void ShowLevel();
    /// Empty for a level that is not listed.
    Ref<ProgressTrackLine> GetLineForLevel(int level) const;
    void ScrollTo(int level, bool instant);
    void SetAnimatingExperience(bool animating);
    Sequence ApplyExperience();
    void SkipToLastLevels();
    Sequence ApplyOneLevel();
    void CountAvailableExperience(int from, int to);
    Sequence PresentRewards(std::vector<Ref<Item>> items, std::vector<CurrencyWithAmount> currencies);

    bool firstOpening = true;
    Tween availableXPCounterTween;
};

/// Covers its parent, and leaves room for the top bar.
Ref<ProgressTrackMenu> BuildProgressTrackMenu();

}  // namespace zolvane
