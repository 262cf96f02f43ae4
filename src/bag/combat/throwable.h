#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The looks of a projectile, whether an item, a turret or an enemy throws it. Whoever throws it moves and destroys it.
class Throwable : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    /// Optional; shown while it carries a buff.
    Ref<Object> boostedFX;
    /// The name of the effect that its impact plays; empty for none.
    std::string endFX;
    bool boosted = false;

    /// Takes the level's light.
    void Init();
    void SetSprite(Sprite sprite);
    void SetEndFX(std::string effect) { endFX = std::move(effect); }
    void SetBoosted(bool value);
    void OnHitEvent();
};

/// An inert projectile whose picture is drawn at `scale`. The picture may be left for SetSprite.
Ref<Throwable> BuildThrowable(Sprite sprite, float scale = 1);

}  // namespace zolvane
