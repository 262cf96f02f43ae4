#pragma once

#include "foundation/prelude.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

/// Offers the fallen hero a second life, once in a run. Declining ends the run.
class PopupRevive : public PopupBase {
public:
    Ref<Image> characterImage;

    void Show(bool instant = false, bool forceInstantBackground = false, float delay = 0) override;
    void Hide(bool instant = false) override;
    void ClickButtonNoThanks();
    void Revive();
};

Ref<PopupRevive> BuildPopupRevive();

}  // namespace zolvane
