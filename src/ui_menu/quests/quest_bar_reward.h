#pragma once

#include "foundation/prelude.h"

#include "foundation/economy/currency_type.h"

namespace zolvane {

/// A reward's marker on the weekly bar. It pulses once the week's quests have earned it, and a tap then collects it.
class MainMenuQuestBarReward : public Component {
public:
    enum class QuestBarRewardState { Locked, Unlocked, Collected };

    Ref<Image> icon;
    Ref<Text> amount;
    Ref<Object> checkIcon;

    void Init(CurrencyWithAmount reward, int index, int xpNeeded, bool finalReward);
    void Refresh();
    void OnClick();

    QuestBarRewardState currentState = QuestBarRewardState::Locked;

private:
    int rewardIndex = 0;
    int weeklyXPNeeded = 0;
    bool isFinalReward = false;
};

}  // namespace zolvane
