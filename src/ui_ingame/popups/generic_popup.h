#pragma once

#include "foundation/prelude.h"

namespace zolvane {

struct GenericPopupConfig {
    std::string title = "Purchase Confirmation";
    std::string message;
    /// Either may be empty.
    Action cancelCallback;
    Action confirmCallback;
};

/// The main menu's yes-or-no question.
class GenericPopup : public Component {
public:
    Ref<Text> title;
    Ref<Text> message;
    Ref<Button> cancelButton;
    Ref<Button> confirmButton;

    /// Asks through the scene's popup; an earlier question is forgotten.
    static void Show(const GenericPopupConfig& config);
    void Hide();

private:
    void AnswerWith(Ref<Button> button, Action callback);
};

Ref<GenericPopup> BuildGenericPopup();

}  // namespace zolvane
