#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class UIAnimation;

/// Shows whether the PvP shop's offer is kept for the next round.
class LockButton : public Component {
public:
    void SetLocked() { SetState(true); }
    void SetUnlocked() { SetState(false); }
    void Show();
    void Hide();
    void AnimateLockButton();

    Ref<Image> isLockedButton;
    Ref<Image> isUnlockedButton;
    Ref<UIAnimation> lockAnim;
    bool IsLocked = false;

private:
    void SetState(bool locked);
    Tween FadeIcons(float seconds);
};

}  // namespace zolvane
