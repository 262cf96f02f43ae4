#pragma once

#include "foundation/prelude.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

/// Asks, in the menu, whether to go on with the run that was left unfinished.
class PopupResumeGame : public PopupBase {
public:
    Ref<Text> textLevel;
    Ref<Object> pvpModeCont;

    void Show(bool instant = false, bool forceInstantBackground = false, float delay = 0) override;
    void ClickYes();
    void ClickNo();
};

Ref<PopupResumeGame> BuildPopupResumeGame();

}  // namespace zolvane
