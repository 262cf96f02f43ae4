#pragma once

#include "foundation/prelude.h"

#include "meta/achievements/achievement.h"
#include "meta/quests/quest.h"

namespace zolvane {

/// A card that slides in from the right edge, types out its congratulations, throws confetti and leaves.
class Toast : public Component {
public:
    static constexpr float kParkedX = 1000;

    Ref<Object> cont;
    Ref<Text> congratsText;
    Ref<Object> confettiFX;

    void Init() { cont->SetAnchoredX(kParkedX); }

protected:
    /// On real time, so that it does not hang over a paused game.
    Tween SlideThrough(std::string_view congratsKey);
};

/// Tells of a finished quest, in a run and in the menu, where a tap on it leads to the quest. It keeps no queue.
class QuestCompletedCartel : public Toast {
public:
    Ref<Text> questDescriptionText;

    void Show(Shared<Quest> quest);
    void OnClick();

private:
    Shared<Quest> currentShowingQuest;
};

/// Tells of the achievements of a run, one after another.
class AchievementCompleteCartel : public Toast {
public:
    Ref<Text> achievementTitleText;
    Ref<Image> panelLogo;
    /// Its place from the top edge once the run has ended: under the popup that ends it, which fills the middle.
    float runEndY = 0;

    void Show(const Achievement& achievement) { Run(ShowInTurn(achievement)); }
    /// From the popup at the end of a run on, which shows as the run's last achievements do.
    void GiveWayToRunEnd();

private:
    Sequence ShowInTurn(Achievement achievement);

    bool isAlreadyShowing = false;
};

// Each has its own place on its parent's right edge.
Ref<QuestCompletedCartel> BuildQuestCompletedCartel();
Ref<AchievementCompleteCartel> BuildAchievementCompleteCartel();

}  // namespace zolvane
