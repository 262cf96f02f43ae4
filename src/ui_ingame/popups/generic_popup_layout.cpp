/*
 * Builds the question dialog, inactive until GenericPopup::Show. The message starts empty and the
 * buttons without an action, because Show and AnswerWith supply them for each question.
 */
#include "ui_ingame/popups/generic_popup.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<GenericPopup> BuildGenericPopup() {
    const Node root("GenericPopup");
    const auto popup = root.Add<GenericPopup>();
    root.Stretch().Inactive().Holds({
        Dimmer(),
        Dialog()
            .As("Title", popup->title)
            .Holds({
                Paragraph("Message", {}).As(popup->message),
                Row("Answers").Holds({
                    TextButton("Cancel", Tone::Blue, "Common.Cancel").Width(400).As(popup->cancelButton),
                    TextButton("Confirm", Tone::Gold, "Common.Confirm").Width(400).As(popup->confirmButton),
                }),
            }),
    });
    return popup;
}

}  // namespace zolvane
