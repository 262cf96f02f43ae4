/*
 * Builds the bestiary by walking the levels for the enemies they send and making one card for each
 * kind. A card looks up its kills when it is made, but works out its rewards from the save each
 * time it is asked. Claiming has two steps: TakeNextReward marks a rank as taken and returns its
 * gold, and the tab's Pay then hands out the sum and updates the header.
 */
#include "ui_menu/collection/enemies_tab.h"

#include "battle/fighters/enemy.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/bars/enemy_icon_ui.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_menu/collection/enemy_tooltip.h"
#include "ui_menu/collection/kill_ranks.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel_top.h"

namespace zolvane {
namespace {

// Walks levels, waves and blocks in order and keeps the first sight of each preset, so the result
// is in the order of play. A set would lose that order.
std::vector<std::string> SpawnPresetsInPlay() {
    std::vector<std::string> presets;
    for (const Shared<NewLevelData>& level : R::get->GS->levels) {
        for (const NewWaveData& wave : level->waveDatas) {
            for (const BlockData& block : wave.blockDatas) {
                const std::string& id = level->GetSpawnPresetID(block.spawnPresetIndex);
                if (!Contains(presets, id)) presets.push_back(id);
            }
        }
    }
    return presets;
}

std::vector<Ref<Enemy>> EnemiesInPlay() {
    const Shared<GameSettings> content = R::get->GS;
    std::vector<Ref<Enemy>> kinds;
    for (const std::string& preset : SpawnPresetsInPlay()) {
        for (const Ref<Enemy>& kind :
             content->GetEnemiesPrefabsFromString(content->GetSpawnPreset(preset)->GetEnemyStrings())) {
            // Different presets can send the same kind, which still gets a single card, at its
            // first place.
            if (!Contains(kinds, kind)) kinds.push_back(kind);
        }
    }
    return kinds;
}

}  // namespace

// A card.

void MainMenuCollectionEnemy::Init(Ref<Enemy> kind) {
    enemy = kind;
    object->name = enemy->typeID;
    picture->Setup(enemy);
    nameText->SetText(Localization::GetTranslation("Enemies.Name." + enemy->typeID));

    SaveManager& save = *SaveManager::get;
    killNumber = save.GetEnemyKillCount(enemy->typeID);
    // The save keeps discovery apart from the kill count, so a kind that has kills but no mark yet
    // gets it when its card is made.
    if (killNumber > 0 && !save.GetDiscoveredInCollection(enemy->typeID))
        save.SetGotDiscoveredInCollection(enemy->typeID, true);
    SetLook(killNumber > 0 ? Look::Discovered : Look::Locked);
}

void MainMenuCollectionEnemy::OnClick() {
    if (killNumber <= 0) return;
    // The tab is found through the card's parents, so a card works only while it sits below its
    // tab.
    object->GetInParents<MainMenuCollectionEnemiesTab>()->menuEnemyTooltip->Show(this);
    Punch();
}

bool MainMenuCollectionEnemy::CheckPendingReward() const {
    return std::ranges::any_of(KillRanksOf(*enemy), &KillRank::IsWaiting);
}

int MainMenuCollectionEnemy::TakeNextReward() {
    // With thresholds 10, 50, 100, 60 kills and the first rank claimed, this skips rank 0, marks
    // rank 1 and returns its reward. The claim is saved before any gold is paid, so a caller that
    // drops the result loses the player's gold.
    for (const KillRank& rank : KillRanksOf(*enemy)) {
        if (!rank.IsWaiting()) continue;
        SaveManager::get->SetGotEnemyCollectionReward(enemy->typeID, rank.index, true);
        // Has to follow the save, because the dot's check reads the claim from there.
        notification->Refresh();
        return rank.reward;
    }
    return 0;
}

// The tab.

void MainMenuCollectionEnemiesTab::Init() {
    MainMenuCollectionTab::Init();
    allEnemiesInGame = EnemiesInPlay();
    // The base Init has just destroyed the objects that these cards refer to.
    cards.clear();
    for (const Ref<Enemy>& kind : allEnemiesInGame) {
        const auto card = cards.emplace_back(Clone(collectionEnemyPrefab, listCont));
        card->Init(kind);
        AdoptDot(card->notification, [card] { return card->CheckPendingReward(); });
    }
    menuEnemyTooltip->Hide();
}

int MainMenuCollectionEnemiesTab::UnlockLevel() const {
    return RemoteConfigsLoader::NewCollectionsConfig.unlockLevelBestiary;
}

MainMenuCollectionTab::Completion MainMenuCollectionEnemiesTab::GetCompletion() const {
    return {SaveManager::get->GetCorrespondingDiscoveredEnemiesCount(allEnemiesInGame), Count(allEnemiesInGame)};
}

bool MainMenuCollectionEnemiesTab::IsAnyRewardWaiting() const {
    return Any(cards, [](const auto& card) { return card->CheckPendingReward(); });
}

void MainMenuCollectionEnemiesTab::OnCollectAllClick() {
    int gold = 0;
    // One card can have several ranks waiting. The loop ends because each TakeNextReward claims
    // one of them, and both calls use the same IsWaiting test.
    for (const auto& card : cards) {
        while (card->CheckPendingReward()) gold += card->TakeNextReward();
    }
    Pay(gold, collectAllBtn);
}

void MainMenuCollectionEnemiesTab::Pay(int gold, Ref<Object> from) {
    R::get->mainMenu->panelTop->menuBank->ShowCurrencyFX(CurrencyType::Soft, from->Position(), gold, true,
                                                         PlacementTransaction::CollectionsEnemy,
                                                         /*shouldAnalytics=*/false);
    // Comes after the payment has read the button's position, since this can switch the
    // collect-all button off.
    UpdateHeader();
}

void MainMenuCollectionEnemiesTab::UnlockAll(int nbOfKillsToSet) {
    for (const Ref<Enemy>& kind : allEnemiesInGame) {
        SaveManager::get->SetEnemyKillCount(kind->typeID, nbOfKillsToSet);
        SaveManager::get->SetGotDiscoveredInCollection(kind->typeID, true);
    }
    // Cards copy the kill count only in their Init, so they are rebuilt to show the new one.
    Init();
}

}  // namespace zolvane
