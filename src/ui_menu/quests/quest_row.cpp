/*
 * Shows one quest and passes a tap on to the quests screen when the quest is done. Init fills the
 * row and can be called again to reuse it for another quest, while ShowStatus updates only what
 * depends on the status. The row must sit below both a MainMenuQuestTab and a
 * MainMenuQuestsScreen, which it looks up among its parents.
 */
#include "ui_menu/quests/quest_row.h"

#include "foundation/boot/r.h"
#include "foundation/services/haptic_manager.h"
#include "meta/quests/quests_manager.h"
#include "ui_ingame/widgets/better_fill_bar.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_menu/quests/quest_tab.h"
#include "ui_menu/quests/quests_screen.h"

namespace zolvane {

void MainMenuQuestMenuItem::Init(Shared<Quest> shownQuest) {
    quest = shownQuest;
    const Ref<QuestsManager> quests = R::get->questsManager;
    const int goal = quests->GetQuestGoal(quest->questType, quest->duration);
    rewardText->SetText(ToText(quests->GetSoftReward(quest->duration)));
    questDescriptionText->SetText(quests->GetQuestDescription(quest->questType, quest->duration));
    // Progress past the goal is capped in the text: 7 of 5 reads "5/5".
    questProgressText->SetText(Format("{0}/{1}", std::min(quest->currentValue, goal), goal));
    // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0.
    fillBar->SetBarFill(static_cast<float>(quest->currentValue) / static_cast<float>(goal));
    // Only Init hides a collected row. ShowStatus leaves it in view, so a row does not vanish
    // through the status update after a tap.
    object->SetActive(quest->status != QuestStatus::RewardCollected);
    ShowStatus();
}

void MainMenuQuestMenuItem::ShowStatus() {
    const bool collected = quest->status == QuestStatus::RewardCollected;
    button->interactable = quest->status == QuestStatus::Done;
    collectableBackground->SetActive(quest->status == QuestStatus::Done);
    currencyIcon->object->SetActive(!collected);
    rewardText->object->SetActive(!collected);
    checkIcon->SetActive(collected);
}

void MainMenuQuestMenuItem::OnClick() {
    if (quest->status != QuestStatus::Done) return;
    // The icon's position is taken while the icon is still showing, before ShowStatus can hide it.
    // ShowStatus follows so that it reads the status the collection left.
    object->GetInParents<MainMenuQuestsScreen>()->CollectReward(quest, currencyIcon->object->Position());
    ShowStatus();
    object->GetInParents<MainMenuQuestTab>()->notification->Refresh();
    R::get->haptics->Haptic(HapticForce::Light);
    Tween::PunchScale(object, 0.1f, 0.5f, 0, 0);
}

}  // namespace zolvane
