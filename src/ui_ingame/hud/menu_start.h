#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// What shows before a run starts: the chapter and a start button, or on the very first run the tutorial.
class MenuStart : public Component {
public:
    Ref<Text> levelText;
    Ref<Object> buttonStart;
    Ref<Object> firstTuto;
    Ref<Object> firstTutoExtendable;

    void Init();
    void Show();
    void Hide();
    void ClickButtonStart();
};

Ref<MenuStart> BuildMenuStart();

}  // namespace zolvane
