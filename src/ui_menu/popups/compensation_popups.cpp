/*
 * Hands returning players their compensation through three popups, each of which pays when its
 * claim button is clicked and then hides. Gems and feature rewards go through the menu's bank,
 * while experience goes through the progress track manager. The feature popup also works as a
 * queue: ShowFeature adds a notice, TryToShow opens it if no other is open, and GiveRewards pays
 * it and moves on to the next.
 */
#include "ui_menu/popups/compensation_popups.h"

#include "foundation/boot/r.h"
#include "foundation/economy/placement_transaction.h"
#include "foundation/save/save_manager.h"
#include "meta/progress_track/progress_track_manager.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel_top.h"

namespace zolvane {

namespace {

Ref<MenuBank> Bank() {
    return R::get->mainMenu->panelTop->menuBank;
}

}  // namespace

void PopupOopsieSaveSorry::onGimmeClick() {
    SaveManager::get->thereWasAnIssueWithTheTransition = false;
    Bank()->ShowCurrencyFX(CurrencyType::Hard, gimmeButton->Position(), gainHard, true,
                           PlacementTransaction::OldPlayerPopup);
    Hide();
}

void PopupOldPlayersUnlockProgressTrack::Show(bool instant, bool forceInstantBackground, float delay) {
    // The amount is kept in gainXP so that the click grants exactly the number shown here. Show
    // therefore has to run before onGimmeClick, or 0 would be granted.
    gainXP = R::get->progressTrackManager->GetOldPlayersCompensationXP();
    amountText->SetText("x" + ToText(gainXP));
    PopupBase::Show(instant, forceInstantBackground, delay);
}

void PopupOldPlayersUnlockProgressTrack::onGimmeClick() {
    SaveManager::get->thereWasAnIssueWithTheTransition = false;
    R::get->progressTrackManager->GainOldPlayersCompensationXP(gainXP, amountText->object);
    SaveManager::get->SetPopupProgressTrackTutoSeen(true);
    R::get->mainMenu->popupProgressTrackTuto->Show();
    Hide();
}

void PopupOldPlayersFeatureUnlockGeneric::ShowFeature(FeatureUnlockData data) {
    incomingUnlocks.push_back(std::move(data));
    TryToShow();
}

void PopupOldPlayersFeatureUnlockGeneric::TryToShow() {
    // While a notice is open a new one only waits in the queue; GiveRewards calls here again once
    // the open one is done.
    if (currentFeature || incomingUnlocks.empty()) return;
    currentFeature = std::move(incomingUnlocks.front());
    incomingUnlocks.pop_front();
    titleText->SetText(currentFeature->title);
    descText->SetText(currentFeature->desc);

    const std::vector<CurrencyWithAmount>& rewards = currentFeature->rewards;
    // A copy of the Ref, not a reference into the vector, because push_back may reallocate it. The
    // list has to hold at least one element, or at() throws.
    const Ref<SimpleCurrencyElement> first = currencyElements.at(0);
    while (currencyElements.size() < rewards.size()) currencyElements.push_back(Clone(first, first->object->Parent()));
    // Elements cloned for an earlier, longer notice stay in the list: with 3 elements and 2
    // rewards, the third is hidden.
    for (std::size_t i = 0; i < currencyElements.size(); ++i) {
        currencyElements.at(i)->object->SetActive(i < rewards.size());
        if (i < rewards.size()) currencyElements.at(i)->Refresh(rewards.at(i).amount, rewards.at(i).currency);
    }
    Show();
}

void PopupOldPlayersFeatureUnlockGeneric::GiveRewards() {
    constexpr float kIconScale = 1.4f;
    for (const auto& [currency, amount] : currentFeature.value().rewards) {
        Bank()->ShowCurrencyFX(currency, cont->Position(), amount, true, PlacementTransaction::OldPlayersFeatureUnlock,
                               true, kIconScale);
    }
    // The callback runs while currentFeature is still set, so a ShowFeature called from it queues
    // its notice instead of replacing this one.
    if (currentFeature->onClickCallback) currentFeature->onClickCallback();
    Hide(true);
    // Has to come after the last use of the notice and before TryToShow, which returns at once
    // while currentFeature is set.
    currentFeature.reset();
    TryToShow();
}

}  // namespace zolvane
