#pragma once

#include "foundation/prelude.h"

namespace zolvane {

NAMED_ENUM(HapticForce, Selection, Success, Warning, Failure, Light, Medium, Heavy);

/// Short vibrations, when the player wants them. One that comes too soon after the last is dropped.
class HapticManager : public Component {
public:
    static inline Ref<HapticManager> instance;

    void Init();
    void Haptic(HapticForce force);
    /// Flips the player's switch and saves it.
    void ChangeHaptic();
    bool HapticActived() const { return hapticActived; }
    bool CanVibrate() const { return vibrationTimer <= 0; }

    bool logHaptics = false;

private:
    void Update() override;

    float vibrationTimer = 0;
    bool hapticActived = false;
};

}  // namespace zolvane
