#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The look of an on/off switch. Its owner handles the click and tells it the new state.
class ToggleButton : public Component {
public:
    Ref<Object> toggle;
    Ref<Image> backgroundYes;
    Ref<Image> backgroundNo;
    Ref<Image> iconYes;
    Ref<Image> iconNo;
    Ref<Object> knob;
    // The knob's two places.
    Vec2 buttonPosNo;
    Vec2 buttonPosYes;

    void Set(bool on);
    void SetInstant(bool on);

    bool isOn = false;
};

/// Has a Button, for the owner to bind.
Ref<ToggleButton> BuildToggleButton(std::string name);

}  // namespace zolvane
