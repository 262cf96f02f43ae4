/*
 * Passes news about quests, achievements, experience and rewards on to the interface element that
 * displays it, so that the callers need not know the screens. Some functions go through the run's
 * interface and others through the main menu, so each must be called in the scene it belongs to.
 * QuestCompleted picks the right one from the mode by itself. The two experience functions share
 * ShowExperienceGain and differ in the elements they hand it.
 */
#include "meta/announcements.h"

#include "foundation/boot/r.h"
#include "meta/quests/quest.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/toasts/toasts.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel_top.h"
#include "ui_menu/league/event_end_popup.h"
#include "ui_menu/map/main_menu_map.h"
#include "ui_menu/progress_track/progress_track_cartel.h"
#include "ui_menu/progress_track/progress_track_line.h"
#include "ui_menu/progress_track/progress_track_menu.h"
#include "ui_menu/quests/quest_bar_reward.h"
#include "ui_menu/quests/quests_screen.h"

namespace zolvane {
namespace {

void ShowExperienceGain(const announce::ExperienceGain& gain, Ref<ProgressTrackCartel> cartel, bool disappearAfter,
                        Ref<MenuBank> bank, Ref<Object> origin) {
    constexpr float kFlightDelay = 1;
    cartel->ShowInGameAnimated(gain.nextLevel, gain.from, gain.to, disappearAfter);
    // The icons leave after a delay, once the cartel's animation has been started, and fly to its
    // fill bar. The lambda runs after this function has returned, so it captures copies, including
    // one of the gain.
    bank->After(kFlightDelay, [=] { bank->ShowFX(gain.icon, gain.iconCount, origin, cartel->GetFillBar()); });
}

}  // namespace

void announce::QuestCompleted(Shared<Quest> quest) {
    (R::get->mode == Mode::Game ? R::get->ui->questCompletedCartel : R::get->mainMenu->questCompletedCartel)
        ->Show(quest);
}

void announce::AchievementCompleted(const Achievement& achievement) {
    // Reaches only the run's interface, which is why the achievements manager checks the mode
    // before it calls this.
    R::get->ui->achievementCompletedCartel->Show(achievement);
}

void announce::PayQuestBarReward(int index, CurrencyWithAmount reward, bool fromUI, PlacementTransaction placement) {
    const Ref<MenuBank> bank = R::get->mainMenu->panelTop->menuBank;
    // The index selects the marker on the weekly bar, and the currency flies from its position.
    const Vec3 marker = R::get->mainMenu->map->questsScreen->weeklyBarRewards.at(index)->object->Position();
    bank->ShowCurrencyFX(reward.currency, marker, reward.amount, fromUI, placement, false);
}

void announce::ExperienceGainedInRun(const ExperienceGain& gain) {
    const Ref<MenuIngame> hud = R::get->ui->menuIngame;
    hud->ShowExperienceText(gain.amount, 0.5f);
    // In a run the cartel is shown for the occasion and disappears afterwards; the menu's version
    // passes false to keep it.
    ShowExperienceGain(gain, hud->experienceCartel, true, R::get->ui->menuBank, hud->GetExperienceIcon());
}

void announce::ExperienceGainedInMenu(const ExperienceGain& gain, Ref<Object> origin) {
    const Ref<MainMenuPanelTop> top = R::get->mainMenu->panelTop;
    ShowExperienceGain(gain, top->experienceCartel, false, top->menuBank, origin);
}

void announce::TrackCurrencyTaken(CurrencyWithAmount reward, Ref<ProgressTrackLine> line) {
    // Without a line there is no icon for the currency to start from, so only the flight is left
    // out.
    if (line) R::get->mainMenu->progressTrackMenu->FlyCurrency(reward, line->rewardItemIcon->object);
}

void announce::TrackRewardsTaken(const std::vector<Ref<Item>>& items, const OrderedMap<CurrencyType, int>& currencies) {
    R::get->mainMenu->progressTrackMenu->ShowRewardPopup(items, currencies);
}

void announce::LeagueEventEnded(int rank) {
    R::get->mainMenu->popupSocialModeEventEnd->ShowForRank(rank);
}

}  // namespace zolvane
