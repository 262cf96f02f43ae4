/*
 * Shows the outcome of a finished league event and settles it when the player claims. ShowForRank
 * works out promotion and rewards and keeps them in the popup; GetRewards later acts on these
 * stored values, so it relies on ShowForRank having run. Both take the target league from
 * NextLeague.
 */
#include "ui_menu/league/event_end_popup.h"

#include "foundation/boot/r.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "meta/league/social_mode_manager.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel_top.h"
#include "ui_menu/league/main_menu_social_mode_rankings_screen.h"

namespace zolvane {

void SocialModeEventEndPopup::ShowForRank(int rank) {
    const Ref<SocialModeManager> league = R::get->socialModeManager;
    bool isMaxLeague = false;
    getsPromoted = league->CanPromote(isMaxLeague);
    rewards =
        league->GetRewardsForRank(std::max(league->GetCurrentPlayerRank() - 1, 0), SaveManager::get->GetPlayerLeague());

    // getsPromoted has to be set by now, since NextLeague reads it.
    const Shared<SocialModeLeagueData> next = league->settings->leagues.at(NextLeague());
    rankText->SetText(ToText(rank + 1));
    leagueNameText->SetText(
        Localization::GetTranslation(getsPromoted ? "SocialMode.PromotedTo" : "SocialMode.PopupEnd.YouStayIn") +
        next->fullName());
    leagueIcon->sprite = next->icon;

    // Two rewards in four places fill places 0 and 1; 2 and 3 stay hidden.
    for (int i = 0; i < Count(currencyRewards); ++i) {
        currencyRewards[i]->Hide();
        if (i >= Count(rewards)) continue;
        currencyRewards[i]->Init(rewards[i].currency, rewards[i].amount);
        currencyRewards[i]->Show();
    }
    Show();
}

// With five leagues the last index is 4: promotion leads from 2 to 3, but from 4 it stays at 4.
int SocialModeEventEndPopup::NextLeague() const {
    const int lastLeague = Count(R::get->socialModeManager->settings->leagues) - 1;
    return std::min(SaveManager::get->GetPlayerLeague() + (getsPromoted ? 1 : 0), lastLeague);
}

void SocialModeEventEndPopup::GetRewards() {
    if (!IsOpen()) return;
    Hide();

    const Ref<MainMenu> menu = R::get->mainMenu;
    const Ref<SocialModeManager> league = R::get->socialModeManager;
    if (getsPromoted) {
        // Worked out before the save changes; asked again afterwards, NextLeague could add another
        // step.
        league->currentPlayerLeague = NextLeague();
        SaveManager::get->SetPlayerLeague(league->currentPlayerLeague);
        menu->rankingScreen->SetUpLeagueVisuals();
    }
    for (const auto& [currency, amount] : rewards) {
        menu->panelTop->menuBank->ShowCurrencyFX(currency, object->Position(), amount, true,
                                                 PlacementTransaction::EventReward);
    }
    // Both flags are set before the check for a new event, so that it finds this one settled.
    SaveManager::get->SetCurrentEventRewardReceptionStatus(true);
    SaveManager::get->SetHasRewardsPending(false);
    league->CheckIfNewEvent();
}

}  // namespace zolvane
