/*
 * Switches a collection tile between its three looks and gives it a small bounce.
 */
#include "ui_menu/collection/collection_card.h"

#include "ui_kit/theme.h"

namespace zolvane {

void CollectionCard::SetLook(Look look) {
    const bool locked = look == Look::Locked;
    lockedCont->SetActive(locked);
    unlockedCont->SetActive(look == Look::Unlocked);
    collectedCont->SetActive(look == Look::Discovered);
    nameText->object->SetActive(!locked);
    buttonComponent->interactable = !locked;
    // A full flash of ink turns every layer into a silhouette; 0 shows the picture's own colours.
    for (const Ref<Image>& icon : icons) {
        icon->flashColor = kit::kInk;
        icon->flash = locked ? 1 : 0;
    }
}

void CollectionCard::Punch() {
    Tween::PunchScale(scaleOnCollectCont, 0.1f, 0.3f, 0, 0);
}

}  // namespace zolvane
