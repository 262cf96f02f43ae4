#pragma once

#include "foundation/prelude.h"

#include "ui_menu/collection/collection_card.h"
#include "ui_menu/collection/collection_tab.h"

namespace zolvane {

class CollectionEnemyTooltip;
class Enemy;
class EnemyIconUI;

/// One kind of enemy in the bestiary. It is known from its first defeat on, and a tap then opens its details.
class MainMenuCollectionEnemy : public CollectionCard {
public:
    Ref<EnemyIconUI> picture;

    void Init(Ref<Enemy> kind);
    void OnClick() override;
    bool CheckPendingReward() const;
    /// Marks the lowest waiting reward as taken, and gives the gold that the caller owes for it; 0 when none waits.
    int TakeNextReward();

    Ref<Enemy> enemy;
    int killNumber = 0;
};

/// The bestiary: every kind of enemy that the levels send, in the order in which they are met.
class MainMenuCollectionEnemiesTab : public MainMenuCollectionTab {
public:
    Ref<MainMenuCollectionEnemy> collectionEnemyPrefab;
    Ref<CollectionEnemyTooltip> menuEnemyTooltip;

    void Init() override;
    int UnlockLevel() const override;
    void OnCollectAllClick() override;
    void Pay(int gold, Ref<Object> from);
    /// For the cheats: gives every kind that many defeats.
    void UnlockAll(int nbOfKillsToSet);

private:
    Completion GetCompletion() const override;
    bool IsAnyRewardWaiting() const override;

    std::vector<Ref<Enemy>> allEnemiesInGame;
    std::vector<Ref<MainMenuCollectionEnemy>> cards;
};

}  // namespace zolvane
