/*
 * Fills the detail view of one enemy card and lets the player claim its rewards. Show sets the
 * texts that stay fixed for a kind, then leaves all that depends on kills and claims to Refresh. A
 * claim goes through the card, which marks it, and the tab, which pays it; Refresh then moves the
 * view on to the next rank.
 */
#include "ui_menu/collection/enemy_tooltip.h"

#include "battle/fighters/kinds/enemy_bomber.h"
#include "battle/fighters/kinds/enemy_brawler.h"
#include "battle/fighters/kinds/enemy_flier.h"
#include "battle/fighters/kinds/enemy_invisible.h"
#include "battle/fighters/kinds/enemy_ninja.h"
#include "battle/fighters/kinds/enemy_shooter.h"
#include "battle/fighters/kinds/enemy_tunneler.h"
#include "foundation/services/localization.h"
#include "ui_ingame/bars/enemy_icon_ui.h"
#include "ui_ingame/widgets/better_fill_bar.h"
#include "ui_menu/collection/enemies_tab.h"
#include "ui_menu/collection/kill_ranks.h"

namespace zolvane {
namespace {

/// Empty for a class that has no badge; a subclass does not inherit one.
std::string_view KindKey(const Enemy& enemy) {
    // The pairs hold references because a type_info cannot be copied. The comparison below uses
    // the object's exact runtime class, so a new enemy class needs its own row to get a badge.
    const std::pair<const std::type_info&, std::string_view> badges[] = {
        {typeid(EnemyBrawler), "Enemies.Cartel.Brawler"}, {typeid(EnemyShooter), "Enemies.Cartel.Shooter"},
        {typeid(EnemyBomber), "Enemies.Cartel.Bomber"},   {typeid(EnemyInvisible), "Enemies.Cartel.Invisible"},
        {typeid(EnemyFlier), "Enemies.Cartel.Flyer"},     {typeid(EnemyFreezer), "Enemies.Cartel.Freezer"},
        {typeid(EnemyNinja), "Enemies.Cartel.Ninja"},     {typeid(EnemyTunneler), "Enemies.Cartel.Tunneler"},
    };
    for (const auto& [kind, key] : badges) {
        if (kind == typeid(enemy)) return key;
    }
    return {};
}

}  // namespace

void CollectionEnemyTooltip::Show(Ref<MainMenuCollectionEnemy> collectionEnemy) {
    object->SetActive(true);
    currentCollectionEnemy = collectionEnemy;
    const Ref<Enemy> enemy = collectionEnemy->enemy;

    enemyImage->Setup(enemy);
    enemyNameTitle->SetText(Localization::GetTranslation("Enemies.Name." + enemy->typeID));
    enemyDescription->SetText(Localization::GetTranslation("Enemies.Description." + enemy->typeID));
    enemyGameplayText->SetText(Localization::GetTranslation("Enemies.GameplayText." + enemy->typeID));
    enemyCartel1->SetText(Localization::GetTranslation(KindKey(*enemy)));
    // Without a key the whole badge is switched off, so whatever text the line above set is not
    // seen.
    enemyCartel1->object->Parent()->SetActive(!KindKey(*enemy).empty());
    enemyCartel2->SetText(Localization::GetTranslation("Collection.Cartel." + EnumName(enemy->type)));

    // Starts the bar from empty each time the view opens. After a claim Refresh runs alone, and
    // the bar moves on from where it stood.
    fillBar->SetBarFill(0);
    Refresh();
}

void CollectionEnemyTooltip::Refresh() {
    const int kills = currentCollectionEnemy->killNumber;
    const std::vector<KillRank> ranks = KillRanksOf(*currentCollectionEnemy->enemy);
    // Finds the first rank that still has something to do. With thresholds 10, 50, 100, 60 kills
    // and rank 0 claimed, that is rank 1, and the button shows. Once it is claimed, it is rank 2:
    // the button goes, and the text reads 60/100.
    const auto next = std::ranges::find_if(ranks, [](const KillRank& rank) { return !rank.reached || !rank.claimed; });
    const bool allTaken = next == ranks.end();

    // When all is taken, `next` is the end of the list and must not be read, so each use of it is
    // guarded by allTaken.
    getRewardButton->SetActive(!allTaken && next->IsWaiting());
    rankRewardText->SetText(allTaken ? ""
                                     : Format(Localization::GetTranslation("Collection.RankReward"), next->index + 1));
    rankRewardAmountText->SetText(allTaken ? "" : ToText(next->reward) + "<sprite name=Soft>");

    // With everything taken the goal stays at the last threshold. A kind without ranks uses its
    // own kills, so 7 kills read 7/7 with a full bar, and 0 kills give 0/1 and an empty one.
    const int goal = !allTaken ? next->threshold : ranks.empty() ? kills : ranks.back().threshold;
    defeatedAmountText->SetText(Format("{0}/{1}", kills, goal));
    fillBar->TweenBarToFill(static_cast<float>(kills) / static_cast<float>(std::max(goal, 1)), 0.5f);
}

void CollectionEnemyTooltip::OnClickRewardButton() {
    if (!currentCollectionEnemy->CheckPendingReward()) return;
    const auto tab = currentCollectionEnemy->object->GetInParents<MainMenuCollectionEnemiesTab>();
    tab->Pay(currentCollectionEnemy->TakeNextReward(), getRewardButton);
    // Only now may the button go, since Pay starts the currency effect from its position.
    Refresh();
}

}  // namespace zolvane
