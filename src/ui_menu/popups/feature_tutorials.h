#pragma once

#include "foundation/prelude.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

/// Introduces the bestiary, and offers to open it.
class PopupBestiaryTuto : public PopupBase {
public:
    void OnClickGoToBestiary();
};

Ref<PopupBestiaryTuto> BuildPopupBestiaryTuto();

/// A plain PopupBase named "Popup<feature>Tuto", with the texts "Tuto.<feature>.Title" and "Tuto.<feature>.Text".
Node FeatureTutorial(const std::string& feature, std::string_view picture);

}  // namespace zolvane
