/*
 * Builds an effect from its prefab on first use, then merely switches it on and off. Both timed
 * destructions share one helper that runs on unscaled time.
 */
#include "foundation/services/fx.h"

namespace zolvane {

namespace {

constexpr float kSecondsAfterParentDeath = 4;

void DestroyInRealSeconds(Ref<Object> object, float seconds) {
    Tween::After(object, seconds, [object] { object->Destroy(); }).Unscaled();
}

}  // namespace

void FX::SetUp() {
    // Made inert first, so that the particles have their shape before any is born.
    fxInstance = fxPrefab->Clone({});
    fxInstance->SetLocalPosition({});
    fxInstance->SetLocalScale(1);
    fxInstance->SetLocalRotation({});
    if (setShapeToSpriteRenderer) {
        // `fxInstance` is already set here, so GetChildrenFXs does not call SetUp again.
        for (const Ref<ParticleSystem>& particles : GetChildrenFXs()) particles->shape = setShapeToSpriteRenderer;
    }
    fxInstance->SetParent(object);
}

void FX::Show() {
    if (!fxInstance) SetUp();
    fxInstance->SetActive(true);
}

void FX::Hide() {
    // Hiding an effect that was never shown builds nothing.
    if (fxInstance) fxInstance->SetActive(false);
}

std::vector<Ref<ParticleSystem>> FX::GetChildrenFXs() {
    if (!fxInstance) SetUp();
    return fxInstance->GetAllInChildren<ParticleSystem>();
}

void FX::DestroyAfterParentDeath() {
    DestroyInRealSeconds(object, kSecondsAfterParentDeath);
}

void TemporaryAnimation::DestroyAfterAnimation() {
    DestroyInRealSeconds(object, length);
}

}  // namespace zolvane
