#include "ui_ingame/pvp/pvp_matchmaking_bags.h"

#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"

namespace zolvane {

namespace {

/// A resumed match skips the shop, whose view is this much lower than the one that a scene starts with.
constexpr float kResumedHeight = 3;

/// Leaves a tree its looks alone, so that it takes no part in the game.
void StripBehaviour(Ref<Object> tree) {
    for (const auto& component : tree->GetAllInChildren<Component>()) {
        if (!component.As<Drawable>() && !component.As<SortingGroup>() && !component.As<Canvas>()) {
            component->RemoveFromObject();
        }
    }
}

}  // namespace

void PvpMatchmakingBags::Show() {
    object->SetActive(true);
    object->SetLocalPosition({0, ReloadSceneSettings::resumePreviousGame ? kResumedHeight : 0, 0});
    DestroyCopies();
    const Ref<BagZone> zone = R::get->game->bagZone;
    currentPlayerBag = Copy(zone->bag, playerBagParent, PlayerBagScale);
    currentOpponentBag = Copy(zone->opponentBag, opponentBagParent, OpponentBagScale);
}

void PvpMatchmakingBags::Hide() {
    DestroyCopies();
    object->SetActive(false);
}

Ref<Object> PvpMatchmakingBags::Copy(Ref<Bag> bag, Ref<Object> parent, float scale) const {
    const Ref<Object> copy = bag->object->Clone({});
    StripBehaviour(copy);
    const Ref<SortingGroup> own = copy->Get<SortingGroup>();
    (own ? own : copy->Add<SortingGroup>())->sorting = {referenceLayer->sorting.layer, 2};
    copy->SetLocalPosition({});
    copy->SetLocalRotation({});
    copy->SetLocalScale(scale);
    copy->SetParent(parent);
    return copy;
}

void PvpMatchmakingBags::DestroyCopies() {
    if (currentPlayerBag) currentPlayerBag->Destroy();
    if (currentOpponentBag) currentOpponentBag->Destroy();
}

}  // namespace zolvane
