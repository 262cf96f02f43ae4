#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The run's input flag: on while the player may act.
class Controller : public Component {
public:
    virtual void Init() { isOn = true; }
    virtual void OnStart() { isOn = true; }
    virtual void Stop() { isOn = false; }
    void OnWin() { Stop(); }
    bool IsOn() const { return isOn; }

private:
    bool isOn = false;
};

/// The controller of the game scene, where the items do their own dragging.
class DragAndDropController : public Controller {};

}  // namespace zolvane
