#pragma once

#include "battle/run/run_types.h"
#include "foundation/prelude.h"

namespace zolvane {

class BattleProp;
class ChestBattle;
class NewLevelData;
class ParallaxElement;
class ShopBattle;

/// The battlefield of a run: its scenery, the points where fighters appear, and the walk between waves, in which the
/// layers scroll left while a chest rides in from the right.
class Level : public Component {
public:
    Shared<NewLevelData> data;
    Ref<Object> heroSpawn;
    Ref<Object> opponentSpawn;
    Ref<Object> enemiesSpawn;
    Ref<Object> alliesSpawn;
    /// A chest stops at this x.
    Ref<Object> holderReward;
    /// A chest starts here.
    Ref<Object> holderChest;
    Ref<ChestBattle> chestPrefab;
    Ref<ShopBattle> shopPrefab;
    /// The first layer is the ground, which carries chests and turrets along.
    std::vector<Ref<ParallaxElement>> parallax;
    /// The light of the place: fighters and chests are tinted with it.
    Color colorFilter;
    std::string musicName;
    Ref<ChestBattle> currentChest;
    Ref<ShopBattle> currentShop;

    void Init(Shared<NewLevelData> levelData);
    /// The filter at full alpha.
    Color Tint() const { return colorFilter.WithAlpha(1); }
    /// Where the attackers of a side's hero come from.
    Ref<Object> AttackersSpawn(bool isPlayer) const { return isPlayer ? enemiesSpawn : alliesSpawn; }

    Sequence MoveToLoot(ChestBattleType chestType);
    Sequence MoveToShop();
    void StopMove();
    void TweenChestToLoot();
    /// Opens the shop's chest.
    void OpenChest();
    void RemoveChest();

private:
    Sequence WalkTo(Ref<BattleProp> prop);
    Sequence AnimStopMove();
};

}  // namespace zolvane
