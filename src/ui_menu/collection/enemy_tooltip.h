#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class BetterFillBar;
class EnemyIconUI;
class MainMenuCollectionEnemy;

/// The details of one kind of enemy, with the count of its defeats toward the next reward. Rewards that wait are
/// claimed here one at a time, lowest first.
class CollectionEnemyTooltip : public Component {
public:
    Ref<EnemyIconUI> enemyImage;
    Ref<Text> enemyNameTitle;
    Ref<Text> enemyDescription;
    Ref<Text> enemyGameplayText;
    /// How it fights; its parent is the badge.
    Ref<Text> enemyCartel1;
    /// Whether it is common, elite or a boss.
    Ref<Text> enemyCartel2;
    Ref<BetterFillBar> fillBar;
    Ref<Text> defeatedAmountText;
    Ref<Text> rankRewardText;
    Ref<Text> rankRewardAmountText;
    Ref<Object> getRewardButton;

    void Show(Ref<MainMenuCollectionEnemy> collectionEnemy);
    void Hide() { object->SetActive(false); }
    void OnClickRewardButton();

private:
    void Refresh();

    Ref<MainMenuCollectionEnemy> currentCollectionEnemy;
};

}  // namespace zolvane
