#include "meta/announcements.h"

#include "foundation/boot/r.h"
#include "meta/quests/quest.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel_top.h"

namespace zolvane {

void announce::QuestCompleted(Shared<Quest>) {
    // TODO(quests): questCompletedCartel->Show(quest), of R::get->ui in a run and of R::get->mainMenu in the menu.
}

void announce::AchievementCompleted(const Achievement&) {
    // TODO(quests): R::get->ui->achievementCompletedCartel->Show(achievement).
}

void announce::PayQuestBarReward(int, CurrencyWithAmount reward, bool fromUI, PlacementTransaction placement) {
    const Ref<MenuBank> bank = R::get->mainMenu->panelTop->menuBank;
    // TODO(quests): from the bar's reward button of that index.
    bank->ShowCurrencyFX(reward.currency, bank->object->Position(), reward.amount, fromUI, placement, false);
}

void announce::ExperienceGainedInRun(const ExperienceGain& gain) {
    R::get->ui->menuIngame->ShowExperienceText(gain.amount, 0.5f);
    // TODO(quests): experienceCartel->ShowInGameAnimated(nextLevel, from, to, hide afterwards), and after 1 s
    // menuBank->ShowFX(icon, iconCount, GetExperienceIcon(), the widget's fill bar).
}

void announce::ExperienceGainedInMenu(const ExperienceGain&, Ref<Object>) {
    // TODO(quests): the same on the top panel's widget, which stays shown, from `origin`.
}

void announce::TrackCurrencyTaken(CurrencyWithAmount, Ref<ProgressTrackLine>) {
    // TODO(quests): progressTrackMenu->FlyCurrency.
}

void announce::TrackRewardsTaken(const std::vector<Ref<Item>>&, const OrderedMap<CurrencyType, int>&) {
    // TODO(quests): progressTrackMenu->ShowRewardPopup.
}

void announce::LeagueEventEnded(int) {
    // TODO(quests): popupSocialModeEventEnd->Show(rank).
}

}  // namespace zolvane
