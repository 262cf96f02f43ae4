/*
 * Gives a battle chest its look by type and, once it is opened, sends the run on to loot, a win or
 * the boosters. StartMove marks a chest as moving until Update finds it at the reward holder;
 * StartLoot makes it answer to a press. ShopBattle is a prop of its own, whose opening is purely
 * visual.
 */
#include "battle/field/chests.h"

#include "battle/field/level.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "foundation/effects/effects.h"
#include "foundation/services/fx.h"
#include "foundation/services/sound_manager.h"
#include "ui_ingame/boosters/boosters_screen.h"
#include "ui_ingame/hud/menu_ingame.h"

namespace zolvane {

void BattleProp::Update() {
    // Nothing here moves the prop; the flag drops once it is level with the holder or left of it.
    if (onMove && object->Position().x <= run::Field()->holderReward->Position().x) onMove = false;
}

void ChestBattle::Init(bool inVisualisation) {
    if (inVisualisation) spriteRenderer->color = run::Field()->Tint();
}

void ChestBattle::StartMove(ChestBattleType chestType) {
    SetType(chestType);
    onMove = true;
}

void ChestBattle::StartLoot(ChestBattleType chestType) {
    SetType(chestType);
    onLoot = true;
    // This type does not wait for a press.
    if (type == ChestBattleType::Scale) Open();
}

void ChestBattle::SetType(ChestBattleType chestType) {
    type = chestType;
    Sprite& sprite = spriteRenderer->sprite;
    switch (type) {
        case ChestBattleType::Base: sprite = run::UsesPaidItems() ? spriteShop : spriteBase; break;
        case ChestBattleType::Lucky: sprite = run::UsesPaidItems() ? spriteShopLucky : spriteLucky; break;
        case ChestBattleType::Gift: sprite = spriteGift; break;
        case ChestBattleType::Scale: sprite = spriteScale; break;
    }
    fxRare->SetActive(type == ChestBattleType::Lucky || type == ChestBattleType::Gift);
}

void ChestBattle::OnPressed() {
    // A press on a button that lies over the chest must not open it as well.
    if (onLoot && !Input::IsPointerOverInterface()) Open();
}

void ChestBattle::Open() {
    // Cleared first, so that a further press cannot open the chest again.
    onLoot = false;
    Tweens("LootChestPulse").Kill();
    SoundManager::get->Play(type == ChestBattleType::Base ? "chest_open" : "lucky_chest");
    Effects::Play("battle_chest_open", Vec3(spriteRenderer->WorldBounds().Center(), 0));
    switch (type) {
        case ChestBattleType::Base: run::Game()->ShowLoot(false, true); break;
        case ChestBattleType::Lucky: run::Game()->ShowLoot(true, true); break;
        case ChestBattleType::Gift: run::Game()->Win(false); break;
        case ChestBattleType::Scale: run::Hud()->boostersScreen->Show(); break;
    }
    object->SetActive(false);
}

void ShopBattle::Init() {
    spriteRenderer->color = run::Field()->Tint();
    if (run::UsesPaidItems()) {
        // The loot comes from a stall in this mode, so the upgrades come in a plain chest.
        spriteRenderer->sprite = spriteChest;
        // The open picture has to change together with the closed one, or the chest would turn
        // into an open stall.
        spriteChestOpen = spriteChest.With("open");
    }
}

void ShopBattle::OpenChestVisual() {
    // The exchange returns the old value, so the first call goes on and later ones stop here.
    if (std::exchange(opened, true)) return;
    Tween::PunchScale(spriteRenderer->object->Parent(), 0.2f, 0.3f).Eased(Ease::OutBack);
    // The picture changes after 0.15 s, halfway through the punch of 0.3 s.
    After(0.15f, [this] { spriteRenderer->sprite = spriteChestOpen; }).Unscaled();
    openSpriteFX->Show();
}

}  // namespace zolvane
