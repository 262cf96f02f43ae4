/*
 * Ends a PvP match: it shows the rounds won and the lives left, adds the medals to the rank and
 * offers coins, multiplied for a video or plain. Show prepares all of this, and the first choice
 * the player makes starts PayOut. That pays, waits a little and goes on to the rank-up loot or out
 * of the match. totalSoftReward carries the amount from the offer to the payment.
 */
#include "ui_ingame/pvp/pvp_end_final_screen.h"

#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/localization.h"
#include "meta/pvp/pvp_manager.h"
#include "meta/pvp/pvp_ranking_manager.h"
#include "services/bridges/zolvane_iap.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/pvp/heart_panel.h"
#include "ui_ingame/pvp/pvp_loot_screen.h"
#include "ui_ingame/pvp/pvp_rank_ui.h"
#include "ui_ingame/pvp/rounds_bar.h"
#include "ui_ingame/ui_manager.h"
#include "ui_ingame/widgets/better_fill_bar.h"
#include "ui_ingame/widgets/loading_overlay.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

namespace {

constexpr int kVictoriesForCongrats = 3;

const PvpSettings& Tuning() {
    return *R::get->game->pvpManager->settings;
}

}  // namespace

void PvpEndFinalScreen::Show(bool instant, bool forceInstantBackground, float delay) {
    // Set before the base class opens the popup, so that it holds for this opening.
    delayCloseButton = 4.5f;
    PopupBase::Show(instant, forceInstantBackground, delay);
    Time::scale = 1;

    const int victories = R::get->game->currentWave;
    roundsBar->Refresh(victories);
    heartPanel->Refresh();
    congrats->SetActive(victories >= kVictoriesForCongrats);
    GiveMedals(victories);
    OfferReward(victories);
}

void PvpEndFinalScreen::GiveMedals(int victories) {
    // The panel is refreshed and its tween started before AddScore, so that it sets out from the
    // score before this match.
    pvpRankUI->Refresh();
    pvpRankUI->TweenScore(victories);
    R::get->pvpRankingManager->AddScore(victories);
    Run(FlyMedals(victories));
}

Sequence PvpEndFinalScreen::FlyMedals(int count) {
    // The first medal leaves 0.2 seconds before the rank's bar begins to move and flies for 0.4,
    // so it lands just after the start. The others follow at 0.1 second intervals.
    co_await Seconds(pvpRankUI->tweenDelay - 0.2f);
    for (int index = 0; index < count; ++index) {
        // Needs a round element for each victory.
        const Ref<Object> won = roundsBar->roundsElements.at(index)->MedalDone;
        // Under the popup itself, so that it passes over the rank's panel.
        const Ref<Object> medal = won->Clone(object);
        medal->SetPosition(won->Position());
        Tween::PunchScale(medal, 1.3f, 0.2f);
        Tween::Move(medal, pvpRankUI->fillBar->object->Position(), 0.4f).OnComplete([medal] { medal->Destroy(); });
        co_await Seconds(0.1f);
    }
}

void PvpEndFinalScreen::OfferReward(int victories) {
    const std::string& coin = R::get->economyManager->GetCurrency(CurrencyType::Soft).currencySpriteAtlasSpriteName;
    // A base of 10 and 10 per win give 40 for 3 victories, and a multiplier of 2.5 makes that 100.
    // It has to be set before the label below asks for the multiplied amount.
    totalSoftReward = Tuning().softRewardBase + victories * Tuning().softRewardPerWin;
    buttonPurchase->SetRV([this] { GetMultipliedReward(); }, Localization::GetTranslation("Popups.GetReward"),
                          PlacementTransaction::GameOver);
    RVRewardText->SetText(Format("{0} <sprite name={1}>", GetMultipliedAmount(), coin));
    buttonCloseText->SetText(Format(Localization::GetTranslation("Popup.Loose.NoThanks"), totalSoftReward, coin));
    // With premium only the multiplied reward is offered.
    closeButton->SetActive(!ZolvaneIAP::get->HasPremium());
}

int PvpEndFinalScreen::GetMultipliedAmount() const {
    return RoundToInt(Tuning().softRVMultiply * static_cast<float>(totalSoftReward));
}

void PvpEndFinalScreen::GetMultipliedReward() {
    // The flag is shared with GetSmallReward, so whichever choice comes first pays and later
    // presses do nothing.
    if (std::exchange(paid, true)) return;
    // Overwrites the plain amount with the one PayOut will use. GetMultipliedAmount would multiply
    // a second time if called after this.
    totalSoftReward = GetMultipliedAmount();
    Tween::PunchScale(RVRewardText->object, 0.35f, 0.45f, 1);
    Run(PayOut(RVRewardText->object));
}

void PvpEndFinalScreen::GetSmallReward() {
    if (!std::exchange(paid, true)) Run(PayOut(closeButton));
}

Sequence PvpEndFinalScreen::PayOut(Ref<Object> from) {
    const Ref<UIManager> ui = R::get->ui;
    canvas->interactable = false;
    if (totalSoftReward > 0) {
        ui->menuBank->ShowCurrencyFX(CurrencyType::Soft, from->Position(), totalSoftReward, true,
                                     PlacementTransaction::GameOver);
    }
    // Comes before the waits, so that the save does not depend on the player staying to the end.
    R::get->economyManager->SaveAllCurrencyValues();
    co_await Seconds(1.05f);

    ui->loadingOverlay->Show();
    bool skipped = false;
    // The overlay stays for up to 2 seconds, and a press cuts that short.
    for (float waited = 0; waited < 2 && !skipped; waited += Time::Delta()) {
        skipped = Input::WasPointerPressedThisFrame();
        co_await NextFrame();
    }
    OnContinueClicked();
}

void PvpEndFinalScreen::OnContinueClicked() {
    // GiveMedals has already added this match's medals, so they count towards the new rank.
    if (R::get->pvpRankingManager->CanUpgradeRank()) {
        R::get->ui->pvpLootScreen->ShowRankUp();
    } else {
        R::get->game->pvpManager->LeavePvpGame();
    }
}

}  // namespace zolvane
