/*
 * Builds one panel per active achievement, reads its state from the save and turns waiting rewards
 * into gems. Both ways to collect, a tap on a panel and the collect-all button, go through
 * TakeReward, which marks the reward as taken, and then Pay, which sends the gems to the menu bank
 * and refreshes the header. TakeReward pays nothing itself, so whoever calls it must pass its
 * result on.
 */
#include "ui_menu/collection/achievements_tab.h"

#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_assets.h"
#include "foundation/economy/placement_transaction.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_ingame/widgets/text_utility.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel_top.h"

namespace zolvane {

// A panel.

void AchievementPanel::Init(const Achievement& achievement) {
    currentAchievement = achievement;
    // This name is also the key to the achievement's flags in the save, so renaming a value of the
    // enum would cut players off from their progress on it.
    const std::string name = EnumName(achievement.type);
    object->name = name;
    achievementTitle->SetText(Localization::GetTranslation(achievement.titleKey));
    achievementDescription->SetText(TextUtility::GetLocalizedTextWithReference(achievement.descriptionKey));
    rewardText->SetText(ToText(achievement.rewardAmount));

    // Collected is tested first: with both flags set, testing completion first would offer the
    // reward again.
    if (SaveManager::get->GetAchievementRewardCollectionStatus(name)) return SetState(RewardState::Collected);
    SetState(SaveManager::get->GetAchievementCompletionStatus(name) ? RewardState::WaitingForCollection
                                                                    : RewardState::Locked);
}

void AchievementPanel::SetState(RewardState state) {
    rewardState = state;
    icon->sprite = IsRewardWaiting() ? completionSprite : currentAchievement.icon;
    icon->SetAlpha(state == RewardState::Locked ? 0.4f : 1);
    waitingBackground->SetActive(IsRewardWaiting());
    button->interactable = IsRewardWaiting();
    checkmark->SetActive(state == RewardState::Collected);
    rewardText->object->Parent()->SetActive(state != RewardState::Collected);
}

void AchievementPanel::OnClick() {
    if (!IsRewardWaiting()) return;
    // Read before TakeReward sends the panel to the end of the list, so that the gems start from
    // where it was tapped.
    const Vec3 from = object->Position();
    object->GetInParents<MainMenuCollectionAchievementsTab>()->Pay(TakeReward(), from);
}

int AchievementPanel::TakeReward() {
    SaveManager::get->SetAchievementRewardCollectionStatus(EnumName(currentAchievement.type), true);
    SetState(RewardState::Collected);
    object->SetAsLastSibling();
    // Comes after SetState, since the condition given for the dot in the tab's Init asks the
    // panel's state.
    notification->Refresh();
    return currentAchievement.rewardAmount;
}

// The tab.

void MainMenuCollectionAchievementsTab::Init() {
    MainMenuCollectionTab::Init();
    allAchievementPanels.clear();
    for (const Achievement& achievement : GameAssets::Achievements()->achievements) {
        if (!achievement.active) continue;
        const auto panel = allAchievementPanels.emplace_back(Clone(collectionPanelPrefab, listCont));
        panel->Init(achievement);
        AdoptDot(panel->notification, [panel] { return panel->IsRewardWaiting(); });
    }
    // Goes through the vector, not the siblings, so moving panels does not disturb the loop. With
    // A waiting, B locked, C collected and D waiting, the list ends as D, A, B, C.
    for (const auto& panel : allAchievementPanels) {
        if (panel->IsRewardWaiting()) panel->object->SetAsFirstSibling();
        if (panel->rewardState == AchievementPanel::RewardState::Collected) panel->object->SetAsLastSibling();
    }
}

int MainMenuCollectionAchievementsTab::UnlockLevel() const {
    return RemoteConfigsLoader::NewCollectionsConfig.unlockLevel;
}

MainMenuCollectionTab::Completion MainMenuCollectionAchievementsTab::GetCompletion() const {
    // Inactive achievements have no panel and so are not in the total.
    return {SaveManager::get->GetCollectedChallengesRewardCount(), Count(allAchievementPanels)};
}

bool MainMenuCollectionAchievementsTab::IsAnyRewardWaiting() const {
    return Any(allAchievementPanels, [](const auto& panel) { return panel->IsRewardWaiting(); });
}

void MainMenuCollectionAchievementsTab::OnCollectAllClick() {
    // Adds up first and pays once: waiting rewards of 5 and 10 make a single payment of 15.
    int gems = 0;
    for (const auto& panel : allAchievementPanels) {
        if (panel->IsRewardWaiting()) gems += panel->TakeReward();
    }
    Pay(gems, collectAllBtn->Position());
}

void MainMenuCollectionAchievementsTab::Pay(int gems, Vec3 from) {
    R::get->mainMenu->panelTop->menuBank->ShowCurrencyFX(CurrencyType::Hard, from, gems, true,
                                                         PlacementTransaction::CollectionsAchievement);
    UpdateHeader();
}

}  // namespace zolvane
