#pragma once

#include "battle/run/run_types.h"
#include "foundation/prelude.h"

namespace zolvane {

class FX;

/// Something that rides in with the ground, and tells the party to stop once it has reached the reward holder.
class BattleProp : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    bool onMove = false;

private:
    void Update() override;
};

/// The loot chest. One rides in between waves; another then waits in the loot zone for the player's tap.
class ChestBattle : public BattleProp, public WorldPressListener {
public:
    Sprite spriteBase;
    Sprite spriteLucky;
    Sprite spriteGift;
    Sprite spriteScale;
    Sprite spriteShop;
    Sprite spriteShopLucky;
    Ref<Object> fxRare;
    Ref<SortingGroup> sortingGroup;
    /// Waiting to be tapped.
    bool onLoot = false;
    ChestBattleType type = ChestBattleType::Base;

    /// A chest on the battlefield (`inVisualisation`) takes the level's light.
    void Init(bool inVisualisation);
    void StartMove(ChestBattleType chestType);
    void StartLoot(ChestBattleType chestType);
    void OnPressed() override;

private:
    void SetType(ChestBattleType chestType);
    void Open();
};

/// The chest of the in-run upgrade shop.
class ShopBattle : public BattleProp {
public:
    Sprite spriteChest;
    Sprite spriteChestOpen;
    Ref<FX> openSpriteFX;

    void Init();
    void StartMove() { onMove = true; }
    void OpenChestVisual();

private:
    bool opened = false;
};

/// Inert trees, about 0.9 units wide, with their feet on the origin.
Ref<ChestBattle> BuildChestBattle();
Ref<ShopBattle> BuildShopBattle();

}  // namespace zolvane
