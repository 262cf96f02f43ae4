/*
 * Shows one weekly reward and lets it be collected. Init stores the threshold and index, and
 * Refresh then derives the state from the quests manager, which holds the truth. A tap is judged
 * by the state of the last Refresh, so Refresh must follow changes to the weekly experience.
 */
#include "ui_menu/quests/quest_bar_reward.h"

#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "meta/quests/quests_manager.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/map/main_menu_map.h"

namespace zolvane {

void MainMenuQuestBarReward::Init(CurrencyWithAmount reward, int index, int xpNeeded, bool finalReward) {
    rewardIndex = index;
    weeklyXPNeeded = xpNeeded;
    isFinalReward = finalReward;
    object->name = "Marker" + ToText(index + 1);
    icon->sprite = R::get->economyManager->GetCurrency(reward.currency).icon;
    amount->SetText(ToText(reward.amount));
    Refresh();
}

void MainMenuQuestBarReward::Refresh() {
    using enum QuestBarRewardState;
    const Ref<QuestsManager> quests = R::get->questsManager;
    const bool collected = Contains(quests->currentRewardsCollectedIndexes, rewardIndex);
    // Being collected outranks the experience test. Otherwise reaching the threshold is enough: of
    // 50 needed, 49 is locked and 50 unlocked.
    currentState = collected ? Collected : quests->currentWeeklyXP < weeklyXPNeeded ? Locked : Unlocked;

    amount->object->SetActive(!collected);
    checkIcon->SetActive(collected);
    // The pulse never ends by itself. Without the kill, repeated refreshes would stack pulses, and
    // without the reset the icon could stay at a size between 1 and 1.3.
    Tweens(icon->object).Kill();
    icon->object->SetLocalScale(1);
    if (currentState == Unlocked)
        Tween::Scale(icon->object, 1.3f, 0.5f).Eased(Ease::Linear).Loops(kEndless, LoopType::Yoyo);
}

void MainMenuQuestBarReward::OnClick() {
    if (currentState != QuestBarRewardState::Unlocked) return;
    R::get->questsManager->OnBarRewardCollected(rewardIndex, isFinalReward);
    // Reads the collected list again, which stops the pulse and shows the tick once the index is
    // in it.
    Refresh();
    R::get->mainMenu->map->questButtonNotif->Refresh();
}

}  // namespace zolvane
