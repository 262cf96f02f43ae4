#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Holds one visual effect, which is only made when it is first needed.
class FX : public Component {
public:
    void Show();
    void Hide();
    std::vector<Ref<ParticleSystem>> GetChildrenFXs();
    /// For an effect that has been taken off its dying owner: leaves its particles the time to finish.
    void DestroyAfterParentDeath();

    Ref<Object> fxPrefab;
    /// When set, particles are born all over this sprite.
    Ref<SpriteRenderer> setShapeToSpriteRenderer;

private:
    void SetUp();

    Ref<Object> fxInstance;
};

/// An effect that plays once.
class TemporaryAnimation : public Component {
public:
    /// Destroys its object after `length` real seconds, so also while the game is paused.
    void DestroyAfterAnimation();

    float length = 0;
};

/// Keeps its object as upright as it was at first, however its parent turns.
class ForceNoRotate : public Component {
private:
    void OnWake() override { rotation = object->Rotation(); }
    void Update() override { object->SetRotation(rotation); }
    void LateUpdate() override { object->SetRotation(rotation); }

    Vec3 rotation;
};

}  // namespace zolvane
