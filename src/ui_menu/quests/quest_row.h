#pragma once

#include "foundation/prelude.h"

#include "meta/quests/quest.h"

namespace zolvane {

class BetterFillBar;

/// One quest of a tab: what it asks, how far it has come, and its coins, which a tap collects once it is done. A
/// collected row keeps its place, ticked, until the list is next refreshed.
class MainMenuQuestMenuItem : public Component {
public:
    Ref<Text> questDescriptionText;
    Ref<Text> questProgressText;
    Ref<BetterFillBar> fillBar;
    Ref<Text> rewardText;
    Ref<Image> currencyIcon;
    Ref<Object> checkIcon;
    Ref<Object> collectableBackground;
    Ref<Button> button;

    void Init(Shared<Quest> shownQuest);
    void OnClick();

private:
    void ShowStatus();

    Shared<Quest> quest;
};

}  // namespace zolvane
