#pragma once

#include "foundation/prelude.h"

#include "meta/achievements/achievement.h"
#include "ui_menu/collection/collection_tab.h"

namespace zolvane {

/// One challenge. Once a run has completed it, a tap collects its gems.
class AchievementPanel : public Component {
public:
    enum class RewardState { Collected, WaitingForCollection, Locked };

    Ref<Text> achievementTitle;
    Ref<Text> achievementDescription;
    Ref<Image> icon;
    /// Takes the icon's place while the reward waits.
    Sprite completionSprite;
    Ref<Object> waitingBackground;
    /// Its parent is shown until the reward is taken.
    Ref<Text> rewardText;
    Ref<Object> checkmark;
    Ref<Notification> notification;
    Ref<Button> button;

    /// In the state that the save has.
    void Init(const Achievement& achievement);
    void OnClick();
    bool IsRewardWaiting() const { return rewardState == RewardState::WaitingForCollection; }
    /// Marks the reward as taken, and gives the gems that the caller owes for it.
    int TakeReward();

    RewardState rewardState = RewardState::Locked;

private:
    void SetState(RewardState state);

    Achievement currentAchievement;
};

/// The challenges: those whose reward waits, then those still to do, then the collected ones.
class MainMenuCollectionAchievementsTab : public MainMenuCollectionTab {
public:
    Ref<AchievementPanel> collectionPanelPrefab;

    void Init() override;
    int UnlockLevel() const override;
    void OnCollectAllClick() override;
    void Pay(int gems, Vec3 from);

private:
    Completion GetCompletion() const override;
    bool IsAnyRewardWaiting() const override;

    std::vector<Ref<AchievementPanel>> allAchievementPanels;
};

}  // namespace zolvane
