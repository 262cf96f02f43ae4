/*
 * Assembles a stretched loading overlay that starts inactive. Its component is added first, so
 * that the backdrop and label can be stored in its fields as they are made.
 */
#include "ui_ingame/widgets/loading_overlay.h"

#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<LoadingOverlay> BuildLoadingOverlay() {
    const Node root = Layer("LoadingOverlay");
    const auto overlay = root.Add<LoadingOverlay>();
    root.Inactive().Holds({
        Backdrop("Background", kPanel, kInk).PointerTarget().As(overlay->background),
        Caption("Label", "Popups.Loading", kTitle).Width(kDialogWidth).As(overlay->loadingText),
    });
    return overlay;
}

}  // namespace zolvane
