/*
 * Poses an animated figure, drops it as a ragdoll, and drives the bar that shows its life and
 * shield. The limbs are either bound to the animator or loose, and one helper flips their
 * colliders and bodies together. The bar writes its texts at once and tweens its scale, ending a
 * running tween before a new one starts.
 */
#include "battle/props/character.h"

#include "battle/fighters/hero_body.h"
#include "battle/props/collectible.h"

namespace zolvane {

void Character::Init() {
    SetIdle();
    SetLimbsLoose(false);
}

void Character::ActivateRagdoll() {
    SetIdle();
    // Keeping the world transform leaves the figure where it stands, and its old parent no longer
    // moves it.
    object->SetParent({}, Keep::World);
    col->SetEnabled(false);
    rig->isKinematic = true;
    animator->SetEnabled(false);
    SetLimbsLoose(true);
}

void Character::SetIdle() {
    animator->SetWalking(false);
}

void Character::SetLimbsLoose(bool loose) {
    for (const auto& collider : animator->object->GetAllInChildren<BoxCollider>()) collider->SetEnabled(loose);
    for (const auto& limb : animator->object->GetAllInChildren<Rigidbody>()) limb->isKinematic = !loose;
}

void CharacterInGameUI::Init(int life, int level) {
    maxLife = life;
    currentLevel = level;
    SetLife(life, true);
    SetShield(0);
}

void CharacterInGameUI::SetLife(int value, bool instant) {
    currentLife = value;
    lifeText->SetText(ToText(value));
    // Init stores maxLife before it calls this, as the ratio divides by it: 30 of 120 scales the
    // bar to 0.25.
    ScaleLifeBar(static_cast<float>(value) / static_cast<float>(maxLife), instant);
}

void CharacterInGameUI::SetShield(int value) {
    shieldText->SetText(ToText(value));
    shieldCont->SetActive(value > 0);
}

void CharacterInGameUI::ScaleLifeBar(float ratio, bool instant) {
    Tweens(lifeBarFill).Kill();
    if (instant) {
        lifeBarFill->SetLocalScale({ratio, 1, 1});
    } else {
        Tween::Scale(lifeBarFill, {ratio, 1, 1}, 0.3f).Eased(Ease::Linear);
    }
}

void CharacterInGameUI::Show(bool instant) {
    // Stops a hide still under way, whose completion would switch the object off again after it is
    // shown.
    Tweens(object).Kill();
    object->SetActive(true);
    object->SetLocalScale(instant ? 1 : 0);
    if (!instant) Tween::Scale(object, 1, 0.5f).Eased(Ease::OutBack);
}

void CharacterInGameUI::Hide(bool instant) {
    Tweens(object).Kill();
    if (instant) {
        object->SetActive(false);
    } else {
        Tween::Scale(object, 0, 0.5f).Eased(Ease::OutBack).OnComplete([this] { object->SetActive(false); });
    }
}

}  // namespace zolvane
