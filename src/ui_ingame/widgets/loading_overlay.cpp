#include "ui_ingame/widgets/loading_overlay.h"

#include "foundation/boot/r.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {

void LoadingOverlay::Show() {
    object->SetActive(true);
    background->SetAlpha(0);
    loadingText->SetAlpha(0);
    Tween::Fade(background, 1, 0.2f).Unscaled();
    Tween::Fade(loadingText, 1, 0.4f).Delay(0.2f).Unscaled();
    // The counters stay up until the reward has reached them.
    After(0.8f, [] { R::get->ui->menuBank->HideAllPanels(); }).Unscaled();
}

}  // namespace zolvane
