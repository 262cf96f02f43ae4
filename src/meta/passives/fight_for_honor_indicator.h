#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Hero;

/// The pips that count a knight's honor. For any other hero it stays hidden, and ignores what it is told.
class FightForHonorIndicator : public Component {
public:
    void Init(Ref<Hero> hero);
    void Show(bool instant);
    void Hide(bool instant);
    void UpdateValue(int newValue);
    /// Flashes, as the strike is released.
    void OnActivate();

    /// Its parent, which keeps it in world units wherever it is hung.
    Ref<Object> holder;
    std::vector<Ref<SpriteRenderer>> stacksIndicator;
    Ref<SpriteRenderer> flash;
    int currentValue = 0;

private:
    bool shouldShow = false;
};

}  // namespace zolvane
