#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Fades over a finished run while its reward flies to the wallet.
class LoadingOverlay : public Component {
public:
    Ref<Image> background;
    Ref<Text> loadingText;

    void Init() { Hide(); }
    void Show();
    void Hide() { object->SetActive(false); }
};

Ref<LoadingOverlay> BuildLoadingOverlay();

}  // namespace zolvane
