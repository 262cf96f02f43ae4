#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// On a label whose links have web addresses as their ids: a click on one opens it in the browser.
class HyperLinkOpener : public Component, public PressListener {
public:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace zolvane
