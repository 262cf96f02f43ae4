/*
 * Fills the scene's popup with a question and binds its two buttons, so that either answer runs
 * its callback and closes the popup.
 */
#include "ui_ingame/popups/generic_popup.h"

namespace zolvane {

void GenericPopup::Show(const GenericPopupConfig& config) {
    const Ref<GenericPopup> popup = Scenes::FindComponent<GenericPopup>();
    popup->object->SetActive(true);
    popup->title->SetText(config.title);
    popup->message->SetText(config.message);
    popup->AnswerWith(popup->cancelButton, config.cancelCallback);
    popup->AnswerWith(popup->confirmButton, config.confirmCallback);
}

void GenericPopup::Hide() {
    object->SetActive(false);
}

void GenericPopup::AnswerWith(Ref<Button> button, Action callback) {
    // Handlers of the previous question would otherwise run too when this one is answered.
    button->onClick.RemoveAll();
    button->onClick.Add(this, [this, callback] {
        if (callback) callback();
        Hide();
    });
}

}  // namespace zolvane
