/*
 * Carries the player from the menu into a PvP match. Show clones the template, and the clone's
 * OnWake fills in the player and starts EnterMatch, which charges the entry, loads the game scene,
 * starts the match and removes the clone.
 */
#include "ui_ingame/pvp/pvp_loading_screen.h"

#include "bag/loot/loot_zone.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/content/game_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "foundation/stats/character_data.h"
#include "meta/pvp/pvp_ranking_manager.h"
#include "ui_ingame/pvp/pvp_rank_ui.h"
#include "ui_ingame/widgets/hero_portrait.h"

namespace zolvane {

void PvpLoadingScreen::Show() {
    object->Clone(Scenes::Root());
}

void PvpLoadingScreen::OnWake() {
    // Has to come before the scene load, which would otherwise destroy this object and the
    // sequence running on it.
    object->KeepAcrossScenes();
    rankUI->Refresh();
    hero->Setup(R::get->GS->GetEquippedHero()->GetCurrentSkin());
    playerName->SetLiteralText(SaveManager::get->GetPlayerName());
    Run(EnterMatch());
}

void PvpLoadingScreen::ChargeEntry() {
    const Ref<PvpRankingManager> ranking = R::get->pvpRankingManager;
    const int cost = ranking->GetEntryCost();
    // The bar gets its change before the score itself is lowered.
    rankUI->TweenScore(-cost);
    ranking->AddScore(-cost);

    const std::string reason = Format(Localization::GetTranslation("Pvp.EntryCost"), ranking->GetRankIndex() + 1);
    entryCostText->SetText(reason + " " + ToText(cost));
    entryCostText->SetAlpha(0);
    // With a free entry the line stays hidden, and no fade is started.
    entryCostText->object->SetActive(cost > 0);
    if (cost > 0) Tween::Fade(entryCostText, 1, 0.5f);
}

Sequence PvpLoadingScreen::EnterMatch() {
    ChargeEntry();
    co_await Seconds(beforeLoadingDelay);

    // Set before the load, so that the new scene finds it.
    ReloadSceneSettings::pvpMode = true;
    R::get->LoadNextLevel();
    while (!R::get || !R::get->game) co_await EndOfFrame();

    const Ref<GameManager> game = R::get->game;
    game->StartGame();
    game->LootZone()->object->SetActive(true);
    game->MoveViewDown(false);
    co_await Seconds(0.5f);
    // The game may have gone during the wait, hence the check. Otherwise this screen stays until
    // the loot animation is done.
    if (game) co_await game->Run(game->OnPvpLootAnimDone());
    object->Destroy();
}

}  // namespace zolvane
