/*
 * Runs the quests screen on top of the state kept by QuestsManager. Init must run once before the
 * rest, since it sets up both tabs and clones the weekly markers that Refresh, CollectReward and
 * NeedsNotif go through. Show activates the screen, refreshes it and opens the daily tab, and
 * Update then rewrites the countdown each frame.
 */
#include "ui_menu/quests/quests_screen.h"

#include "foundation/boot/r.h"
#include "foundation/services/date_time_manager.h"
#include "foundation/services/localization.h"
#include "meta/quests/quests_manager.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/widgets/better_fill_bar.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel_top.h"
#include "ui_menu/quests/quest_bar_reward.h"
#include "ui_menu/quests/quest_tab.h"

namespace zolvane {
namespace {

// Converts before dividing, so 150 XP of 600 gives 0.25 and not 0. The result is not clamped: XP
// beyond the full bar gives more than 1.
float WeeklyShare() {
    const Ref<QuestsManager> quests = R::get->questsManager;
    return static_cast<float>(quests->currentWeeklyXP) / static_cast<float>(quests->settings->xpToFillBar);
}

// Counts whole days and drops the rest: 1 day and 5 hours reads as one day, and below 24 hours a
// clock takes over.
std::string TimeLeftText(TimeSpan left) {
    if (left.Days() <= 0) return left.ToString("hh:mm:ss");
    const char* unit = left.Days() == 1 ? "DailyQuestsMenu.DaySingular" : "DailyQuestsMenu.DaysPlural";
    return Format("{0} {1}", left.Days(), Localization::GetTranslation(unit));
}

}  // namespace

void MainMenuQuestsScreen::Init() {
    dailyTab->Init();
    weeklyTab->Init();
    Hide();

    const Shared<QuestsSettings> settings = R::get->questsManager->settings;
    const int count = Count(settings->questRewards);
    // With 4 rewards and 1000 XP for the bar, step 1 stands at 0.25 and needs 250, and step 4
    // stands at the bar's end, needs 1000 and uses the `lastReward` template. Steps count from 1,
    // the rewards from 0.
    for (int step = 1; step <= count; ++step) {
        const auto marker = Clone(step == count ? lastReward : weeklyBarRewardPrefab, weeklyBarRewardsCont);
        const Vec2 place(static_cast<float>(step) / static_cast<float>(count), 0.5f);
        marker->object->SetAnchors(place, place);
        marker->Init(settings->questRewards[step - 1], step - 1, step * settings->xpToFillBar / count, step == count);
        weeklyBarRewards.push_back(marker);
    }
}

void MainMenuQuestsScreen::Show() {
    object->SetActive(true);
    object->SetAsLastSibling();
    Refresh();
    dailyTab->Show(true);
    ShowCountdown();
}

void MainMenuQuestsScreen::Refresh() {
    barFill->SetBarFill(WeeklyShare());
    dailyTab->Refresh();
    weeklyTab->Refresh();
    for (const auto& marker : weeklyBarRewards) marker->Refresh();
}

void MainMenuQuestsScreen::ShowCountdown() {
    const TimeSpan left = R::get->questsManager->GetNextWeeklyResetDateTime() - DateTimeManager::GetNowDateTime();
    countdownText->SetText(Localization::GetTranslation("DailyQuestsMenu.ResetsIn") + TimeLeftText(left));
}

void MainMenuQuestsScreen::CollectReward(Shared<Quest> quest, Vec3 from) {
    const Ref<QuestsManager> quests = R::get->questsManager;
    // Comes first, so that the header, the markers and the bar below read the manager's state
    // after the collection.
    quests->OnQuestRewardCollected(quest);
    dailyTab->RefreshHeader();
    for (const auto& marker : weeklyBarRewards) {
        // Markers in other states are left alone.
        if (marker->currentState == MainMenuQuestBarReward::QuestBarRewardState::Locked) marker->Refresh();
    }
    R::get->mainMenu->panelTop->menuBank->ShowCurrencyFX(
        CurrencyType::Soft, from, quests->GetSoftReward(quest->duration), true, PlacementTransaction::QuestReward);
    barFill->TweenBarToFill(WeeklyShare(), 0.5f);
}

Ref<MainMenuQuestTab> MainMenuQuestsScreen::TabOf(QuestDuration duration) const {
    return duration == QuestDuration::Daily ? dailyTab : weeklyTab;
}

void MainMenuQuestsScreen::SetTabTo(QuestDuration duration) {
    (duration == QuestDuration::Daily ? weeklyTab : dailyTab)->Hide(false);
    TabOf(duration)->object->SetAsLastSibling();
}

// Reads the state the markers got at their last refresh, and is false while there are none.
bool MainMenuQuestsScreen::NeedsNotif() const {
    return Any(weeklyBarRewards, [](const auto& marker) {
        return marker->currentState == MainMenuQuestBarReward::QuestBarRewardState::Unlocked;
    });
}

}  // namespace zolvane
