/*
 * Scrolls one layer by moving its object left and carrying tiles that have passed out of view to
 * the other end. StartMove and Stop tween the speed, and Update applies it each frame while onMove
 * is set.
 */
#include "battle/field/parallax_element.h"

namespace zolvane {

void ParallaxElement::Init() {
    sprites = object->GetAllInChildren<SpriteRenderer>();
}

void ParallaxElement::StartMove() {
    // Kills a braking tween that is still running, whose end would clear onMove in the middle of
    // the new walk.
    Tweens(this).Kill();
    onMove = true;
    Tween::Field(Ref(this), &ParallaxElement::currentSpeed, parallaxSpeed, 0.5f);
}

void ParallaxElement::Stop() {
    Tweens(this).Kill();
    // onMove stays set until the speed reaches 0, or Update would halt the layer at once.
    Tween::Field(Ref(this), &ParallaxElement::currentSpeed, 0, 0.3f).Eased(Ease::InQuad).OnComplete([this] {
        onMove = false;
    });
}

void ParallaxElement::Update() {
    if (!onMove) return;
    object->Translate({-currentSpeed * Time::Delta(), 0, 0});

    // Tiles overlap a little, so that filtering leaves no line between them.
    constexpr float kOverlap = 0.01f;
    // With tiles 8 wide, the first at local 0 and the second at 7.99, a scroll of 8.02 puts the
    // first past -8; it moves to local 7.99 + 8 - 0.01 = 15.98, just right of its neighbour.
    for (int index = 0; index < Count(sprites); ++index) {
        const Ref<Object> tile = sprites[index]->object;
        if (tile->Position().x >= -sprites[index]->WorldBounds().Width()) continue;
        const Ref<Object> neighbour = sprites[(index + 1) % Count(sprites)]->object;
        tile->SetLocalX(neighbour->LocalPosition().x + sprites[index]->LocalBounds().Width() - kOverlap);
    }
}

}  // namespace zolvane
