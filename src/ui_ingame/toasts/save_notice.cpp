/*
 * Watches for failed writes on each frame and passes a message to the menu or the run when that
 * state changes.
 */
#include "ui_ingame/toasts/save_notice.h"

#include "engine/platform/files.h"
#include "foundation/boot/r.h"
#include "foundation/services/localization.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/frame/main_menu.h"

namespace zolvane {

Node BuildSaveNotice() {
    return Node("SaveNotice").With<SaveNotice>();
}

void SaveNotice::OnWake() {
    // A second notice removes itself, so get stays with the first.
    if (get) return object->Destroy();
    get = this;
    object->KeepAcrossScenes();
}

void SaveNotice::Update() {
    const bool failing = Files::HasFailedWrites();
    // toldOfFailure holds the state last told, not the current one, so a change is tried again
    // each frame until a scene can show it.
    if (failing == toldOfFailure || !R::get) return;
    const std::string message = Localization::GetTranslation(failing ? "Save.CannotSaveNow" : "Save.SavingAgain");
    if (R::get->mode == Mode::Menu && R::get->mainMenu) {
        R::get->mainMenu->ShowMessage(message);
    } else if (R::get->mode == Mode::Game && R::get->ui) {
        R::get->ui->ShowMessage(message);
    } else {
        // The scene is still starting: the notice waits for it.
        return;
    }
    toldOfFailure = failing;
}

}  // namespace zolvane
