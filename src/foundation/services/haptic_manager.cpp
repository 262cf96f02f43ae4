/*
 * Passes vibrations to the device while the player's switch is on, at least a tenth of a second
 * apart. Init takes the switch from the save, and Update runs the wait down.
 */
#include "foundation/services/haptic_manager.h"

#include "engine/platform/device.h"
#include "foundation/save/save_manager.h"

namespace zolvane {

namespace {
constexpr float kSecondsBetweenVibrations = 0.1f;
}

void HapticManager::Init() {
    // A second manager destroys its own object and leaves the first in charge.
    if (instance && instance != this) {
        object->Destroy();
        return;
    }
    instance = this;
    hapticActived = SaveManager::get->CheckIfHasHaptics();
}

void HapticManager::Haptic(HapticForce force) {
    if (!hapticActived || !CanVibrate()) return;
    if (logHaptics)
        Log::Info("<color=lightblue>Haptics :{}</color>. You can disable haptic logs in haptic manager", force);
    Device::Vibrate(EnumName(force));
    // Only a vibration that was played restarts the wait; dropped ones do not lengthen it.
    vibrationTimer = kSecondsBetweenVibrations;
}

void HapticManager::ChangeHaptic() {
    hapticActived = !hapticActived;
    SaveManager::get->SetHaptics(hapticActived);
}

void HapticManager::Update() {
    if (vibrationTimer > 0) vibrationTimer -= Time::Delta();
}

}  // namespace zolvane
