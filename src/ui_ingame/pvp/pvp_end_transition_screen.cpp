/*
 * Shows how a PvP round ended and sends the player on. Show fills the cards, hearts and rounds and
 * picks the buttons; a button then leads to the next shop, to the final screen, or through a paid
 * revive back into the continue path. The match state is read from GameManager and PvpManager and
 * not kept here, so both must be up to date before Show is called.
 */
#include "ui_ingame/pvp/pvp_end_transition_screen.h"

#include "bag/loot/paid_items_loot_zone.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "foundation/stats/character_data.h"
#include "meta/progress_track/progress_track_manager.h"
#include "meta/pvp/pvp_manager.h"
#include "services/bridges/zolvane_ads.h"
#include "ui_ingame/bars/character_ui.h"
#include "ui_ingame/pvp/heart_panel.h"
#include "ui_ingame/pvp/pvp_end_final_screen.h"
#include "ui_ingame/pvp/pvp_player_ui.h"
#include "ui_ingame/pvp/rounds_bar.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

void PvpEndTransitionScreen::Show(bool playerWin) {
    const int victories = R::get->game->currentWave;
    // Activation comes first, as it starts the entrance animations of the cards.
    object->SetActive(true);
    ShowButtons(playerWin);
    ShowPlayers(playerWin);
    heartPanel->Refresh();
    roundBar->Refresh(victories);

    // The panels already stand at the new state here; the animations play on top of it. A lost
    // round also animates the hearts.
    if (playerWin) {
        opponentUI->AnimateLoss(false);
        roundBar->PlayVictoryAnim(victories);
    } else {
        heartPanel->PlayLooseAnim();
        playerUI->AnimateLoss(true);
    }
}

// A defeat with one life left gives Continue. A defeat at 0 lives gives Results, with Revive
// beside it if none was used in this match. Winning the last wave gives Results alone.
void PvpEndTransitionScreen::ShowButtons(bool playerWin) {
    const Ref<GameManager> game = R::get->game;
    const bool outOfLives = !playerWin && game->pvpManager->healthLeft <= 0;
    const bool matchOver = outOfLives || (playerWin && game->WavesLastWave());
    const bool mayRevive = outOfLives && !game->revivedInThisGame;
    continueButton->SetActive(!matchOver);
    resultsButton->SetActive(matchOver);
    reviveButton->object->SetActive(mayRevive);
    if (!mayRevive) return;

    // The button takes the payment: the first callback runs once it has been paid, the second when
    // the hard currency falls short.
    reviveButton->SetCurrencyPrice(
        game->pvpManager->settings->reviveHardCost, CurrencyType::Hard, [this] { OnReviveClicked(); },
        [this] { OnReviveWithNotEnough(); }, Localization::GetTranslation("Stats.Revive"), PlacementTransaction::Revive,
        false);
}

void PvpEndTransitionScreen::ShowPlayers(bool playerWin) {
    const Ref<GameManager> game = R::get->game;
    const Ref<PvpManager> pvp = game->pvpManager;
    // The two cards get opposite win flags, so one shows the winner and the other the loser; there
    // is no draw.
    playerUI->Refresh(true, game->battleManager->hero->data->GetCurrentSkin(), SaveManager::get->GetPlayerName(),
                      R::get->progressTrackManager->playerLevel, playerWin, pvp->playerDamageDone);
    opponentUI->Refresh(false, pvp->GetCurrentSkin(), pvp->enemyConfig->name,
                        pvp->enemyConfig->playerDetails.playerLevel, !playerWin, pvp->opponentDamageDone);
}

// Also the end of a revive, so a revived player passes through the same interstitial, wave
// currency and shop.
void PvpEndTransitionScreen::OnContinueClicked() {
    Hide();
    ZolvaneAds::get->ShowInterstitial(false);
    R::get->game->pvpLootZone->WaveSpawnCurrency(true);
    R::get->game->GoToLoot(false);
}

void PvpEndTransitionScreen::OnResultClicked() {
    Hide();
    // The match is ended before the final screen opens.
    R::get->game->PvpEnd();
    R::get->ui->pvpEndFinalScreen->Show(false, true, 0);
}

void PvpEndTransitionScreen::OnReviveClicked() {
    const Ref<GameManager> game = R::get->game;
    const Ref<Hero> hero = game->battleManager->hero;
    // Set before play goes on, so that a second defeat at 0 lives offers no further revive. The
    // life added below takes healthLeft from 0 to 1.
    game->revivedInThisGame = true;
    ++game->pvpManager->healthLeft;
    hero->ResetShield();
    hero->Revive();
    hero->ui->UpdateLifebar(1, true);
    OnContinueClicked();
}

void PvpEndTransitionScreen::OnReviveWithNotEnough() {
    // With a price of 50 and 20 owned, 30 are missing.
    const int missing = reviveButton->price - R::get->economyManager->GetValue(CurrencyType::Hard);
    // The pack bought may still be too small, so it is the button that charges. A deferred purchase may also come
    // through after the player has moved on.
    R::get->ui->OfferHardCurrency(missing, Weak(this, [this] {
                                      if (reviveButton->object->IsActiveInScene()) reviveButton->OnClick();
                                  }));
}

}  // namespace zolvane
