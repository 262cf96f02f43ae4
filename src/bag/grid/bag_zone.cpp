/*
 * Creates the player's bag once and a new opponent's bag on request, and fades the shop
 * background. Both bags are clones of the same template, and Init makes them differ by the hero it
 * is given.
 */
#include "bag/grid/bag_zone.h"

#include "bag/combat/items_buffs_manager.h"
#include "bag/grid/bag.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/stats/bag_settings.h"

namespace zolvane {

namespace {

constexpr float kOpponentBagHeight = 5.9f;
constexpr float kOpponentBagScale = 0.3f;

Ref<Bag> NewBag(Ref<Object> parent) {
    // Takes the last bag in the settings, so that list must not be empty.
    return Clone(R::get->GS->bagsSettings->bags.back(), parent);
}

}  // namespace

void BagZone::Init() {
    bag = NewBag(object);
    bag->Init(run::Battle()->hero);
    run::Battle()->itemsBuffsManager->bag = bag;
    backgroundShop->SetAlpha(0);
}

void BagZone::ReplaceOpponentBag() {
    // The old bag goes first, so there is at most one opponent's bag.
    if (opponentBag) opponentBag->object->Destroy();
    opponentBag = NewBag(object);
    opponentBag->object->name = "OpponentBag";
    opponentBag->object->Translate({0, kOpponentBagHeight, 0});
    opponentBag->Init(run::Battle()->opponent);
    // This scale lasts, because ScalableBag rescales the player's bag alone.
    opponentBag->object->SetLocalScale(kOpponentBagScale);
}

void BagZone::ShowBackgroundShop() {
    Tween::Fade(backgroundShop, 1, 0.35f);
}

void BagZone::HideBackgroundShop() {
    Tween::Fade(backgroundShop, 0, 0.25f).Eased(Ease::InQuad);
}

}  // namespace zolvane
