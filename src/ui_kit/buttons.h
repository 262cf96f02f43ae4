#pragma once

#include "foundation/prelude.h"
#include "foundation/services/haptic_manager.h"

namespace zolvane {

/// The look and feel of a button, beside the engine's Button: its enabled and disabled faces, and the sound, pulse and
/// squash of a click.
class ButtonBase : public Component {
public:
    std::vector<Ref<Text>> texts;
    /// Both optional.
    Ref<Object> enabledCont;
    Ref<Object> disabledCont;
    Ref<Button> button;
    HapticForce hapticForce = HapticForce::Light;
    std::string soundName = "ButtonClick";

    virtual void Disable();
    virtual void Enable();
    virtual void ClickFeedback();
    virtual void ClickFeedbackNoScale();
    /// Does nothing for a label that the button lacks.
    void SetText(const std::string& text, int id = 0);

protected:
    void OnWake() override;

private:
    void ShowEnabled(bool enabled);
    std::string ClickTweenId() const;
};

/// A button that can also pulse for attention, shine, and show a lock.
///
/// It enables itself each time it is activated, so being disabled guards nothing: a handler that pays or charges checks
/// its own state.
class ButtonCool : public ButtonBase {
public:
    std::vector<Ref<Shine>> shines;
    bool shineOnEnabled = false;
    bool callToActionOnEnabled = false;
    float callToActionRatio = 1;
    bool ignoreTimeScale = false;
    /// Swapped by Lock and Unlock.
    Ref<Object> icon;
    Ref<Object> locked;

    void Disable() override;
    void Enable() override;

    void EnableCallToAction();
    void DisableCallToAction();
    bool IsCallToActionActive() const { return callToActionActive; }
    void EnableShiny() { SetShiny(true); }
    void DisableShiny() { SetShiny(false); }
    void Lock();
    void Unlock();

protected:
    void OnWake() override;
    void OnEnable() override { Enable(); }
    void OnDisable() override { DisableCallToAction(); }

    /// The resting scale; zero until it is known.
    Vec3 baseScale;

private:
    void SetShiny(bool shiny);
    std::string CallToActionId() const;

    bool callToActionActive = false;
};

}  // namespace zolvane
