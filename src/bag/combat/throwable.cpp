/*
 * Dresses a projectile with its sprite, tint, buff trail and impact effect, and builds a plain one
 * in code. Init switches the trail off, so SetBoosted(true) has to come after it.
 */
#include "bag/combat/throwable.h"

#include "battle/field/level.h"
#include "battle/field/level_manager.h"
#include "foundation/boot/r.h"
#include "foundation/effects/effects.h"
#include "foundation/sorting_layers.h"

namespace zolvane {

void Throwable::Init() {
    if (spriteRenderer) spriteRenderer->color = R::get->levelManager->level->Tint();
    SetBoosted(false);
}

void Throwable::SetSprite(Sprite sprite) {
    spriteRenderer->sprite = sprite;
}

void Throwable::SetBoosted(bool value) {
    boosted = value;
    if (boostedFX) boostedFX->SetActive(value);
}

// Plays at the projectile's current position, so it must be called before the object is moved away
// or destroyed.
void Throwable::OnHitEvent() {
    if (!endFX.empty()) Effects::Play(endFX, object->Position());
}

Ref<Throwable> BuildThrowable(Sprite sprite, float scale) {
    const Node root("Throwable");
    const auto throwable = root.Add<Throwable>();
    root.Holds({
        Node(Effects::Template("item_boosted_trail")).Inactive().As(throwable->boostedFX),
        WorldSprite("Picture", "").Scale(scale).Sorted(layers::kEffects).As(throwable->spriteRenderer),
    });
    // The renderer exists only once Holds has filled it in.
    throwable->SetSprite(sprite);
    return throwable;
}

}  // namespace zolvane
