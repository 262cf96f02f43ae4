#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Gives the plain button on its object a click sound.
class ClickButtonSoundHandler : public Component {
private:
    void Start() override;
};

}  // namespace zolvane
