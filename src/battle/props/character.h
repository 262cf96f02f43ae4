#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class HeroBody;
class Rigidbody;

/// An animated figure that can fall apart: its limbs then drop as bodies of their own.
class Character : public Component {
public:
    Ref<HeroBody> animator;
    Ref<Rigidbody> rig;
    Ref<BoxCollider> col;

    virtual void Init();
    void ActivateRagdoll();
    void SetIdle();

private:
    void SetLimbsLoose(bool loose);
};

/// A plain life bar for a character.
class CharacterInGameUI : public Component {
public:
    Ref<Object> lifeBarFill;
    Ref<Text> lifeText;
    Ref<Text> shieldText;
    Ref<Object> shieldCont;
    int maxLife = 0;
    int currentLife = 0;
    int currentLevel = 0;

    void Init(int life, int level);
    void SetLife(int value, bool instant);
    void SetShield(int value);
    void ScaleLifeBar(float ratio, bool instant);
    void Show(bool instant);
    void Hide(bool instant);
};

}  // namespace zolvane
