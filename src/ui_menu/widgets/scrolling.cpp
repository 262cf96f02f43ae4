/*
 * Helpers that glide a list to one of its entries and send a burst of icons towards an object.
 */
#include "ui_menu/widgets/scrolling.h"

namespace zolvane {

Tween ScrollToShow(Ref<ScrollView> list, Ref<Object> target, bool instant, float seconds) {
    // The sizes and positions read below must reflect the current content.
    Layouts::Rebuild(list->object);
    const Ref<Object> content = list->content;
    const float viewHeight = list->object->Size().y;
    const float depth = -content->ToLocal(target->Position()).y;
    // With a view of 800 and content of 2000, a target at depth 1500 gives 1100 and one at depth
    // 100 gives 0. Content shorter than the view stays at 0.
    const float y = Clamp(depth - viewHeight / 2, 0.0f, std::max(0.0f, content->Size().y - viewHeight));
    list->StopMovement();
    Tweens(content).Kill();
    if (instant) content->SetAnchoredY(y);
    return instant ? Tween() : Tween::AnchoredMoveY(content, y, seconds);
}

void FlyIcons(Ref<ParticleSystem> flight, Sprite icon, int count, Vec3 from, Ref<Object> to) {
    flight->Clear();
    flight->object->SetPosition(from);
    flight->style.sprite = icon;
    flight->style.burst = count;
    flight->attractor = to;
    flight->Play();
}

}  // namespace zolvane
