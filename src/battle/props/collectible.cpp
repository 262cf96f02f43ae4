/*
 * Throws pick-ups into the air under simple gravity, then flies them to a collector and pays out.
 * StartCollection is the switch between the two: it freezes the body and sets the target, and from
 * then on Collectible::Update moves the object and calls OnCollected once it is in range.
 */
#include "battle/props/collectible.h"

#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/haptic_manager.h"

namespace zolvane {

void Rigidbody::Update() {
    constexpr float kGravity = 9.81f;
    if (isKinematic) return;
    // Speed changes before position. A throw of 3 units a second upwards peaks after about 0.3
    // seconds.
    velocity.y -= kGravity * Time::Delta();
    object->Translate(velocity * Time::Delta());
    object->SetLocalRotation(object->LocalRotation() + spin * Time::Delta());
}

void Collectible::Init(Vec3 position) {
    Toss(position, {Random::Range(-2.0f, 2.0f), 3, Random::Range(-2.0f, 2.0f)});
}

void Collectible::InitFromCrate(Vec3 position, Vec3 forwardCrate) {
    // The two factors are drawn separately, so the throw can stray from the crate's exact forward
    // direction, whose y is ignored.
    Toss(position, {forwardCrate.x * Random::Range(0.8f, 1.8f), 4, forwardCrate.z * Random::Range(0.8f, 1.8f)});
}

void Collectible::Toss(Vec3 position, Vec3 impulse) {
    const auto anySpin = [] { return Random::Range(-180.0f, 180.0f); };
    object->SetPosition(position);
    rb->spin += Vec3{anySpin(), anySpin(), anySpin()};
    rb->velocity += impulse;
}

void Collectible::StartCollection(Ref<Object> target) {
    collector = target;
    if (rb) rb->isKinematic = true;
}

void Collectible::Update() {
    if (!collector) return;
    if (Distance(object->Position(), collector->Position()) <= collectedDistance) {
        OnCollected();
    } else {
        object->SetPosition(MoveTowards(object->Position(), collector->Position(), collectionSpeed * Time::Delta()));
    }
}

void Collectible::OnCollected() {
    R::get->haptics->Haptic(HapticForce::Light);
    object->Destroy();
}

void CurrencyCollectible::OnCollected() {
    // The rewards are paid before the base method destroys the object.
    for (const CurrencyWithAmount& reward : rewards) {
        R::get->economyManager->AddCurrency(reward.currency, reward.amount, PlacementTransaction::NotSpecified, false);
    }
    Collectible::OnCollected();
}

}  // namespace zolvane
