#pragma once

#include "foundation/prelude.h"

#include "meta/quests/quest.h"

namespace zolvane {

class BetterFillBar;
class MainMenuQuestBarReward;
class MainMenuQuestTab;

/// The quests' screen: the weekly bar with its rewards, over a tab for today's quests and one for the week's.
class MainMenuQuestsScreen : public Component {
public:
    Ref<MainMenuQuestTab> dailyTab;
    Ref<MainMenuQuestTab> weeklyTab;
    Ref<Text> countdownText;
    Ref<BetterFillBar> barFill;
    /// As wide as the bar.
    Ref<Object> weeklyBarRewardsCont;
    // The templates of a marker, and of the one at the bar's end.
    Ref<MainMenuQuestBarReward> weeklyBarRewardPrefab;
    Ref<MainMenuQuestBarReward> lastReward;

    /// Leaves it hidden.
    void Init();
    /// On the daily tab.
    void Show();
    void Hide() { object->SetActive(false); }
    void Refresh();
    /// Pays a quest that is Done, with coins that fly from `from`.
    void CollectReward(Shared<Quest> quest, Vec3 from);
    Ref<MainMenuQuestTab> TabOf(QuestDuration duration) const;
    /// Both pages are always there; the chosen one covers the other.
    void SetTabTo(QuestDuration duration);
    /// Whether a reward of the bar waits.
    bool NeedsNotif() const;

    /// One for each of the settings' `questRewards`.
    std::vector<Ref<MainMenuQuestBarReward>> weeklyBarRewards;

private:
    void Update() override { ShowCountdown(); }
    void ShowCountdown();
};

/// Covers its parent, and leaves room for the top bar.
Ref<MainMenuQuestsScreen> BuildMainMenuQuestsScreen();

}  // namespace zolvane
